#include "settings/templates/ztr_fields_collection.h"

#include <algorithm>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "foundation/text_ops.h"
#include "settings/model/one_write.h"
#include "settings/templates/older_keys.h"
#include "settings/templates/ztr.h"

namespace corvana {

ZTR_Fields_Collection::ZTR_Fields_Collection(SettingsNode* parent)
    : NumberedCollection(parent, {.className = ObjectName,
                                  .countKey = CountKey,
                                  .savingLine = "Saving ZTR Indexes settings",
                                  .savingItemsLine = "Saving ZTR Indexes",
                                  .logLevel = LogLevel::Detail}) {}

ZTR_Class* ZTR_Fields_Collection::Parent() const {
    return ParentAs<ZTR_Class>();
}

qint32 ZTR_Fields_Collection::StoredCount() {
    const OwnKeys keys{Store(), SectionName(), {}};
    if (keys[CountKey].Exists()) return NumberedCollection::StoredCount();
    return LegacyCount(FieldIdentity::NameKey, keys);
}

bool ZTR_Fields_Collection::AddNew(qint32 index, qint32 copyFromIndex) {
    if (FindField(index)) return false;

    const bool added = AttemptQuietly([&] {
        ZTR_Field_Class& source =
            copyFromIndex < 0 ? Required(Parent()).FieldDefaults : Required(item_index(copyFromIndex));
        return source.EnsureLoaded() && AllOrNothing(*this, [&] { return source.CopyTo(Add(NewItem(index), true)); });
    });
    if (!added) TakeOut(index);
    return added;
}

void ZTR_Fields_Collection::ClearField(qint32 index) {
    const QString name = Field(index).Name.Held();
    std::unique_ptr<NumberedSettings> old = TakeOut(index);
    AddFromDefaults(index, [&] { Add(std::move(old), true); });
    Field(index).Name.Set(name);
}

void ZTR_Fields_Collection::AddFromDefaults(qint32 index, const std::function<void()>& undo) {
    if (AddNew(index)) return;
    undo();
    throw Error(Errors::ObjectNotSet().Number(), ObjectName, "The new field could not be created");
}

void ZTR_Fields_Collection::RemoveAll(bool purge) {
    if (!purge) return NumberedCollection::RemoveAll(false);

    const auto purgeAll = [&] {
        NumberedCollection::RemoveAll(true);
        Store().DeleteSection(ZoneSectionName(SectionName(), 0));
        for (qint32 block = 1; Store().INIFile().ListsSection(ZoneSectionName(SectionName(), block)); ++block) {
            Store().DeleteSection(ZoneSectionName(SectionName(), block));
        }
        return true;
    };
    Attempt(ObjectName, "RemoveAll", [&] { return InOneWrite(*this, purgeAll); });
}

void ZTR_Fields_Collection::SaveConfigSections() {
    InOneWrite(*this, [&] {
        FastINI_Class& ini = Store().INIFile();
        for (qint32 block = 0; block <= Extent() / FieldIdentity::FieldsPerSection; ++block) {
            const QString section = ZoneSectionName(SectionName(), block);
            if (ini.ListsSection(section)) ini.SaveSection(section);
        }
        return true;
    });
}

bool ZTR_Fields_Collection::CopyItemsTo(ZTR_Class& target, const QStringList& itemNames, bool overwrite,
                                        bool postpone) {
    return CopyItems(target.Fields, itemNames, overwrite, postpone);
}

QStringList ZTR_Fields_Collection::names() const {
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
    return std::ranges::any_of(*this,
                               [](const ZTR_Field_Class& field) { return TextOps::Trim(field.Name()).isEmpty(); });
}

void ZTR_Fields_Collection::ClearValues() {
    for (ZTR_Field_Class& field : *this) {
        field.ClearValue();
    }
}

ZTR_Field_Class* ZTR_Fields_Collection::FindField(qint32 index) const {
    return dynamic_cast<ZTR_Field_Class*>(FindEvenIfSetAside(index));
}

ZTR_Field_Class& ZTR_Fields_Collection::Field(qint32 index) const {
    return Required(FindField(index));
}

}  // namespace corvana
