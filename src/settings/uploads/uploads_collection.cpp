#include "settings/uploads/uploads_collection.h"

#include "foundation/attempt.h"
#include "settings/model/one_write.h"

namespace corvana {

Uploads_Collection::Uploads_Collection()
    : NamedCollection({.namesSection = "Upload",
                       .namesKey = "UploadNames",
                       .loadingLine = "Loading uploads Settings",
                       .savingLine = "Saving Upload settings",
                       .savingItemsLine = "Saving Uploads"}) {}

bool Uploads_Collection::ConvertSecondODBCRun(const QString& name) {
    Upload_Class* first = Item(name);
    if (!first || !first->isLoaded() || !first->OLD_ODBCRunAsSecondUpload.Held()) return true;

    const QString partName = name + " - ODBC Part";
    const auto chain = [&] {
        if (!Contains(partName) && !AddNew(partName, name)) return false;
        Upload_Class& part = *Item(partName);
        if (!part.EnsureLoaded()) return false;

        part.EDRMSTab.Set("ODBC");
        first->ChainToUpload.Set(partName);
        return part.Save() && first->Save() && Save(false);
    };
    const QStringList namesBefore = ListedNames();
    const QString chainBefore = first->ChainToUpload.Held();
    first->OLD_ODBCRunAsSecondUpload.SetInMemory(false);
    if (Attempt("Uploads_Collection", "ConvertSecondODBCRun", [&] { return AllOrNothing(*this, chain); })) return true;

    // Listed without its section, the part would pass for a finished one at the next start.
    RestoreNames(namesBefore);
    first->ChainToUpload.SetInMemory(chainBefore);
    first->OLD_ODBCRunAsSecondUpload.SetInMemory(true);
    return false;
}

}  // namespace corvana
