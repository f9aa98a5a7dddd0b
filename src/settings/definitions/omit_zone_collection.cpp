#include "settings/definitions/omit_zone_collection.h"

#include <QList>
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

void OmitZone_Collection::CloseGaps() {
    QList<qint32> inUse;
    for (const NumberedSettings* zone : EveryItem()) {
        inUse << zone->index();
    }
    if (inUse.size() == Extent()) return;
    Renumber([&](qint32 old) { return static_cast<qint32>(inUse.indexOf(old)); });
}

}  // namespace corvana
