#include "settings/model/plugin_values.h"

#include <algorithm>

#include <QScopeGuard>

#include "foundation/scrambler.h"
#include "foundation/settings_code.h"
#include "foundation/settings_store.h"
#include "platform/profile_syntax.h"
#include "settings/model/one_write.h"

namespace corvana {
namespace {

qsizetype PositionOf(const QString& name, const QStringList& names) {
    const auto matches = [&](const QString& listed) { return listed.compare(name, Qt::CaseInsensitive) == 0; };
    return std::ranges::find_if(names, matches) - names.begin();
}

}  // namespace

QString Plugins_Code::GetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                             bool path, const QStringList& names, const QStringList& values) {
    const qsizetype position = PositionOf(name, names);
    if (position == names.size()) return path ? Settings_Code::ReplaceEnvironmentStrings(defaultValue) : defaultValue;
    if (position >= values.size()) throw Errors::SubscriptOutOfRange("Plugins_Code.GetPluginPropertyValue");

    if (encrypted) return DecryptString(values[position]);
    return path ? Settings_Code::ReplaceEnvironmentStrings(values[position]) : values[position];
}

void Plugins_Code::SetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path,
                                          QStringList& names, QStringList& values, const QString& value) {
    const QString kept = encrypted ? EncryptString(value)
                         : path    ? Settings_Code::ReplacePathWithEnvironmentStrings(value)
                                   : value;
    // In a file edited by hand the lists may differ in length. Then a name may have no value, and an appended value
    // would stand beside another name.
    const auto outOfStep = [] { return Errors::SubscriptOutOfRange("Plugins_Code.SetPluginPropertyValue"); };
    const qsizetype position = PositionOf(name, names);
    if (position == names.size()) {
        if (kept == (encrypted ? EncryptString(defaultValue) : defaultValue)) return;
        if (values.size() != names.size()) throw outOfStep();
        names << name;
        values << kept;
        return;
    }
    if (position >= values.size()) throw outOfStep();
    values[position] = kept;
}

QString PluginPropertyLists::PluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                                 bool path) const {
    return Plugins_Code::GetPluginPropertyValue(name, defaultValue, encrypted, path, PluginPropertyNames.Held(),
                                                PluginPropertyValues.Held());
}

void PluginPropertyLists::SetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                                 bool path, const QString& value) {
    QStringList names = PluginPropertyNames.Held();
    QStringList values = PluginPropertyValues.Held();
    Plugins_Code::SetPluginPropertyValue(name, defaultValue, encrypted, path, names, values, value);
    PluginPropertyNames.SetInMemory(names);
    PluginPropertyValues.SetInMemory(values);
}

QString PluginValues::PluginSystemPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                                bool path) const {
    return Plugins_Code::GetPluginPropertyValue(name, defaultValue, encrypted, path, PluginSystemPropertyNames.Held(),
                                                PluginSystemPropertyValues.Held());
}

void PluginValues::SetPluginSystemPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                                bool path, const QString& value) {
    const auto switchesOff = qScopeGuard([this] { SetSwitches({}); });
    if (!isLoaded()) {
        // The lists are written whole, so those of an object that failed to load must not start out empty.
        PluginSystemPropertyNames.Load();
        PluginSystemPropertyValues.Load();
    }

    QStringList names = PluginSystemPropertyNames.Held();
    QStringList values = PluginSystemPropertyValues.Held();
    Plugins_Code::SetPluginPropertyValue(name, defaultValue, encrypted, path, names, values, value);
    // Once in the lists, a text that no file can hold would fail every later save of this object.
    if (!std::ranges::all_of(names + values, IsStorableValue)) throw Errors::KeyWriteFailed();

    PluginSystemPropertyNames.SetInMemory(names);
    PluginSystemPropertyValues.SetInMemory(values);
    SetAutoSave(true);
    InOneKeyWrite(*this, [&] {
        PrepareForPluginValues();
        PluginSystemPropertyNames.Set(names);
        PluginSystemPropertyValues.Set(values);
    });
}

}  // namespace corvana
