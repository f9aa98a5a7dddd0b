/*
 * Carries the state and the steps that the plug-in's operations have in common. Run surrounds an
 * operation and turns a thrown Error into a result code. Within it, OpenStore guards against a
 * missing connection, and File completes a record, adds it to the store and remembers it. The log
 * must be set by then, as both File and a failure in Run write to it.
 */
#include "session.h"

#include <algorithm>

namespace folder_store {
namespace {

constexpr char DefaultCabinet[] = "Inbox";

}  // namespace

const Store& Session::OpenStore() const {
    if (!store) Fail(NotConnected, "Not connected to a store");
    return *store;
}

qint32 Session::Run(const std::function<qint32()>& operation) const {
    try {
        return operation();
    } catch (const Error& error) {
        log->LogUserErrorMessage(error.Description());
        // Failure codes are negative, so an error numbered 0 or above is reported as FileError,
        // -2, instead.
        return error.Number() < 0 ? error.Number() : FileError;
    }
}

void Session::File(Document document, const PluginPropertyList& properties, const QString& documentPath,
                   const QString& indexPath) {
    document.author = author;
    document.cabinet = ValueOf(properties, "Cabinet").trimmed();
    if (document.cabinet.isEmpty()) document.cabinet = DefaultCabinet;
    if (document.FieldValue(TitleField).isEmpty()) {
        // Goes in front because FieldValue takes the first match, so it wins over a Title field
        // that is there but empty. For "scan.v2.pdf" the title is "scan.v2".
        document.fields.prepend({TitleField, TextType, QFileInfo(documentPath).completeBaseName()});
    }

    // The recent document changes after Add has returned, so a failed filing leaves the earlier
    // one in place.
    recent = OpenStore().Add(document, documentPath, indexPath);
    log->LogPluginMessage(QString("Filed %1 in %2 as %3").arg(recent->fileName, recent->cabinet, recent->reference),
                          LogLevel::Information);
}

PluginProperty Session::CabinetProperty() const {
    // The choices come from the store: RequiresConnection makes the host connect and ask again before it shows them.
    QStringList cabinets{DefaultCabinet};
    if (store) cabinets += store->Cabinets();
    cabinets.removeDuplicates();
    return {.Name = "Cabinet",
            .DisplayName = "Cabinet",
            .Type = PropertyType::EditableList,
            .Default = DefaultCabinet,
            .ListValues = cabinets,
            .Description = "Pick a cabinet, or type a new one",
            .RequiresConnection = true};
}

QString ValueOf(const PluginPropertyList& properties, const QString& name) {
    const auto found = std::ranges::find(properties, name, &PluginProperty::Name);
    return found == properties.end() ? QString() : found->Value;
}

}  // namespace folder_store
