#include "settings/model/numbered_settings.h"

#include <algorithm>

#include "foundation/settings_store.h"
#include "settings/model/families.h"

namespace corvana {

void NumberedSettings::RequireVouchedFor(const StoredKey& count) {
    const SwitchGuard guard(*this);
    SetAutoLoad(true);  // which makes an item look for the layout that it is stored in
    if (std::ranges::any_of(Declarations().Members(), &Member::IsStored)) return;

    const QString item = count.section + ']' + count.key + QString::number(index_);
    if (index_ < MostItemsWithoutKeys && Store().NoteItemWithoutKeys(item) <= MostItemsWithoutKeysInFile) return;
    throw count.Locate({Errors::Overflow().Number(), Kind().className, "The file holds fewer items than it counts"});
}

}  // namespace corvana
