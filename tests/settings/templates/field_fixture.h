#pragma once

#include "settings/templates/template_fixture.h"

namespace corvana::test {

/// The text of a file whose template "T" has fields of these names, and these further keys in its first zone section.
inline QByteArray TemplateWithFields(const QByteArrayList& names, const QByteArray& moreLines = {}) {
    QByteArray text = "[ZTR_T]\nZTR_IndexCount=" + QByteArray::number(names.size()) + "\n[ZTR_T_Zones]\n";
    for (qsizetype index = 0; index < names.size(); ++index) {
        text += "IndexName" + QByteArray::number(index) + "=\"" + names[index] + "\"\n";
    }
    return text + moreLines;
}

inline ZTR_Field_Class& FieldOf(const std::shared_ptr<ZTR_Class>& ztr, qint32 index) {
    return Required(ztr->Fields.item_index(index));
}

}  // namespace corvana::test
