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
    first->OLD_ODBCRunAsSecondUpload.SetInMemory(false);
    const bool converted =
        Attempt("Uploads_Collection", "ConvertSecondODBCRun", [&] { return AllOrNothing(*this, chain); });
    first->OLD_ODBCRunAsSecondUpload.SetInMemory(!converted);
    return converted;
}

}  // namespace corvana
