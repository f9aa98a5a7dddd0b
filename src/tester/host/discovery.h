#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "tester/host/plugin_library.h"

namespace corvana {

struct PluginInfo {
    QString Name{};
    QString Version{};  ///< Major and minor with nothing between them: 4.2 is "42".
    QString Path{};
    QString ConnectionClass{};
    bool IsDotNet = false;
};

/// In the order of discovery.
using PluginInfoList = QList<PluginInfo>;

namespace Plugins_Code {

/// Appends the plug-ins that lie directly in the folder. False when the folder is missing or cannot be listed; a file
/// that is no plug-in is only logged.
bool FindAvailablePlugins(PluginInfoList& plugins, const QString& folder,
                          const DotNetLoaderFactory& newLoader = NewDotNetPluginLoader);

/// Appends the file's plug-in, if it is one.
bool CheckPlugin(PluginInfoList& plugins, const QString& path, bool verbose,
                 const DotNetLoaderFactory& newLoader = NewDotNetPluginLoader);

/// The first class that implements the interface, or the empty text.
QString FindInterfaceClass(const QString& interfaceName, const TypeLibrary& library);

}  // namespace Plugins_Code
}  // namespace corvana
