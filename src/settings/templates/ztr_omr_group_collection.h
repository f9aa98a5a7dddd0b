#pragma once

#include "settings/model/numbered_collection.h"
#include "settings/templates/ztr_omr_group.h"

namespace corvana {

/// The mark groups of one template, counted by "ZTR_OMRCount" in [ZTR_<name>_Groups].
///
/// Older files keep the groups in the template's own section, which is read for as long as the groups section holds
/// neither a count nor a group. So the first save, of however little, takes all the groups along.
class ZTR_OMRGroup_Collection final : public NumberedCollection<ZTR_OMRGroup_Class> {
public:
    explicit ZTR_OMRGroup_Collection(SettingsNode* ztr);

    /// Leaves out the groups that have no members, and moves the others down.
    bool Load() override;
    bool Save(bool saveItems, bool postpone = false) override;
    void SaveConfigSection();
    /// Deletes the groups section, with or without `purge`.
    void RemoveAll(bool purge) override;
    bool CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite, bool postpone = false);

    /// The groups' names in list order, and their keys.
    QStringList names() const;
    QStringList OMRGroups() const { return Keys(); }

    void RemapFields(const QList<qint32>& fieldMap);
    /// Field numbers count from 1. The first group that holds the field decides.
    QString NameOfFirstGroupToReferenceField(qint32 fieldNumber) const;
    bool FieldIsReferenced(qint32 fieldNumber) const { return FirstGroupWith(fieldNumber) != nullptr; }
    bool FieldIsFirst(qint32 fieldNumber) const;

    void SetAutoLoad(bool on) override;
    void SetAutoSave(bool on) override;

    ZTR_Class* Parent() const;
    QString SectionName() const override;

private:
    friend class ZTR_OMRGroup_Class;

    qint32 StoredCount() override;
    void WriteItemSections() override { SaveConfigSection(); }

    QString GroupsSectionName() const;
    /// The groups section, or in the older layout the template's own.
    QString SectionIn(bool groupsSection) const;
    bool HasCount(const QString& section) const;
    bool HoldsGroups(const QString& section) const;
    /// Turns to the groups section, and saves there the groups that were read elsewhere.
    bool LeaveOlderLayout();

    void PruneEmptyGroups();
    const ZTR_OMRGroup_Class* FirstGroupWith(qint32 fieldNumber) const;

    bool useGroupsSection_ = true;
};

}  // namespace corvana
