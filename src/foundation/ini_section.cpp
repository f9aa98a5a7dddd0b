#include "foundation/ini_section.h"

#include <utility>

#include "foundation/ini_errors.h"
#include "platform/profile_file.h"
#include "platform/profile_syntax.h"

namespace corvana {
namespace {

bool IsStorable(QStringView key, QStringView value) {
    return IsStorableKey(key) && IsStorableValue(value);
}

}  // namespace

INISection_Class::INISection_Class(QString name, std::shared_ptr<ProfileFile> file)
    : name_(std::move(name)), file_(std::move(file)) {}

const QString& INISection_Class::FilePath() const {
    return Required(file_).Path();
}

void INISection_Class::SetFilePath(const QString& path) {
    file_ = std::make_shared<ProfileFile>(path);
}

std::optional<QString> INISection_Class::FindSetting(QStringView keyName) {
    return LoadedEntries().Find(keyName);
}

QString INISection_Class::StringSetting(const QString& settingName, const QString& defaultValue,
                                        bool createNonExisting) {
    if (auto value = FindSetting(settingName)) return *std::move(value);
    if (createNonExisting && IsStorable(settingName, defaultValue)) SaveStringSetting(settingName, defaultValue);
    return defaultValue;
}

void INISection_Class::SaveStringSetting(const QString& keyName, const QString& keyValue) {
    if (!IsStorable(keyName, keyValue)) throw Errors::KeyWriteFailed();
    LoadedEntries().Put(keyName, keyValue);
    changed_ = true;
}

void INISection_Class::RemoveSetting(QStringView keyName) {
    LoadedEntries().Remove(keyName);
    changed_ = true;
}

bool INISection_Class::Load(const QString& sectionName, const QString& sectionString) {
    name_ = sectionName;
    const ProfileEntries added(QString(sectionString).replace(QChar::Null, u'\n'));
    for (const auto& [key, value] : added.Entries()) {
        if (IsStorable(key, value) && !entries_.Contains(key)) entries_.Put(key.toString(), value.toString());
    }
    loaded_ = true;
    return true;
}

QString INISection_Class::SectionString() const {
    QString text;
    for (const auto& [key, value] : entries_.Entries()) {
        text.append(key).append(u'=').append(value).append(QChar::Null);
    }
    return text + QChar::Null;
}

QString INISection_Class::GetSection(const QString& sectionName) const {
    return Required(file_).SectionContent(sectionName).join(QChar::Null);
}

ProfileEntries& INISection_Class::LoadedEntries() {
    if (!loaded_) {
        entries_ = ProfileEntries(Required(file_).SectionLines(name_));
        loaded_ = true;
    }
    return entries_;
}

}  // namespace corvana
