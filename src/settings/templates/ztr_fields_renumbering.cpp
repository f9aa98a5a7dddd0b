// The operations of the field list that change the numbers of fields.

#include <algorithm>
#include <numeric>

#include <QScopeGuard>

#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

/// The map in which each of `count` fields keeps its number.
QList<qint32> SameNumbers(qint32 count) {
    // The map is read by field number, so it has one entry more than there are fields. Entry 0
    // stays 0, which keeps "no field" as it is: three fields give {0, 1, 2, 3}.
    QList<qint32> map(count + 1);
    std::iota(map.begin(), map.end(), 0);
    return map;
}

// A number beyond the map stays as it is, and one that maps to 0 becomes "none". With {0, 1, 3,
// 4}, a reference to 2 turns into 3.
void Remap(LongSetting& reference, const QList<qint32>& map) {
    // A reference that could not be read holds 0; assigning it would lose its stored text.
    const qint32 number = reference.Held();
    if (number > 0 && number < map.size()) reference.SetInMemory(map[number]);
}

bool RefersForward(const ZTR_Field_Class& field, qint32 fieldCount) {
    // A field that names itself does not refer forward, nor does a number above fieldCount, which
    // names no field.
    const auto namesLaterField = [&](qint32 number) { return number > field.index() + 1 && number <= fieldCount; };
    return namesLaterField(field.IgnoreBasedOnField.Held()) || namesLaterField(field.PreviousValueField.Held());
}

}  // namespace

void ZTR_Fields_Collection::Insert(qint32 insertBeforeIndex) {
    if (insertBeforeIndex < 0 || insertBeforeIndex > Extent()) throw Errors::SubscriptOutOfRange(ClassName);
    // PairOffset is -1 on the second half of a pair. With a pair at 3 and 4, inserting before 4
    // therefore lands at 3. An index equal to Extent() appends.
    InsertAt(insertBeforeIndex + std::min(PairOffset(insertBeforeIndex), 0));
}

// The later fields move up first, since AddCopy needs a free index. With three fields and index 1,
// the map is {0, 1, 3, 4}, so number 2 is free for the new field. If AddCopy throws, it has
// already emptied that place, and the shift by -1 closes the gap again and restores the
// references.
void ZTR_Fields_Collection::InsertAt(qint32 index, const Adjustment& adjust) {
    const auto shift = [&](qint32 by) {
        FieldMap map = SameNumbers(Extent());
        for (qint32 number = index + 1; number < map.size(); ++number) {
            map[number] += by;
        }
        Renumber([&](qint32 old) { return map[old + 1] - 1; });
        RemapReferences(map);
    };

    shift(+1);
    auto shiftBack = qScopeGuard([&] { shift(-1); });
    AddCopy(Required(Parent()).FieldDefaults, index, adjust);
    shiftBack.dismiss();
}

void ZTR_Fields_Collection::Delete(qint32 fieldIndex, qint32 replaceWithField, bool ignorePartner) {
    if (fieldIndex < 0) return;
    // Throws for an index without a field, before anything has changed.
    const qint32 number = Field(fieldIndex).index() + 1;
    const qint32 partnerOffset = ignorePartner ? 0 : PairOffset(fieldIndex);

    FieldMap map(Extent() + 1);
    for (qint32 old = 1, next = 1; old < map.size(); ++old) {
        // Dropped fields keep the 0 of a fresh map. Deleting index 1 of five unpaired fields gives
        // {0, 1, 0, 2, 3, 4}.
        if (old != number && old != number + partnerOffset) map[old] = next++;
    }
    RenumberFields(map);

    // A pair is replaced by a pair: the replacement and its neighbour on the side of the partner.
    FieldMap references = map;
    if (replaceWithField >= 0 && replaceWithField < map.size() - 1) {
        // Needs a map of its own, because in the first one the deleted number has to stay 0 for
        // the field to be dropped. Deleting index 1 of five in favour of index 3 sends references
        // to 2 on to map[4], which is 3. Without a partner, the next line sets the same entry to
        // the same value.
        references[number] = map[replaceWithField + 1];
        references[number + partnerOffset] = map.value(replaceWithField + 1 + partnerOffset);
    }
    RemapReferences(references);
}

void ZTR_Fields_Collection::MoveField(qint32 currentIndex, qint32 positionOffset) {
    if (positionOffset == 0) return;
    const Move move = PlanMove(currentIndex, positionOffset);

    // The fields that are passed take the places that the move leaves.
    FieldMap map = SameNumbers(Extent());
    for (qint32 index = move.Lowest(); index <= move.Highest(); ++index) {
        const bool moves = index >= move.first && index < move.first + move.size;
        // Moving index 1 by 2 sends number 2 to 4, while 3 and 4 step back to 2 and 3. A pair at 3
        // and 4 that moves by -2 takes numbers 4 and 5 to 2 and 3, and the two fields passed go up
        // by its size.
        map[index + 1] += moves ? move.offset : move.offset > 0 ? -move.size : move.size;
    }
    RenumberFields(map);
    RemapReferences(map);
}

bool ZTR_Fields_Collection::MoveWillBreakReferences(qint32 currentIndex, qint32 positionOffset) const {
    const Move move = PlanMove(currentIndex, positionOffset);
    const qint32 low = move.Lowest();
    // On the way up, the moved field itself is the one to check, and for a pair that is its first
    // half; on the way down, it is the last field passed.
    const qint32 high = move.offset > 0 ? move.Highest() : move.first;

    const ZTR_Field_Class& last = Field(high);
    // The references count from 1 and low from 0, so a number above low names the field at low or
    // a later one.
    return last.IgnoreBasedOnField() > low || last.PreviousValueField() > low ||
           std::ranges::any_of(Field(low).ReferencedBy(), [high](qint32 index) { return index <= high; });
}

auto ZTR_Fields_Collection::PlanMove(qint32 index, qint32 offset) const -> Move {
    const qint32 pairOffset = PairOffset(Field(index).index());
    // A move asked of either half starts at the first half and takes both along.
    Move move{.first = index + std::min(pairOffset, 0), .size = pairOffset == 0 ? 1 : 2, .offset = offset};

    const qint32 fieldsBehind = Extent() - move.first - move.size;
    if (pairOffset != 0) move.offset = std::min(offset, fieldsBehind);
    if (move.offset < -move.first || move.offset > fieldsBehind) throw Errors::SubscriptOutOfRange(ClassName);

    // Stopping behind the first half of another pair would split it, so the move goes one further:
    // a field at 0 that moves by 1 towards a pair at 1 and 2 gets the offset 2. This cannot leave
    // the list, as the other half is known to be there.
    if (move.offset > 0 && PairOffset(move.Highest()) > 0) ++move.offset;
    if (move.offset < 0 && PairOffset(move.Lowest()) < 0) --move.offset;
    return move;
}

bool ZTR_Fields_Collection::ReorderFields(const QList<qint32>& newOrder) {
    return Attempt(ClassName, "ReorderFields", [&] {
        // An entry other than 0 means that the index has been used already. For three loaded
        // fields, the order {2, 0} gives {0, 2, 0, 1} and drops index 1. Both throws come before
        // the first change to the list.
        FieldMap map(Extent() + 1);
        qint32 count = 0;
        for (const qint32 index : newOrder) {
            qint32& number = map[Field(index).index() + 1];
            if (number != 0) throw Errors::DuplicateKey(ClassName);
            number = ++count;
        }
        for (qint32 index = 0; index < Extent(); ++index) {
            if (FailedToLoad(index) && map[index + 1] == 0) map[index + 1] = ++count;
        }

        RenumberFields(map);
        RemapReferences(map);
        // Has to come last, since it compares the new references with the new indexes.
        return std::ranges::none_of(*this, [&](const ZTR_Field_Class& field) { return RefersForward(field, count); });
    });
}

void ZTR_Fields_Collection::CreatePartnerIfNeeded(qint32 fieldIndex) {
    ZTR_Field_Class& field = Field(fieldIndex);
    if (field.PartnerOffset() != 0 || field.MeridioBrowseType() == 0) return;
    if (!Common_Functions::StringEquals(Required(Parent()).EDRMSIntegrationType(), "MERIDIO")) return;

    // Stands before InsertAt so that it runs after the list has been put back, and the field is
    // not left half of a pair without a partner.
    auto unpair = qScopeGuard([&] { field.PartnerOffset.SetInMemory(0); });
    InsertAt(fieldIndex + 1, [&](ZTR_Field_Class& partner) {
        partner.Name.Set(field.Name() + " ID");
        partner.HideFieldFromOperator.Set(true);
        partner.PartnerOffset.Set(-1);
        // Set here, before AddCopy saves, so that this save already holds both halves.
        field.PartnerOffset.Set(1);
    });
    unpair.dismiss();
}

// Both halves have to agree: 1 at index 4 counts only with -1 at index 5. A leftover offset whose
// neighbour is gone or has changed gives 0.
qint32 ZTR_Fields_Collection::PairOffset(qint32 index) const {
    const auto offsetAt = [this](qint32 at) {
        const ZTR_Field_Class* field = FindField(at);
        return field ? field->PartnerOffset.Held() : 0;
    };
    const qint32 offset = offsetAt(index);
    return (offset == 1 || offset == -1) && offsetAt(index + offset) == -offset ? offset : 0;
}

void ZTR_Fields_Collection::RenumberFields(const FieldMap& map) {
    for (qint32 number = 1; number < map.size(); ++number) {
        // Fields go before the numbers are given out, as another field may take the place.
        // Dropping the last field changes no other number, so the drop itself is noted, and Save
        // then takes the groups along.
        if (map[number] == 0 && TakeOut(number - 1)) NoteItemsMoved();
    }
    Renumber([&](qint32 index) { return map[index + 1] - 1; });
}

// Goes with one renumbering and runs once for it; a second pass with the same map would shift the
// numbers again.
void ZTR_Fields_Collection::RemapReferences(const FieldMap& map) {
    for (qint32 index = 0; index < Extent(); ++index) {
        ZTR_Field_Class* field = FindField(index);
        if (!field) continue;
        Remap(field->IgnoreBasedOnField, map);
        Remap(field->PreviousValueField, map);
    }
    if (ZTR_Class* ztr = Parent()) ztr->OMRGroups.RemapFields(map);
}

}  // namespace corvana
