#pragma once

#include <memory>

#include "tester/host/contract.h"
#include "tester/host/recordset.h"

namespace corvana {

namespace PropertyColumn {
enum : int {
    Name,      ///< The display name.
    Value,     ///< For a password, as many "*" as it has characters.
    Password,  ///< The password itself, for the grid to hide; Null in every other row.
};
}

namespace Plugins_Code {

/// Replaces the record set by one with a row for each property.
bool PluginPropertiesToRecordset(const PluginPropertyList& properties, std::unique_ptr<Recordset>& recordset);

/// Gives the n-th property of a display name the value of the n-th row of that name. A cell that is Null, or not the
/// whole number that its property wants, is corrected to what was taken.
bool PluginRecordsetToProperties(Recordset& recordset, PluginPropertyList& properties);

inline PluginPropertyList EmptyPropertyList() {
    return {};
}

inline qint32 PropertyCount(const PluginPropertyList& properties) {
    return static_cast<qint32>(properties.size());
}

}  // namespace Plugins_Code
}  // namespace corvana
