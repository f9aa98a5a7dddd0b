#pragma once

#include <QString>

#include "tester/host/loaded_plugin.h"

namespace corvana {

/// What a plug-in reports about the document that it handled last.
struct RecentDocument {
    QString UserDisplayValue;
    QString UserDisplayName;
    QString DocumentReference;
    QString BarcodeValue;
};

namespace Plugins_Code {

/// An error of the plug-in reaches the caller.
RecentDocument ReadRecentDocument(const LoadedPlugin& plugin);
void LogRecentDocument(const QString& pluginName, const RecentDocument& document);
/// Reads and logs.
RecentDocument LogRecentDocumentInfo(const LoadedPlugin& plugin);

}  // namespace Plugins_Code
}  // namespace corvana
