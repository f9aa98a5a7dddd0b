#include "foundation/registry_code.h"

#include "foundation/array_code.h"

namespace corvana::Registry_Code {

QString GetRegistryString(Registry::Root root, const QString& subKey, const QString& valueName,
                          const QString& defaultValue) {
    const auto value = Registry::TextValue(root, subKey, valueName);
    return value ? Array_Code::StripNull(*value, true) : defaultValue;
}

}  // namespace corvana::Registry_Code
