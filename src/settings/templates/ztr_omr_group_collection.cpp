/*
 * Keeps a template's mark groups as a counted list and settles which of two sections they are read
 * from. The shared state is useGroupsSection_, which SectionName() follows. Loading sets it from
 * what the store holds, and saving turns it to the groups section, in both cases before the base
 * class runs. Questions about a single field go through FirstGroupWith().
 */
#include "settings/templates/ztr_omr_group_collection.h"

#include <algorithm>
#include <utility>

#include "foundation/settings_store.h"
#include "settings/model/one_write.h"
#include "settings/templates/older_keys.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

constexpr const char* MembersKey = ZTR_OMRGroup_Class::MembersKey;

constexpr NumberedListKind ListKind{
    .className = "ZTR_OMRGroup_Collection",
    .countKey = "ZTR_OMRCount",
    .savingLine = "Saving ZTR OMR Group settings",
    .savingItemsLine = "Saving ZTR OMR Groups",
};

}  // namespace

ZTR_OMRGroup_Collection::ZTR_OMRGroup_Collection(SettingsNode* ztr) : NumberedCollection(ztr, ListKind) {}

bool ZTR_OMRGroup_Collection::Load() {
    // The template's own section is chosen only when it holds groups and the groups section has
    // neither count nor group. With nothing in either, the groups section stands.
    useGroupsSection_ = HoldsGroups(GroupsSectionName()) || !HoldsGroups(ParentSectionName());
    const bool loaded = NumberedCollection::Load();
    if (!useGroupsSection_) NoteItemsMoved();
    PruneEmptyGroups();
    return loaded;
}

bool ZTR_OMRGroup_Collection::Save(bool saveItems, bool postpone) {
    useGroupsSection_ = true;
    return NumberedCollection::Save(saveItems, postpone);
}

void ZTR_OMRGroup_Collection::SaveConfigSection() {
    FastINI_Class& ini = Store().INIFile();
    if (ini.ListsSection(SectionName())) ini.SaveSection(SectionName());
}

void ZTR_OMRGroup_Collection::RemoveAll(bool purge) {
    InOneWrite(*this, [&] {
        // The base class runs while SectionName() still names the section the groups were read
        // from. The flag turns after that, so that DeleteSection() gets the groups section.
        NumberedCollection::RemoveAll(purge);
        useGroupsSection_ = true;
        Store().DeleteSection(SectionName());
        // Without a count of 0 in their way, the groups of the older layout would come back.
        return !HoldsGroups(ParentSectionName()) || Save(false);
    });
}

bool ZTR_OMRGroup_Collection::CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite,
                                          bool postpone) {
    return CopyItems(targetZTR.OMRGroups, itemNames, overwrite, postpone);
}

QStringList ZTR_OMRGroup_Collection::names() const {
    QStringList names;
    for (const ZTR_OMRGroup_Class& group : *this) {
        names << group.Name();
    }
    return names;
}

void ZTR_OMRGroup_Collection::RemapFields(const QList<qint32>& fieldMap) {
    for (NumberedSettings* group : EveryItem()) {
        dynamic_cast<ZTR_OMRGroup_Class&>(*group).RemapFields(fieldMap);
    }
}

QString ZTR_OMRGroup_Collection::NameOfFirstGroupToReferenceField(qint32 fieldNumber) const {
    const ZTR_OMRGroup_Class* group = FirstGroupWith(fieldNumber);
    return group ? group->Name() : QString();
}

// With groups {3, 5} and {5, 7}, field 5 gives false: the first group decides, although the field
// leads the second.
bool ZTR_OMRGroup_Collection::FieldIsFirst(qint32 fieldNumber) const {
    const ZTR_OMRGroup_Class* group = FirstGroupWith(fieldNumber);
    return group && group->Members().startsWith(fieldNumber);
}

void ZTR_OMRGroup_Collection::SetAutoLoad(bool on) {
    if (on) useGroupsSection_ = HoldsGroups(GroupsSectionName());
    NumberedCollection::SetAutoLoad(on);
}

void ZTR_OMRGroup_Collection::SetAutoSave(bool on) {
    // The groups must have moved before single changes are saved, or a change would land in one
    // section while the other groups stay behind in the other. On failure the base class is not
    // switched on.
    if (on && !LeaveOlderLayout()) throw Errors::SectionWriteFailed();
    NumberedCollection::SetAutoSave(on);
}

ZTR_Class* ZTR_OMRGroup_Collection::Parent() const {
    return ParentAs<ZTR_Class>();
}

QString ZTR_OMRGroup_Collection::SectionName() const {
    return SectionIn(useGroupsSection_);
}

QString ZTR_OMRGroup_Collection::SectionIn(bool groupsSection) const {
    return groupsSection ? GroupsSectionName() : ParentSectionName();
}

qint32 ZTR_OMRGroup_Collection::StoredCount() {
    return HasCount(SectionName()) ? NumberedCollection::StoredCount()
                                   : LegacyCount(MembersKey, {Store(), SectionName(), {}});
}

QString ZTR_OMRGroup_Collection::GroupsSectionName() const {
    return ParentSectionName() + "_Groups";
}

bool ZTR_OMRGroup_Collection::HasCount(const QString& section) const {
    // Only the key's presence matters. A stored count of 0 therefore still makes the groups
    // section win over the older layout.
    return Store().SettingExists(section, ListKind.countKey);
}

bool ZTR_OMRGroup_Collection::HoldsGroups(const QString& section) const {
    return HasCount(section) || LegacyCount(MembersKey, {Store(), section, {}}) > 0;
}

bool ZTR_OMRGroup_Collection::LeaveOlderLayout() {
    // The exchange gives the old flag: if it was already true, nothing has to move. Otherwise the
    // flag has turned by the time Save() runs, and an empty list needs no save.
    return std::exchange(useGroupsSection_, true) || Extent() == 0 || Save(true, /*postpone=*/true);
}

void ZTR_OMRGroup_Collection::PruneEmptyGroups() {
    for (qint32 index = Extent() - 1; index >= 0; --index) {
        // A slot can be null and is passed over. Count() looks at the members in memory, so they
        // must be loaded by now.
        const ZTR_OMRGroup_Class* group = item_index(index);
        if (group && group->Count() == 0) TakeOut(index);
    }
    CloseGaps();
}

const ZTR_OMRGroup_Class* ZTR_OMRGroup_Collection::FirstGroupWith(qint32 fieldNumber) const {
    const auto holdsField = [&](const ZTR_OMRGroup_Class& group) { return group.Contains(fieldNumber); };
    const auto found = std::ranges::find_if(*this, holdsField);
    return found == end() ? nullptr : &*found;
}

}  // namespace corvana
