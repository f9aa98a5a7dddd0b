#include "import.h"

namespace folder_store {

PluginPropertyList Importer::Properties() {
    return {
        {.Name = "Cabinet",
         .DisplayName = "Cabinet",
         .Type = PropertyType::Browse,
         .Description = "\"...\" gives the next; empty: any"},
        {.Name = "Document",
         .DisplayName = "Document",
         .Type = PropertyType::BrowseOnly,
         .Description = "\"...\" gives the next; empty: the newest"},
    };
}

qint32 Importer::Import(const QString& targetFolder, PluginPropertyList& properties, QString& documentPath) {
    return session_.Run([&] {
        QString reference = ValueOf(properties, "Document");
        if (reference.isEmpty()) reference = References(properties).value(0);
        if (reference.isEmpty()) Fail(NoSuchDocument, "There is no document to import yet: upload one first");

        const Document document = session_.OpenStore().Find(reference);
        const QString target = QDir(targetFolder).filePath(reference + '-' + document.fileName);
        if (QFileInfo::exists(target)) {
            session_.log->LogPluginMessage(target + " is there already", LogLevel::Warning);
            return TransferResult::Cancelled;
        }

        session_.OpenStore().Fetch(document, target);
        session_.recent = document;
        documentPath = target;
        return TransferResult::Succeeded;
    });
}

qint32 Importer::BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) {
    // With Smart Connect the host connects and asks again; a message left now would turn up in a later error box.
    if (!session_.store) return BrowseResult::ConnectionNeeded;

    // A plug-in may open a dialog here. This one steps through the choices, and after the last comes the empty text.
    const QStringList choices = propertyName == "Cabinet" ? session_.store->Cabinets() : References(properties);
    if (choices.isEmpty() && value.isEmpty()) return BrowseResult::NothingToDo;
    value = choices.value(choices.indexOf(value) + 1);
    return BrowseResult::ValueSet;
}

QStringList Importer::References(const PluginPropertyList& properties) const {
    const QString cabinet = ValueOf(properties, "Cabinet");
    QStringList references;
    for (const Document& document : session_.OpenStore().Documents()) {
        if (cabinet.isEmpty() || document.cabinet == cabinet) references.append(document.reference);
    }
    return references;
}

}  // namespace folder_store
