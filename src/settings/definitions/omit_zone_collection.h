#pragma once

#include "settings/definitions/omit_zone.h"
#include "settings/model/numbered_collection.h"

namespace corvana {

/// The omit zones of one template page, counted by "ZoneCount" in the page's section.
///
/// Nothing refers to a zone by its index, so the list closes every gap: the zones behind it move down.
class OmitZone_Collection final : public NumberedCollection<OmitZone_Class> {
public:
    explicit OmitZone_Collection(SettingsNode* page);

    /// An index beyond the end stands for the end.
    bool AddNew(qint32 index, qint32 copyFromIndex = -1) override;
    void Remove(qint32 index, bool purge) override;
    bool Save(bool saveItems, bool postpone = false) override;

    QStringList OmitZones() const { return Keys(); }
    /// `target` is the list of the page to copy to.
    bool CopyItemsTo(OmitZone_Collection& target, const QStringList& itemNames, bool overwrite) {
        return CopyItems(target, itemNames, overwrite);
    }

    SettingsNode* Parent() const { return ParentAs<SettingsNode>(); }
};

}  // namespace corvana
