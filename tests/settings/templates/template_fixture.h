#pragma once

#include "settings/support/settings_testing.h"
#include "settings/templates/ztr.h"

namespace corvana::test {

/// The template "T" of a store, not loaded.
inline std::shared_ptr<ZTR_Class> TemplateIn(const std::shared_ptr<SettingsStore_Class>& store) {
    auto ztr = std::make_shared<ZTR_Class>();
    ztr->SetName("T");
    ztr->SetSettingsStore(store);
    return ztr;
}

/// The template "T" as a restarted program would find it in the file.
inline std::shared_ptr<ZTR_Class> LoadedFrom(const SettingsFile& file) {
    std::shared_ptr<ZTR_Class> ztr = TemplateIn(file.Open());
    EXPECT_TRUE(ztr->Load());
    return ztr;
}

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
