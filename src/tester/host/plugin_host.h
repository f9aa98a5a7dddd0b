#pragma once

#include <QString>
#include <QStringList>

#include "tester/host/discovery.h"
#include "tester/host/loaded_plugin.h"
#include "tester/host/plugin_log.h"

namespace corvana {

/// The plug-ins that were found, the one that is loaded, and the log service that all of them share.
class PluginHost {
public:
    /// Every plug-in is handed `settings`, which must outlive the host.
    PluginHost(PluginInfoList plugins, ISystemSettings& settings,
               DotNetLoaderFactory newLoader = NewDotNetPluginLoader);
    /// Releases the plug-in, without disconnecting it, while its services still work.
    ~PluginHost();
    Q_DISABLE_COPY_MOVE(PluginHost)

    const PluginInfoList& PluginList() const { return plugins_; }
    qint32 PluginCount() const { return static_cast<qint32>(plugins_.size()); }
    QStringList PluginNames() const;

    const LoadedPlugin& CurrentPlugin() const { return current_; }
    PluginLog_Class& PluginLog() { return log_; }

    /// Unloads the plug-in in use and loads the first of that name, in any letter case. False when the name is not
    /// listed or a step of the load failed; each such step is reported, and a plug-in object that was made stays
    /// loaded.
    bool LoadPlugin(const QString& name);
    /// The same for the entry at that position of the list, which may share its name with another.
    bool LoadPluginAt(qint32 position);
    /// Disconnects fully and releases the plug-in. False when the disconnect failed; it is released all the same.
    bool UnloadPlugin();

private:
    std::shared_ptr<IConnection> Create(const PluginInfo& plugin) const;
    void Release();

    PluginInfoList plugins_;
    ISystemSettings& settings_;
    DotNetLoaderFactory newLoader_;
    LoadedPlugin current_;
    PluginLog_Class log_{current_};
};

}  // namespace corvana
