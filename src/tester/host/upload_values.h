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

/// Appends a row for each remembered custom field that is not named like one of the plug-in's own; stops at a failure.
bool LoadCustomUploadFields(SettingsStore_Class& store, Recordset& recordset, const QString& pluginName,
                            const QString& section, const QStringList& customTypes, const QStringList& fieldNames);

/// Remembers the value and type of every row, and which are custom fields. A row that cannot be stored is reported, and
/// the others are still saved.
bool SavePluginUploadFields(SettingsStore_Class& store, const Recordset& recordset, const QString& pluginName,
                            const QString& section);

}  // namespace Plugins_Code
}  // namespace corvana
