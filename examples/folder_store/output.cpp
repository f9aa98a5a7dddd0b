/*
 * Files a document for the host by building a record and passing it to Session::File, inside
 * Session::Run so that a thrown Error comes back as a code.
 */
#include "output.h"

namespace folder_store {

PluginPropertyList Outputter::Properties() {
    return {
        session_.CabinetProperty(),
        {.Name = "IndexFile",
         .DisplayName = "Index File",
         .Type = PropertyType::File,
         .Description = "Optional: kept with the document"},
    };
}

qint32 Outputter::Output(const QString& documentPath, PluginPropertyList& properties,
                         const QString& previousDocumentReference) {
    return session_.Run([&] {
        Document document{.replaces = previousDocumentReference.trimmed()};
        // A new version starts with the earlier one's fields, its title included. An unknown
        // reference makes Find throw before anything is filed.
        if (!document.replaces.isEmpty()) document.fields = session_.OpenStore().Find(document.replaces).fields;
        session_.File(document, properties, documentPath, ValueOf(properties, "IndexFile"));
        return TransferResult::Succeeded;
    });
}

}  // namespace folder_store
