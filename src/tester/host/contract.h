#pragma once

// The plug-in contract under the names by which the bench knows it.

#include "interfaces/connection.h"
#include "interfaces/service_classes.h"

namespace corvana {

using Corvana_Interfaces::IConnection;
using Corvana_Interfaces::IImport;
using Corvana_Interfaces::IOutput;
using Corvana_Interfaces::IUpload;
using Corvana_Interfaces::IZTRBrowse;

using Corvana_Interfaces::ILogging;
using Corvana_Interfaces::IStatusProvider;
using Corvana_Interfaces::ISystemSettings;

using Corvana_Interfaces::DotNetPluginLoader;
using Corvana_Interfaces::UploadFieldHelper;

using Corvana_Interfaces::PluginProperty;
using Corvana_Interfaces::PluginPropertyList;
using Corvana_Interfaces::UploadField;
using Corvana_Interfaces::UploadFieldList;

namespace BrowseResult = Corvana_Interfaces::BrowseResult;
namespace PropertyType = Corvana_Interfaces::PropertyType;
namespace RecentItem = Corvana_Interfaces::RecentItem;
namespace TransferResult = Corvana_Interfaces::TransferResult;

using Corvana_Interfaces::RecentItemValid;
using Corvana_Interfaces::TypedEntry;
using Corvana_Interfaces::WithHiddenValue;

namespace Plugins_Code {

/// The object name under which the host's procedures report their errors.
inline constexpr char ModuleName[] = "Plugins_Code";

}  // namespace Plugins_Code
}  // namespace corvana
