#include "settings/templates/ztr_collection.h"

#include <algorithm>

namespace corvana {

ZTR_Collection::ZTR_Collection()
    : NamedCollection({
          .namesSection = "ZTR",
          .namesKey = "ZTRNames",
          .loadingLine = "Loading ZTR Settings",
          .savingLine = "Saving ZTR settings",
          .savingItemsLine = "Saving ZTRs",
      }) {}

bool ZTR_Collection::AcceptsNewName(const QString& name) const {
    const auto collides = [&](const QString& other) {
        return ZTR_Class::OwnsSection(other, ZTR_Class::SectionOf(name)) ||
               ZTR_Class::OwnsSection(name, ZTR_Class::SectionOf(other));
    };
    // The default template comes back at the next load, even if it is not listed now.
    if (!IsDefaultItemName(name) && collides(DefaultItemName)) return false;
    return NamedCollection::AcceptsNewName(name) && std::ranges::none_of(names(), collides);
}

}  // namespace corvana
