#pragma once

#include <QString>

#include "platform/registry.h"

namespace corvana::Registry_Code {

/// The text of a value, trimmed unless it is one lone blank; the default when there is no such value.
QString GetRegistryString(Registry::Root root, const QString& subKey, const QString& valueName,
                          const QString& defaultValue);

}  // namespace corvana::Registry_Code
