#include "settings/uploads/upload_legacy_fields.h"

#include "foundation/debug_code.h"
#include "foundation/setting_text.h"
#include "foundation/settings_store.h"

namespace corvana {
namespace {

QString InputFieldTextKey(qint32 slot) {
    return "InputField" + QString::number(slot);
}

}  // namespace

QStringList UploadLegacyFields::InputFieldTextKeys(const OwnKeys& /*keys*/) {
    QStringList keys;
    for (qint32 slot = 0; slot < SlotCount; ++slot) {
        keys << InputFieldTextKey(slot);
    }
    return keys;
}

LongSetting::Options UploadLegacyFields::InputFieldOptions(qint32 slot) {
    const auto fromText = [slot](const OwnKeys& keys) -> std::optional<qint32> {
        const StoredKey text = keys[InputFieldTextKey(slot)];
        if (!text.Exists()) return std::nullopt;
        return SettingText::ToLong(TextFamily::Read(text).remove("Field ", Qt::CaseInsensitive)).value_or(0);
    };
    return {.olderKeys = {InputFieldTextKey(slot)}, .takeOver = fromText};
}

void UploadLegacyFields::LoadIfLegacy() {
    UseNewFieldStyle = !AutoLoad() || Store().SettingExists(SectionName(), "FieldCount") || SectionIsBlank();
    Debug_Code::DebugMessage(QString("Using %1 Field setting style").arg(UseNewFieldStyle ? "New" : "Original"),
                             LogLevel::Detail);
    if (UseNewFieldStyle) return;

    for (Member* member : legacyBlock_.Enclosed()) {
        member->Load();
    }
}

bool UploadLegacyFields::SectionIsBlank() const {
    INISection_Class* section = Store().INIFile().INISection(SectionName());
    return !section || !section->HasSettings();
}

}  // namespace corvana
