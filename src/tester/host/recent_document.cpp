#include "tester/host/recent_document.h"

#include "foundation/debug_code.h"
#include "platform/error.h"

namespace corvana::Plugins_Code {

RecentDocument ReadRecentDocument(const LoadedPlugin& plugin) {
    qint32 status = 0;  // Carried from item to item: a plug-in may answer it once for all four.
    const auto read = [&](qint32 item) {
        QString value;
        Required(plugin.Connection).RecentDocumentInfo(item, value, status);
        return status == RecentItemValid ? value : QString();
    };
    return {read(RecentItem::UserDisplayValue), read(RecentItem::UserDisplayName), read(RecentItem::DocumentReference),
            read(RecentItem::BarcodeValue)};
}

void LogRecentDocument(const QString& pluginName, const RecentDocument& document) {
    using Debug_Code::DebugMessage;
    DebugMessage(pluginName + " - Recent Document Info", LogLevel::Information);
    DebugMessage("User Display Value: " + document.UserDisplayValue, LogLevel::Information);
    DebugMessage("User Display Name: " + document.UserDisplayName, LogLevel::Information);
    DebugMessage("Document Reference: " + document.DocumentReference, LogLevel::Information);
    DebugMessage("Barcode Value: " + document.BarcodeValue, LogLevel::Information);
}

RecentDocument LogRecentDocumentInfo(const LoadedPlugin& plugin) {
    RecentDocument document = ReadRecentDocument(plugin);
    LogRecentDocument(plugin.Name, document);
    return document;
}

}  // namespace corvana::Plugins_Code
