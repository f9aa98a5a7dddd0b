#pragma once

#include "settings/model/plugin_values.h"

namespace corvana {

/// The plug-ins' global values, and what is remembered of their files.
class UserPlugins : public virtual PluginValues {
public:
    ArraySetting PluginFileNames{this, "PluginFileNames"};
    ArraySetting PluginFileDates{this, "PluginFileDates"};
    ArraySetting PluginAvailableInterfaces{this, "PluginAvailableInterfaces"};
};

}  // namespace corvana
