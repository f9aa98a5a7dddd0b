#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// Plug-ins' values are kept in two parallel lists. Names match in any letter case. A value is kept scrambled if
/// `encrypted`, else folded into environment variables if `path`; the lists do not record which.
namespace Plugins_Code {

QString GetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path,
                               const QStringList& names, const QStringList& values);
/// A new name gets an entry only for a value that differs from the default. Of lists that differ in length, a name
/// without a value cannot be read or set, nor a new name added: that is error 9, and nothing changes.
void SetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path,
                            QStringList& names, QStringList& values, const QString& value);

}  // namespace Plugins_Code

/// The topic of every class that keeps the values of plug-in properties.
class PluginPropertyLists : public virtual SettingsObject {
public:
    ArraySetting PluginPropertyNames{this, "PluginPropertyNames"};
    ArraySetting PluginPropertyValues{this, "PluginPropertyValues"};

    /// These change memory alone.
    QString PluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path) const;
    void SetPluginPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path,
                                const QString& value);
};

/// The same for a class in which plug-ins also keep values themselves: the user settings, jobs, uploads and templates.
class PluginValues : public PluginPropertyLists {
public:
    ArraySetting PluginSystemPropertyNames{this, "PluginSystemPropertyNames"};
    ArraySetting PluginSystemPropertyValues{this, "PluginSystemPropertyValues"};

    /// Setting one of these writes both lists to the file at once, and leaves both switches off.
    QString PluginSystemPropertyValue(const QString& name, const QString& defaultValue, bool encrypted,
                                      bool path) const;
    void SetPluginSystemPropertyValue(const QString& name, const QString& defaultValue, bool encrypted, bool path,
                                      const QString& value);

protected:
    /// Runs first in the write of a system value, while AutoSave is on.
    virtual void PrepareForPluginValues() {}
};

}  // namespace corvana
