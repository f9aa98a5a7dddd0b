#include "tester/host/property_values.h"

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/scrambler.h"
#include "foundation/settings_store.h"

namespace corvana::Plugins_Code {
namespace {

QString KeyOf(const QString& pluginName, const PluginProperty& property) {
    return pluginName + '_' + property.Name;
}

/// The brackets keep the scrambler from trimming, and tell a scrambled password from a clear one that looks like it.
QString ScramblePassword(const QString& password) {
    return password.isEmpty() ? password : EncryptString('[' + password + ']');
}

/// Older files hold passwords in the clear.
QString UnscramblePassword(const QString& stored) {
    const QString plain = TryDecryptString(stored).value_or(QString());
    return plain.startsWith('[') && plain.endsWith(']') ? plain.sliced(1).chopped(1) : stored;
}

QString StoredForm(const PluginProperty& property, const QString& value) {
    return property.Type == PropertyType::Password ? ScramblePassword(value) : value;
}

QString LookupDefault(const PluginProperty& property) {
    if (property.Type == PropertyType::List && property.Default.isEmpty() && !property.ListValues.isEmpty()) {
        Debug_Code::DebugMessage(
            "# parameter '" + property.Name + "' is missing a default value.  Setting to 1st list value",
            LogLevel::Warning);
        return property.ListValues.first();
    }
    return property.Type == PropertyType::Integer ? IntegerDefault(property) : property.Default;
}

}  // namespace

bool LoadLastParameterValues(SettingsStore_Class& store, PluginPropertyList& properties, const QString& pluginName,
                             const QString& section) {
    CompleteNames(properties);
    bool loaded = true;
    for (PluginProperty& property : properties) {
        loaded &= Attempt(ModuleName, "LoadLastParameterValues", [&] {
            const QString stored = store.StringSetting(section, KeyOf(pluginName, property),
                                                       StoredForm(property, LookupDefault(property)), true, false);
            property.Value = property.Type == PropertyType::Password ? UnscramblePassword(stored) : stored;
        });
    }
    return loaded;
}

bool SaveParameterValues(SettingsStore_Class& store, const PluginPropertyList& properties, const QString& pluginName,
                         const QString& section) {
    bool saved = true;
    for (const PluginProperty& property : properties) {
        saved &= Attempt(ModuleName, "SaveParameterValues", [&] {
            store.SaveStringSetting(section, KeyOf(pluginName, property), true, StoredForm(property, property.Value));
        });
    }
    return saved;
}

void CompleteNames(PluginPropertyList& properties) {
    for (PluginProperty& property : properties) {
        if (property.Name.isEmpty()) property.Name = property.DisplayName;
        if (property.DisplayName.isEmpty()) property.DisplayName = property.Name;
    }
}

QString IntegerDefault(const PluginProperty& property) {
    return Array_Code::IsNonNegativeWholeNumber(property.Default) ? property.Default : "0";
}

}  // namespace corvana::Plugins_Code
