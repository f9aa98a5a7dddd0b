#include "tester/host/plugin_host.h"

#include <algorithm>
#include <utility>

#include "foundation/attempt.h"

namespace corvana {

using Debug_Code::DebugMessage;
using Plugins_Code::ModuleName;

PluginHost::PluginHost(PluginInfoList plugins, ISystemSettings& settings, DotNetLoaderFactory newLoader)
    : plugins_(std::move(plugins)), settings_(settings), newLoader_(std::move(newLoader)) {}

PluginHost::~PluginHost() {
    Release();
}

QStringList PluginHost::PluginNames() const {
    QStringList names;
    for (const PluginInfo& plugin : plugins_) {
        names.append(plugin.Name);
    }
    return names;
}

bool PluginHost::LoadPlugin(const QString& name) {
    const auto entry = std::ranges::find_if(
        PluginList(), [&](const PluginInfo& plugin) { return plugin.Name.compare(name, Qt::CaseInsensitive) == 0; });
    return LoadPluginAt(entry == PluginList().end() ? -1 : static_cast<qint32>(entry - PluginList().begin()));
}

bool PluginHost::LoadPluginAt(qint32 position) {
    UnloadPlugin();
    if (position < 0 || position >= PluginCount()) return false;
    const auto entry = PluginList().begin() + position;

    bool loaded = true;
    const auto step = [&](auto action) { loaded &= Attempt(ModuleName, "LoadPlugin", action); };
    const auto connection = [&]() -> IConnection& { return Required(current_.Connection); };

    current_.Name = entry->Name;
    step([&] { current_.Connection = Create(*entry); });
    step([&] {
        bool loadedThroughLoader = entry->IsDotNet;
        connection().Initialise(settings_, log_, loadedThroughLoader);
    });

    DebugMessage("Name: " + entry->Name, LogLevel::Information);
    DebugMessage("Version: " + entry->Version, LogLevel::Information);
    DebugMessage("Connection Interface: " + (entry->ConnectionClass.isEmpty() ? "(none)" : entry->ConnectionClass),
                 LogLevel::Detail);

    step([&] { current_.ConnectionProperties = connection().ConnectionProperties(); });
    step([&] { current_.ZTRBrowse = connection().ZTRInterface(); });
    if (current_.ZTRBrowse) step([&] { current_.ZTRProperties = current_.ZTRBrowse->Properties(); });
    step([&] { current_.Upload = connection().UploadInterface(); });
    if (current_.Upload) step([&] { current_.UploadProperties = current_.Upload->Properties(); });
    step([&] { current_.UploadValue = current_.Upload ? connection().UploadValue() : 1; });
    step([&] { current_.Output = connection().OutputInterface(); });
    step([&] { current_.Import = connection().ImportInterface(); });
    return loaded;
}

bool PluginHost::UnloadPlugin() {
    const bool disconnected =
        !current_.Connection || Attempt(ModuleName, "UnloadPlugin", [&] { current_.Connection->Disconnect(true); });
    Release();
    return disconnected;
}

std::shared_ptr<IConnection> PluginHost::Create(const PluginInfo& plugin) const {
    if (!plugin.IsDotNet) return CreatePluginObject(plugin.Path, plugin.Name + '.' + plugin.ConnectionClass);

    const auto loader = newLoader_();
    return Required(loader).LoadAssembly(plugin.Path) ? std::dynamic_pointer_cast<IConnection>(loader) : nullptr;
}

void PluginHost::Release() {
    // The plug-in's destructor may log, so it runs only once the record is in order again.
    const LoadedPlugin released = std::exchange(current_, {});
    current_.UploadValue = released.UploadValue;
}

}  // namespace corvana
