#include "connection.h"

#include <QStandardPaths>

namespace folder_store {
namespace {

// All plug-ins share these names, so each starts its own with its name.
constexpr char LastConnectedKey[] = R"(plugin\global\FolderStore.LastConnected)";

}  // namespace

void Connection::Initialise(ISystemSettings& settings, ILogging& log, bool&) {
    session_.settings = &settings;
    session_.log = &log;
}

PluginPropertyList Connection::ConnectionProperties() {
    return {
        {.Name = "StoreFolder",
         .DisplayName = "Store Folder",
         .Type = PropertyType::Folder,
         .Default = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/FolderStore",
         .Description = "Where the documents are kept"},
        {.Name = "Author",
         .DisplayName = "Author",
         .Type = PropertyType::Text,
         .Default = session_.settings->StringSetting(R"(system\global\username)", {}),
         .Description = "Recorded with each new document"},
        {.Name = "SealKey",
         .DisplayName = "Seal Key",
         .Type = PropertyType::Password,
         .Description = "Optional: detects altered documents"},
    };
}

void Connection::Connect(PluginPropertyList& properties, bool& connected) {
    // The host shows no error box for a connect, but it logs what is thrown from here.
    connected = false;
    const QString folder = ValueOf(properties, "StoreFolder");
    const Store store(folder, ValueOf(properties, "SealKey"));

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime last = session_.settings->DateSetting(LastConnectedKey, now);
    session_.log->LogPluginMessage("Last connected " + last.toString(Qt::ISODate), LogLevel::Detail);
    session_.settings->SaveDateSetting(LastConnectedKey, now);

    // Last, when nothing can throw any more: after an error the host does not count itself connected.
    session_.store = store;
    session_.author = ValueOf(properties, "Author");
    connected = true;
    session_.log->LogPluginMessage("Connected to " + folder, LogLevel::Information);
}

void Connection::Disconnect(bool full) {
    // After a partial disconnect the host still counts itself connected, so the store stays open.
    session_.recent.reset();
    if (!session_.store) return;
    if (full) session_.store.reset();
    session_.log->LogPluginMessage(full ? "Disconnected" : "Released the recent document", LogLevel::Information);
}

void Connection::RecentDocumentInfo(qint32 item, QString& value, qint32& status) {
    status = 0;
    if (!session_.recent) return;

    const Document& document = *session_.recent;
    switch (item) {
        case RecentItem::UserDisplayValue:
            value = document.FieldValue(TitleField);
            break;
        case RecentItem::UserDisplayName:
            value = document.fileName;
            break;
        case RecentItem::DocumentReference:
            value = document.reference;
            break;
        case RecentItem::BarcodeValue:
            value = "FS" + document.reference;
            break;
        default:
            return;
    }
    status = RecentItemValid;
}

}  // namespace folder_store
