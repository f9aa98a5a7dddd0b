#pragma once

#include "settings/model/numbered_collection.h"
#include "settings/templates/ztr_field.h"

namespace corvana {

class ZTR_Class;

/// The fields of one template, counted by "ZTR_IndexCount" in the template's section.
///
/// Fields and mark groups refer to a field by its number, which is its index + 1. Inserting, deleting and moving keep
/// those references on their fields, and a field together with its partner. They work in memory, except that a new
/// field is written at once. The file never holds half a renumbering: once the numbers have changed, whatever the list
/// writes takes along all the fields, their count and the groups.
class ZTR_Fields_Collection final : public NumberedCollection<ZTR_Field_Class> {
public:
    static constexpr char ClassName[] = "ZTR_Fields_Collection";
    static constexpr qint32 NoField = -1;

    explicit ZTR_Fields_Collection(SettingsNode* ztr);

    ZTR_Class* Parent() const;

    /// Adds a copy of a field or, for NoField, of the template's field defaults, and writes it; the count waits for the
    /// next save. False leaves the list as it was.
    bool AddNew(qint32 index, qint32 copyFromIndex = NoField) override;
    /// Replaces a field by a new one of the same name. Half of a pair stays that, and a partner stays hidden.
    void ClearField(qint32 index);
    bool Save(bool saveItems, bool postpone = false) override;
    /// With `purge` the zone sections leave the file.
    void RemoveAll(bool purge) override;
    void SaveConfigSections();
    bool CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite, bool postpone = false);

    QStringList Indexes() const { return Keys(); }
    /// By index; a gap in the list has the empty name.
    QStringList names() const;
    /// The other fields that use no field tokens; with `prependIndex` as "3. Name".
    QStringList NonCustomNames(qint32 currentIndex, bool prependIndex) const;
    bool HasInvalidFieldName() const;
    void ClearValues();

    /// To insert before a partner is to insert before its pair.
    void Insert(qint32 insertBeforeIndex);
    /// References to the field pass to the one that now stands at `replaceWithField`, if any.
    void Delete(qint32 fieldIndex, qint32 replaceWithField = NoField, bool ignorePartner = false);
    /// Goes further where it would stop within a pair. A pair that moves down stops at the end of the list.
    void MoveField(qint32 currentIndex, qint32 positionOffset);
    /// Whether a field would come to refer to a later one, as far as the two ends of the move tell.
    bool MoveWillBreakReferences(qint32 currentIndex, qint32 positionOffset) const;
    /// `newOrder` has the old index for each new one. Fields that it leaves out are dropped, but those that failed to
    /// load go to the end. False if a field now refers to a later one; false too, with nothing changed, if an index is
    /// repeated or names no field.
    bool ReorderFields(const QList<qint32>& newOrder);
    /// Gives a field that browses Meridio a hidden partner for the ID of what is chosen.
    void CreatePartnerIfNeeded(qint32 fieldIndex);

private:
    /// Runs on a new field before it is written.
    using Adjustment = std::function<void(ZTR_Field_Class&)>;
    /// The new number of a field by its old one; 0 is none.
    using FieldMap = QList<qint32>;

    /// A field, or a pair, passes `offset` other fields.
    struct Move {
        qint32 first;
        qint32 size;
        qint32 offset;

        /// The indexes that it changes.
        qint32 Lowest() const { return offset < 0 ? first + offset : first; }
        qint32 Highest() const { return first + size - 1 + (offset > 0 ? offset : 0); }
    };

    qint32 StoredCount() override;
    void WriteItemSections() override { SaveConfigSections(); }

    // These see the fields that failed to load, too.
    ZTR_Field_Class* FindField(qint32 index) const;
    ZTR_Field_Class& Field(qint32 index) const;
    /// The PartnerOffset of a field whose other half is still beside it; else 0.
    qint32 PairOffset(qint32 index) const;

    /// Each of these changes list and file, or throws and changes neither.
    void AddCopy(ZTR_Field_Class& source, qint32 index, const Adjustment& adjust = {});
    void InsertAt(qint32 index, const Adjustment& adjust = {});

    Move PlanMove(qint32 index, qint32 offset) const;
    /// Drops the fields that have no new number, and gives the others theirs.
    void RenumberFields(const FieldMap& map);
    void RemapReferences(const FieldMap& map);
};

}  // namespace corvana
