#include "tester/host/plugin_settings.h"

#include "foundation/common_functions.h"
#include "foundation/date_text.h"
#include "foundation/scrambler.h"
#include "foundation/setting_text.h"
#include "foundation/settings_code.h"
#include "settings/jobs/job_settings.h"
#include "settings/root/corvana_settings.h"
#include "settings/templates/ztr.h"
#include "settings/uploads/upload.h"
#include "settings/user/user_settings.h"

namespace corvana {
namespace {

constexpr char ErrorSource[] = "Corvana.PluginSettings_Class";

Error BadPath(const QString& description) {
    return {ObjectErrorBase + 202, ErrorSource, description};
}

Error UnknownPart(const QString& part) {
    return BadPath("Settings sub path does not exist: " + part);
}

bool Is(const QString& part, QStringView word) {
    return part.toLower() == word;
}

/// The parts as the plug-in wrote them. The base is either "system" or "plugin".
struct KeyPath {
    explicit KeyPath(const QString& text) {
        const QStringList parts = text.split('\\');
        if (parts.size() < 3) {
            throw Error(ObjectErrorBase + 201, ErrorSource, "Invalid path supplied (too few components): " + text);
        }
        base = parts[0];
        scope = parts[1];
        name = parts[2];
        if (!IsSystem() && !Is(base, u"plugin")) throw BadPath("Invalid base path supplied: " + base);
    }

    bool IsSystem() const { return Is(base, u"system"); }

    QString base;
    QString scope;
    QString name;
};

QString ReadSystemSetting(CorvanaSettings_Class& root, const KeyPath& path) {
    const auto nameOf = [&](const auto* current) {
        if (!Is(path.name, u"name")) throw UnknownPart(path.name);
        return Required(current).Name();
    };
    if (Is(path.scope, u"job")) return nameOf(root.CurrentJob());
    if (Is(path.scope, u"ztr")) return nameOf(root.CurrentZTR());
    if (Is(path.scope, u"upload")) return nameOf(root.CurrentUpload());
    if (!Is(path.scope, u"global")) throw UnknownPart(path.scope);

    if (Is(path.name, u"screencount")) return QString::number(root.ScreenCount());
    if (Is(path.name, u"username")) return root.Username();
    throw UnknownPart(path.name);
}

PluginValues& ValuesOf(CorvanaSettings_Class& root, const QString& scope) {
    if (Is(scope, u"global")) return root.UserSettings();
    if (Is(scope, u"job")) return Required(root.CurrentJob());
    if (Is(scope, u"ztr")) return Required(root.CurrentZTR());
    if (Is(scope, u"upload")) return Required(root.CurrentUpload());
    throw UnknownPart(scope);
}

}  // namespace

QString PluginSettings_Class::ReadSettingPath(const QString& keyPath, const QString& defaultText, Form form) {
    const KeyPath path(keyPath);
    if (path.IsSystem()) return ReadSystemSetting(root_, path);
    return ValuesOf(root_, path.scope)
        .PluginSystemPropertyValue(path.name, defaultText, form == Form::Encrypted, form == Form::Path);
}

void PluginSettings_Class::WriteSettingPath(const QString& keyPath, const QString& text, Form form) {
    const KeyPath path(keyPath);
    if (path.IsSystem()) throw BadPath("Writing to " + path.base + " is forbidden");
    ValuesOf(root_, path.scope)
        .SetPluginSystemPropertyValue(path.name, {}, form == Form::Encrypted, form == Form::Path, text);
}

QString PluginSettings_Class::StringSetting(const QString& keyPath, const QString& defaultValue) {
    return ReadSettingPath(keyPath, defaultValue);
}

void PluginSettings_Class::SaveStringSetting(const QString& keyPath, const QString& newValue) {
    WriteSettingPath(keyPath, newValue);
}

qint32 PluginSettings_Class::IntegerSetting(const QString& keyPath, qint32 defaultValue) {
    return Common_Functions::LongOrDefault(ReadSettingPath(keyPath, {}), defaultValue);
}

void PluginSettings_Class::SaveIntegerSetting(const QString& keyPath, qint32 newValue) {
    WriteSettingPath(keyPath, SettingText::FromLong(newValue));
}

double PluginSettings_Class::DoubleSetting(const QString& keyPath, double defaultValue) {
    return Common_Functions::DoubleOrDefault(ReadSettingPath(keyPath, {}), defaultValue);
}

void PluginSettings_Class::SaveDoubleSetting(const QString& keyPath, double newValue) {
    WriteSettingPath(keyPath, SettingText::FromDouble(newValue));
}

QDateTime PluginSettings_Class::DateSetting(const QString& keyPath, const QDateTime& defaultValue) {
    return Common_Functions::DateOrDefault(ReadSettingPath(keyPath, {}), defaultValue);
}

void PluginSettings_Class::SaveDateSetting(const QString& keyPath, const QDateTime& newValue) {
    // The text names no zone and is read back as local time.
    WriteSettingPath(keyPath, DateText::Format(newValue.toLocalTime(), R"(yyyy\/MM\/dd hh:mm:ss)"));
}

bool PluginSettings_Class::BooleanSetting(const QString& keyPath, bool defaultValue) {
    return Common_Functions::TextToBoolean(ReadSettingPath(keyPath, SettingText::FromBoolean(defaultValue)));
}

void PluginSettings_Class::SaveBooleanSetting(const QString& keyPath, bool newValue) {
    WriteSettingPath(keyPath, SettingText::FromBoolean(newValue));
}

// The settings objects scramble and fold as well. Stored values depend on its being done twice.

QString PluginSettings_Class::EncryptedSetting(const QString& keyPath, const QString& defaultValue) {
    return DecryptString(ReadSettingPath(keyPath, EncryptString(defaultValue), Form::Encrypted));
}

void PluginSettings_Class::SaveEncryptedSetting(const QString& keyPath, const QString& newValue) {
    WriteSettingPath(keyPath, EncryptString(newValue), Form::Encrypted);
}

QString PluginSettings_Class::PathSetting(const QString& keyPath, const QString& defaultValue) {
    return Settings_Code::ReplaceEnvironmentStrings(ReadSettingPath(keyPath, defaultValue, Form::Path));
}

void PluginSettings_Class::SavePathSetting(const QString& keyPath, const QString& newValue) {
    WriteSettingPath(keyPath, Settings_Code::ReplacePathWithEnvironmentStrings(newValue), Form::Path);
}

QStringList PluginSettings_Class::ArraySetting(const QString& keyPath, const QStringList& defaultValue) {
    return SettingText::ToArray(ReadSettingPath(keyPath, SettingText::FromArray(defaultValue)));
}

void PluginSettings_Class::SaveArraySetting(const QString& keyPath, const QStringList& newValue) {
    WriteSettingPath(keyPath, SettingText::FromArray(newValue));
}

}  // namespace corvana
