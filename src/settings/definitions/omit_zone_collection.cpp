#include "settings/definitions/omit_zone_collection.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr NumberedListKind ListKind{
    .className = "OmitZone_Collection",
    .countKey = "ZoneCount",
    .savingLine = "Saving ZTR Omit Zone settings",
    .savingItemsLine = "Saving ZTR Omit Zones",
};

}  // namespace

OmitZone_Collection::OmitZone_Collection(SettingsNode* page) : NumberedCollection(page, ListKind) {}

bool OmitZone_Collection::AddNew(qint32 index, qint32 copyFromIndex) {
    return NumberedCollection::AddNew(std::min(index, Extent()), copyFromIndex);
}

void OmitZone_Collection::Remove(qint32 index, bool purge) {
    NumberedCollection::Remove(index, purge);
    CloseGaps();
}

bool OmitZone_Collection::Save(bool saveItems, bool postpone) {
    CloseGaps();
    return NumberedCollection::Save(saveItems, postpone);
}

}  // namespace corvana
