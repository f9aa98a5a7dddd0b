#pragma once

#include <QString>
#include <QStringList>

#include "tester/host/contract.h"
#include "tester/host/recordset.h"

namespace corvana {

class SettingsStore_Class;

namespace Plugins_Code {

/// Gives each field its remembered value, and in `storedTypes` its remembered type: empty unless the field allows it.
bool LoadUploadFields(SettingsStore_Class& store, UploadFieldList& fields, const QString& pluginName,
                      const QString& section, QStringList& storedTypes);

/// Appends a row for each remembered custom field that is not named like one of the plug-in's own. Those that cannot
/// have one, as when the plug-in offers no custom field types, are logged and given back in `heldBack`.
bool LoadCustomUploadFields(SettingsStore_Class& store, Recordset& recordset, const QString& pluginName,
                            const QString& section, const QStringList& customTypes, const QStringList& fieldNames,
                            QStringList& heldBack);

/// The same for the custom fields of these names, such as those held back before, but for those that the grid already
/// has as custom rows.
bool AddCustomUploadFields(SettingsStore_Class& store, Recordset& recordset, const QString& pluginName,
                           const QString& section, const QStringList& customTypes, const QStringList& names,
                           QStringList& heldBack);

/// Remembers the value and type of every row, and which are custom fields: the fields held back, unless a row has taken
/// their name since, and then those of the grid. A row that cannot be stored is reported, and the others are still
/// saved.
bool SavePluginUploadFields(SettingsStore_Class& store, const Recordset& recordset, const QString& pluginName,
                            const QString& section, const QStringList& heldBack = {});

}  // namespace Plugins_Code
}  // namespace corvana
