#include "foundation/settings_store.h"

#include <QDateTime>

#include "foundation/registry_code.h"
#include "foundation/scrambler.h"
#include "foundation/setting_text.h"
#include "foundation/settings_code.h"
#include "platform/registry.h"

namespace corvana {
namespace {

using namespace SettingText;

QString QuotedIf(bool quote, const QString& text) {
    return quote ? Quoted(text) : text;
}

/// The registry keeps the default item's values under the bare name of its kind.
QString RegistrySection(const QString& sectionName) {
    constexpr QStringView suffix = u"__DEFAULT";
    const bool hasSuffix = sectionName.size() > suffix.size() && sectionName.endsWith(suffix, Qt::CaseInsensitive);
    return hasSuffix ? sectionName.chopped(suffix.size()) : sectionName;
}

}  // namespace

void SettingsStore_Class::SetFileName(const QString& path) {
    itemsWithoutKeys_.clear();
    ini_.SetFilePath(path);
}

qsizetype SettingsStore_Class::NoteItemWithoutKeys(const QString& item) {
    itemsWithoutKeys_.insert(item);
    return itemsWithoutKeys_.size();
}

bool SettingsStore_Class::SettingExists(const QString& sectionName, const QString& keyName) {
    if (ini_.SettingExists(sectionName, keyName)) return true;
    constexpr QStringView missing = FastINI_Class::MissingKeyText;
    return useRegistry_ && GetRegistrySetting(RegistrySection(sectionName), keyName, missing.toString()) != missing;
}

std::optional<QString> SettingsStore_Class::FindSetting(QStringView sectionName, QStringView keyName) {
    return defaultOnlyMode_ ? std::nullopt : ini_.FindSetting(sectionName, keyName);
}

QString SettingsStore_Class::StringSetting(const QString& sectionName, const QString& keyName,
                                           const QString& defaultValue, bool removeQuotes, bool createNonExisting) {
    if (defaultOnlyMode_) return defaultValue;
    if (useRegistry_ && !ini_.SettingExists(sectionName, keyName)) {
        QString value = GetRegistrySetting(RegistrySection(sectionName), keyName, defaultValue);
        SaveStringSetting(sectionName, keyName, removeQuotes, value);
        return value;
    }

    if (const auto text = ini_.FindSetting(sectionName, keyName)) return removeQuotes ? Unquoted(*text) : *text;
    if (createNonExisting) ini_.GetSetting(sectionName, keyName, QuotedIf(removeQuotes, defaultValue), true);
    return defaultValue;
}

void SettingsStore_Class::SaveStringSetting(const QString& sectionName, const QString& keyName, bool appendQuotes,
                                            const QString& keyValue) {
    if (!defaultOnlyMode_) ini_.SaveSetting(sectionName, keyName, QuotedIf(appendQuotes, keyValue));
}

void SettingsStore_Class::SaveChangedStringSetting(const QString& sectionName, const QString& keyName,
                                                   const QString& defaultValue, bool appendQuotes,
                                                   const QString& keyValue) {
    if (defaultOnlyMode_) return;
    ini_.SaveChangedSetting(sectionName, keyName, QuotedIf(appendQuotes, keyValue),
                            QuotedIf(appendQuotes, defaultValue));
}

QString SettingsStore_Class::MultiLineSetting(const QString& sectionName, const QString& keyName,
                                              const QString& defaultValue, bool createNonExisting,
                                              const QString& lineBreak) {
    const QString defaultText = FromMultiLine(defaultValue, lineBreak);
    return ToMultiLine(StringSetting(sectionName, keyName, defaultText, false, createNonExisting), lineBreak);
}

void SettingsStore_Class::SaveMultiLineSetting(const QString& sectionName, const QString& keyName,
                                               const QString& lineBreak, const QString& keyValue) {
    SaveStringSetting(sectionName, keyName, false, FromMultiLine(keyValue, lineBreak));
}

void SettingsStore_Class::SaveChangedMultiLineSetting(const QString& sectionName, const QString& keyName,
                                                      const QString& defaultValue, const QString& lineBreak,
                                                      const QString& keyValue) {
    SaveChangedStringSetting(sectionName, keyName, FromMultiLine(defaultValue, lineBreak), false,
                             FromMultiLine(keyValue, lineBreak));
}

QStringList SettingsStore_Class::ArraySetting(const QString& sectionName, const QString& keyName,
                                              const QStringList& defaultValues, bool createNonExisting) {
    return ToArray(StringSetting(sectionName, keyName, FromArray(defaultValues), false, createNonExisting));
}

void SettingsStore_Class::SaveArraySetting(const QString& sectionName, const QString& keyName,
                                           const QStringList& keyValues) {
    SaveStringSetting(sectionName, keyName, false, FromArray(keyValues));
}

void SettingsStore_Class::SaveChangedArraySetting(const QString& sectionName, const QString& keyName,
                                                  const QStringList& defaultValues, const QStringList& keyValues) {
    SaveChangedStringSetting(sectionName, keyName, FromArray(defaultValues), false, FromArray(keyValues));
}

QString SettingsStore_Class::PathSetting(const QString& sectionName, const QString& keyName,
                                         const QString& defaultValue, bool createNonExisting) {
    return Settings_Code::ReplaceEnvironmentStrings(
        StringSetting(sectionName, keyName, defaultValue, true, createNonExisting));
}

void SettingsStore_Class::SavePathSetting(const QString& sectionName, const QString& keyName, const QString& keyValue) {
    SaveStringSetting(sectionName, keyName, true, keyValue);
}

void SettingsStore_Class::SaveChangedPathSetting(const QString& sectionName, const QString& keyName,
                                                 const QString& defaultValue, const QString& keyValue) {
    SaveChangedStringSetting(sectionName, keyName, defaultValue, true, keyValue);
}

QString SettingsStore_Class::EncryptedSetting(const QString& sectionName, const QString& keyName,
                                              const QString& defaultValue, bool createNonExisting) {
    return DecryptString(StringSetting(sectionName, keyName, EncryptString(defaultValue), true, createNonExisting));
}

void SettingsStore_Class::SaveEncryptedSetting(const QString& sectionName, const QString& keyName,
                                               const QString& keyValue) {
    SaveStringSetting(sectionName, keyName, true, EncryptString(keyValue));
}

void SettingsStore_Class::SaveChangedEncryptedSetting(const QString& sectionName, const QString& keyName,
                                                      const QString& defaultValue, const QString& keyValue) {
    SaveChangedStringSetting(sectionName, keyName, EncryptString(defaultValue), true, EncryptString(keyValue));
}

qint32 SettingsStore_Class::LongSetting(const QString& sectionName, const QString& keyName, qint32 defaultValue,
                                        bool createNonExisting) {
    const QString text = StringSetting(sectionName, keyName, FromLong(defaultValue), false, createNonExisting);
    return ToLong(text).value_or(defaultValue);
}

void SettingsStore_Class::SaveLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue) {
    SaveStringSetting(sectionName, keyName, false, FromLong(keyValue));
}

void SettingsStore_Class::SaveChangedLongSetting(const QString& sectionName, const QString& keyName,
                                                 qint32 defaultValue, qint32 keyValue) {
    SaveChangedStringSetting(sectionName, keyName, FromLong(defaultValue), false, FromLong(keyValue));
}

double SettingsStore_Class::DoubleSetting(const QString& sectionName, const QString& keyName, double defaultValue,
                                          bool createNonExisting) {
    const QString text = StringSetting(sectionName, keyName, FromDouble(defaultValue), false, createNonExisting);
    return ToDouble(text).value_or(defaultValue);
}

void SettingsStore_Class::SaveDoubleSetting(const QString& sectionName, const QString& keyName, double keyValue) {
    SaveStringSetting(sectionName, keyName, false, FromDouble(keyValue));
}

void SettingsStore_Class::SaveChangedDoubleSetting(const QString& sectionName, const QString& keyName,
                                                   double defaultValue, double keyValue) {
    SaveChangedStringSetting(sectionName, keyName, FromDouble(defaultValue), false, FromDouble(keyValue));
}

QDateTime SettingsStore_Class::DateSetting(const QString& sectionName, const QString& keyName,
                                           const QDateTime& defaultValue, bool createNonExisting) {
    const QString text = StringSetting(sectionName, keyName, FromDate(defaultValue), false, createNonExisting);
    return ToDate(text).value_or(defaultValue);
}

void SettingsStore_Class::SaveDateSetting(const QString& sectionName, const QString& keyName,
                                          const QDateTime& keyValue) {
    SaveStringSetting(sectionName, keyName, false, FromDate(keyValue));
}

void SettingsStore_Class::SaveChangedDateSetting(const QString& sectionName, const QString& keyName,
                                                 const QDateTime& defaultValue, const QDateTime& keyValue) {
    SaveChangedStringSetting(sectionName, keyName, FromDate(defaultValue), false, FromDate(keyValue));
}

bool SettingsStore_Class::BooleanSetting(const QString& sectionName, const QString& keyName, bool defaultValue,
                                         bool createNonExisting) {
    return ToBoolean(StringSetting(sectionName, keyName, FromBoolean(defaultValue), false, createNonExisting));
}

void SettingsStore_Class::SaveBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue) {
    SaveStringSetting(sectionName, keyName, false, FromBoolean(keyValue));
}

void SettingsStore_Class::SaveChangedBooleanSetting(const QString& sectionName, const QString& keyName,
                                                    bool defaultValue, bool keyValue) {
    SaveChangedStringSetting(sectionName, keyName, FromBoolean(defaultValue), false, FromBoolean(keyValue));
}

void SettingsStore_Class::DeleteSection(const QString& sectionName) {
    if (ini_.ListsSection(sectionName)) ini_.DeleteSection(sectionName);
}

QString SettingsStore_Class::GetRegistrySetting(const QString& sectionName, const QString& keyName,
                                                const QString& defaultValue) const {
    if (!useMachineSettings_)
        return Registry::ApplicationSetting("Corvana", sectionName, keyName).value_or(defaultValue);
    const QString subKey = R"(Software\Tallowmere Pty Ltd\Corvana\)" + sectionName;
    return Registry_Code::GetRegistryString(Registry::Root::LocalMachine, subKey, keyName, defaultValue);
}

}  // namespace corvana
