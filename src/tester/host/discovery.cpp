/*
 * Finds the plug-ins in a folder and appends them to the caller's list. `FindAvailablePlugins`
 * picks files by extension and hands them to `CheckPlugin`, which inspects one file, first as a
 * .NET assembly and then by its type library. A file without a connection class or a name is
 * refused with a warning. An accepted one is compared with the plug-ins already listed, so the
 * order of the calls decides which of two namesakes counts as the earlier.
 */
#include "tester/host/discovery.h"

#include <algorithm>

#include "foundation/attempt.h"
#include "platform/file_system.h"

namespace corvana::Plugins_Code {
namespace {

using Debug_Code::DebugMessage;

// The ending alone decides, in any letter case: `Scan.DLL` passes, `libscan.so.1` does not.
bool IsLibraryName(const QString& fileName) {
    return fileName.endsWith(".dll", Qt::CaseInsensitive) || fileName.endsWith(".so", Qt::CaseInsensitive);
}

// The .NET loader fills in the name, version and connection class directly. If it declines, that
// record is dropped whole and a new one is built from the type library, so nothing half filled is
// carried over and `IsDotNet` is back to false.
PluginInfo Inspect(const QString& path, const DotNetLoaderFactory& newLoader) {
    PluginInfo assembly{.Path = path, .IsDotNet = true};
    if (Required(newLoader()).InspectAssembly(path, assembly.Name, assembly.Version, assembly.ConnectionClass)) {
        return assembly;
    }

    const TypeLibrary library = ReadTypeLibrary(path);
    return {.Name = library.Name,
            .Version = QString::number(library.MajorVersion) + QString::number(library.MinorVersion),
            .Path = path,
            .ConnectionClass = FindInterfaceClass("IConnection", library)};
}

void LogDetails(const PluginInfo& plugin) {
    DebugMessage("Name: " + plugin.Name, LogLevel::Detail);
    DebugMessage("Version: " + plugin.Version, LogLevel::Detail);
    DebugMessage("Connection Interface: " + plugin.ConnectionClass, LogLevel::Detail);
    DebugMessage("Path: " + plugin.Path, LogLevel::Detail);
    DebugMessage(plugin.IsDotNet ? ".Net: True" : ".Net: False", LogLevel::Detail);
}

/// The name keys a plug-in's saved values, and keys ignore case.
void WarnOfNamesake(const PluginInfoList& plugins, const PluginInfo& plugin) {
    const auto namesake = std::ranges::find_if(plugins, [&](const PluginInfo& earlier) {
        return earlier.Name.compare(plugin.Name, Qt::CaseInsensitive) == 0;
    });
    // The search stops at the first match, so a plug-in causes one warning at most, however many
    // share its name.
    if (namesake == plugins.end()) return;
    DebugMessage(QString("Plugins %1 (%2) and %3 (%4) have the same name, so they share their saved values")
                     .arg(namesake->Path, namesake->Name, plugin.Path, plugin.Name),
                 LogLevel::Warning);
}

}  // namespace

// The list is added to and not cleared, so a second call on the same folder appends its plug-ins
// again.
bool FindAvailablePlugins(PluginInfoList& plugins, const QString& folder, const DotNetLoaderFactory& newLoader) {
    return Attempt(ModuleName, "FindAvailablePlugins", [&] {
        if (!FileSystem::FolderExists(folder)) {
            DebugMessage("Plugins folder: " + folder + " does not exist", LogLevel::Warning);
            return false;
        }
        for (const QString& path : FileSystem::FilesIn(folder)) {
            const QString name = FileSystem::GetFileName(path);
            if (IsLibraryName(name)) {
                DebugMessage("Checking library file: " + name, LogLevel::Information);
                // An accepted plug-in skips the message below. A library that was refused falls
                // through to it, so the log shows it as ignored after the warning that gives the
                // reason.
                if (CheckPlugin(plugins, path, true, newLoader)) {
                    DebugMessage("Checked library file: " + name, LogLevel::Information);
                    continue;
                }
            }
            DebugMessage("Ignoring non-library file: " + name, LogLevel::Detail);
        }
        // True even if no plug-in was found: the result tells whether the folder could be gone
        // through.
        return true;
    });
}

bool CheckPlugin(PluginInfoList& plugins, const QString& path, bool verbose, const DotNetLoaderFactory& newLoader) {
    // A failed inspection yields an empty record, which the next test refuses, so one unreadable
    // file does not end the search.
    const PluginInfo plugin = AttemptOr(ModuleName, "CheckPlugin", {}, [&] { return Inspect(path, newLoader); });
    // Tested before the name, because an empty record lacks both and is to be reported as no
    // plug-in rather than as one without a name.
    if (plugin.ConnectionClass.isEmpty()) {
        DebugMessage("Plugin: " + path + " does not provide the mandatory IConnection interface", LogLevel::Warning);
        return false;
    }
    if (plugin.Name.isEmpty()) {
        DebugMessage("Plugin: " + path + " has no name", LogLevel::Warning);
        return false;
    }

    // `verbose` changes just what is logged, not whether the plug-in is accepted.
    if (verbose) {
        LogDetails(plugin);
    } else {
        DebugMessage(plugin.Name, LogLevel::Detail);
    }
    // Must come before the append, or the plug-in would be found as its own namesake.
    WarnOfNamesake(plugins, plugin);
    plugins.append(plugin);
    return true;
}

QString FindInterfaceClass(const QString& interfaceName, const TypeLibrary& library) {
    for (const TypeLibrary::Class& candidate : library.Classes) {
        for (const QString& name : candidate.Interfaces) {
            // One leading underscore is dropped, as type libraries often name a class's default
            // interface that way: `_IConnection` matches `IConnection`, but `__IConnection` does
            // not.
            const QString bare = name.startsWith('_') ? name.mid(1) : name;
            if (bare.compare(interfaceName, Qt::CaseInsensitive) == 0) return candidate.Name;
        }
    }
    // For `IConnection`, the empty text makes `CheckPlugin` refuse the file.
    return {};
}

}  // namespace corvana::Plugins_Code
