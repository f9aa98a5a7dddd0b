#include "settings/templates/field_output.h"

#include "settings/templates/ztr.h"

namespace corvana {

QString FieldOutput::PositionInFile(qint32 sourceType) const {
    QString stored = StoredPositionInFile();
    if (sourceType != 1) return stored;
    const ZTR_Class& ztr = Required(Required(Parent()).Parent());
    return ztr.OutputZTRAsXML() ? "//file/" + Name().replace(' ', '_') : QString::number(index());
}

}  // namespace corvana
