#include "settings/templates/field_odbc.h"

#include "foundation/number_text.h"
#include "foundation/setting_text.h"

namespace corvana {
namespace {

bool StrictBoolean(const QString& text) {
    if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
    return NumberText::ToDouble(text) != 0;
}

}  // namespace

std::optional<qint32> FieldOdbc::FromOlderEngine(const OwnKeys& keys) {
    const StoredKey older = keys[OlderEngineKey];
    if (!older.Exists()) return std::nullopt;
    return LongFamily::Read(older, 1) == 1 ? 0 : 2;
}

Codec<bool> FieldOdbc::BooleanAsText() {
    return {.encode = SettingText::FromBoolean, .decode = StrictBoolean};
}

}  // namespace corvana
