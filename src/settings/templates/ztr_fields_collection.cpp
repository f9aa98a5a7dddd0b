/*
 * Creates, saves, clears and purges the fields of a template. AddNew and ClearField both go
 * through AddCopy, which fills a new field from a source, writes it and takes it out again on
 * failure. Mark groups name fields by number, so once numbers have changed, Save writes the groups
 * together with the fields. Lookups by index go through FindField, which sees fields that failed
 * to load as well.
 */
#include "settings/templates/ztr_fields_collection.h"

#include <algorithm>

#include <QScopeGuard>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "foundation/text_ops.h"
#include "settings/model/one_write.h"
#include "settings/templates/older_keys.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

constexpr NumberedListKind ListKind{
    .className = ZTR_Fields_Collection::ClassName,
    .countKey = "ZTR_IndexCount",
    .savingLine = "Saving ZTR Indexes settings",
    .savingItemsLine = "Saving ZTR Indexes",
    .logLevel = LogLevel::Detail,
};

}  // namespace

ZTR_Fields_Collection::ZTR_Fields_Collection(SettingsNode* ztr) : NumberedCollection(ztr, ListKind) {}

ZTR_Class* ZTR_Fields_Collection::Parent() const {
    return ParentAs<ZTR_Class>();
}

// A file without the count key gets its count from the name keys instead.
qint32 ZTR_Fields_Collection::StoredCount() {
    const OwnKeys keys{Store(), SectionName(), {}};
    if (keys[ListKind.countKey].Exists()) return NumberedCollection::StoredCount();
    return LegacyCount(FieldIdentity::NameKey, keys);
}

bool ZTR_Fields_Collection::AddNew(qint32 index, qint32 copyFromIndex) {
    return AttemptQuietly([&] {
        // A negative index selects the defaults. A source index that has no field throws, which
        // AttemptQuietly turns into false.
        AddCopy(copyFromIndex < 0 ? Required(Parent()).FieldDefaults : Required(item_index(copyFromIndex)), index);
    });
}

void ZTR_Fields_Collection::ClearField(qint32 index) {
    // Name and pairing are read first, because the old field leaves the list below.
    const QString name = Field(index).Name.Held();
    const qint32 pairOffset = PairOffset(index);

    std::unique_ptr<NumberedSettings> old = TakeOut(index);
    // If AddCopy throws, its own guard has already freed the index, so the old field can go back
    // there.
    auto putBack = qScopeGuard([&] { Add(std::move(old), true); });
    AddCopy(Required(Parent()).FieldDefaults, index, [&](ZTR_Field_Class& field) {
        field.Name.Set(name);
        if (pairOffset != 0) field.PartnerOffset.Set(pairOffset);
        // An offset of -1 marks the second half of a pair, the one that the operator does not see.
        if (pairOffset < 0) field.HideFieldFromOperator.Set(true);
    });
    putBack.dismiss();
}

void ZTR_Fields_Collection::AddCopy(ZTR_Field_Class& source, qint32 index, const Adjustment& adjust) {
    // Must come before the guard is set up: on an occupied index, the guard would take out the
    // field that was already there.
    RequireFree(index);
    const bool renumbered = ItemsMoved();
    auto takeBack = qScopeGuard([&] { TakeOut(index); });

    const auto addAndWrite = [&] {
        auto& field = dynamic_cast<ZTR_Field_Class&>(Add(NewItem(index), true));
        // A false from here, like a failed save, ends in the throw below, and the guard then
        // removes the half-made field.
        if (!source.CopyTo(field)) return false;
        if (adjust) adjust(field);
        // After a renumbering, the keys of this index are another field's until that has been saved too.
        return renumbered ? Save(true, /*postpone=*/true) : field.Save();
    };
    if (!source.EnsureLoaded() || !AllOrNothing(*this, addAndWrite)) {
        throw Error(Errors::ObjectNotSet().Number(), ClassName, "The new field could not be created");
    }
    takeBack.dismiss();
}

// Without a renumbering, or with a template that is not loaded, this is the plain save of the
// list. Otherwise fields and groups succeed or fail together: new field numbers beside old group
// members would make the groups point at other fields. AddCopy calls this from within its own
// AllOrNothing, so the two nest.
bool ZTR_Fields_Collection::Save(bool saveItems, bool postpone) {
    ZTR_Class* ztr = Parent();
    if (!ItemsMoved() || !ztr || !ztr->isLoaded()) return NumberedCollection::Save(saveItems, postpone);

    const auto saveWithGroups = [&] {
        return NumberedCollection::Save(saveItems, postpone) && ztr->OMRGroups.Save(true, postpone);
    };
    return AttemptQuietly([&] { return AllOrNothing(*this, saveWithGroups); });
}

void ZTR_Fields_Collection::RemoveAll(bool purge) {
    if (!purge) return NumberedCollection::RemoveAll(false);

    const auto purgeAll = [&] {
        NumberedCollection::RemoveAll(true);
        Store().DeleteSection(ZoneSectionName(SectionName(), 0));
        // The end is taken from the sections that the file lists, not from the number of fields,
        // so blocks beyond the present list go too.
        for (qint32 block = 1; Store().INIFile().ListsSection(ZoneSectionName(SectionName(), block)); ++block) {
            Store().DeleteSection(ZoneSectionName(SectionName(), block));
        }
        return true;
    };
    Attempt(ClassName, "RemoveAll", [&] { return InOneWrite(*this, purgeAll); });
}

void ZTR_Fields_Collection::SaveConfigSections() {
    InOneWrite(*this, [&] {
        FastINI_Class& ini = Store().INIFile();
        // The bound is inclusive. When the fields exactly fill one section, the division gives 1
        // and block 1 is tried as well; ListsSection passes over a block that is not there.
        for (qint32 block = 0; block <= Extent() / FieldIdentity::FieldsPerSection; ++block) {
            const QString section = ZoneSectionName(SectionName(), block);
            if (ini.ListsSection(section)) ini.SaveSection(section);
        }
        return true;
    });
}

bool ZTR_Fields_Collection::CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite,
                                        bool postpone) {
    return CopyItems(targetZTR.Fields, itemNames, overwrite, postpone);
}

QStringList ZTR_Fields_Collection::names() const {
    // Starts with one empty text per index, so that each name lands at its own index and a gap
    // stays empty.
    QStringList all(Extent());
    for (qint32 index = 0; index < all.size(); ++index) {
        if (const ZTR_Field_Class* field = FindField(index)) all[index] = field->Name();
    }
    return all;
}

QStringList ZTR_Fields_Collection::NonCustomNames(qint32 currentIndex, bool prependIndex) const {
    QStringList entries;
    for (const ZTR_Field_Class& field : *this) {
        if (field.index() == currentIndex || field.UsesOtherIndexValue()) continue;
        entries << (prependIndex ? QString::number(field.index() + 1) + ". " + field.Name() : field.Name());
    }
    return entries;
}

bool ZTR_Fields_Collection::HasInvalidFieldName() const {
    // A name of blanks alone is invalid too, since it is trimmed before the test.
    return std::ranges::any_of(*this,
                               [](const ZTR_Field_Class& field) { return TextOps::Trim(field.Name()).isEmpty(); });
}

void ZTR_Fields_Collection::ClearValues() {
    for (ZTR_Field_Class& field : *this) {
        field.ClearValue();
    }
}

// Null if there is no such field, where Field throws instead.
ZTR_Field_Class* ZTR_Fields_Collection::FindField(qint32 index) const {
    return dynamic_cast<ZTR_Field_Class*>(FindEvenIfSetAside(index));
}

ZTR_Field_Class& ZTR_Fields_Collection::Field(qint32 index) const {
    return Required(FindField(index));
}

}  // namespace corvana
