#pragma once

#include <QString>

#include "tester/host/contract.h"

namespace corvana {

class SettingsStore_Class;

/// The sections in which the bench remembers the values of the five property groups.
namespace BenchSection {
inline constexpr char Connection[] = "Plugin_Tester";
inline constexpr char ZTR[] = "Plugin_Tester_ZTR";
inline constexpr char Upload[] = "Plugin_Tester_Upload";
inline constexpr char Output[] = "Plugin_Tester_Output";
inline constexpr char Import[] = "Plugin_Tester_Import";
}  // namespace BenchSection

namespace Plugins_Code {

/// Completes the names, and gives each property its remembered value or else its default.
bool LoadLastParameterValues(SettingsStore_Class& store, PluginPropertyList& properties, const QString& pluginName,
                             const QString& section);

/// Passwords are stored scrambled. A value that cannot be stored is reported, and the others are still saved.
bool SaveParameterValues(SettingsStore_Class& store, const PluginPropertyList& properties, const QString& pluginName,
                         const QString& section);

/// Where a property lacks its name or its display name, the other stands in.
void CompleteNames(PluginPropertyList& properties);

/// The default of a whole-number property: its own if that is such a number, else "0".
QString IntegerDefault(const PluginProperty& property);

}  // namespace Plugins_Code
}  // namespace corvana
