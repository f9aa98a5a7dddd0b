#include "settings/model/numbered_collection.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "settings/model/families.h"
#include "settings/model/one_write.h"

namespace corvana {
namespace {

std::shared_ptr<SettingsStore_Class> BuiltInDefaultsStore() {
    auto store = std::make_shared<SettingsStore_Class>();
    store->SetDefaultOnlyMode(true);
    return store;
}

}  // namespace

NumberedCollectionBase::NumberedCollectionBase(SettingsNode* parent, const NumberedListKind& kind) : kind_(kind) {
    SetParent(parent);
}

bool NumberedCollectionBase::Load() {
    Clear();
    countUnread_ = true;
    qint32 count = 0;
    if (!Attempt(kind_.className, "Load", [&] { RequirePlausible(count = StoredCount()); })) return false;
    countUnread_ = false;

    for (qint32 index = 0; index < count; ++index) {
        std::unique_ptr<NumberedSettings> item = NewItem(index);
        if (item->Load()) {
            Add(std::move(item));
        } else {
            if (!item->isLoaded()) item->Salvage();
            setAside_.emplace(index, std::move(item));
        }
    }
    return setAside_.empty();
}

qint32 NumberedCollectionBase::StoredCount() {
    const StoredKey at{Store(), SectionName(), kind_.countKey};
    try {
        return LongFamily::Read(at);
    } catch (const Error& error) {
        throw at.Locate(error);
    }
}

void NumberedCollectionBase::RequirePlausible(qint32 count) {
    if (count <= 0) return;

    // From the last, so that an absurd count fails at once and takes nothing from what other lists are allowed.
    const std::unique_ptr<NumberedSettings> probe = NewItem(0);
    for (qint32 index = count - 1; index >= 0; --index) {
        probe->SetIndex(index);
        probe->RequireVouchedFor({Store(), SectionName(), kind_.countKey});
    }
}

bool NumberedCollectionBase::CompleteLoad() {
    bool complete = true;
    for (NumberedSettings* item : order_) {
        complete &= item->EnsureLoaded();
    }
    return complete;
}

bool NumberedCollectionBase::Save(bool saveItems, bool postpone) {
    Debug_Code::DebugMessage(kind_.savingLine, kind_.logLevel);
    if (saveItems) Debug_Code::DebugMessage(kind_.savingItemsLine, kind_.logLevel);

    const bool moved = ItemsMoved();
    const bool withItems = saveItems || moved;
    const auto save = [&] {
        bool saved = true;
        if (withItems) {
            for (NumberedSettings* item : order_) {
                saved &= item->Save(postpone);
            }
            for (const auto& [index, item] : setAside_) {
                saved &= item->Save(postpone);
            }
        }
        SaveCount();
        if (withItems) WriteItemSections();
        return saved;
    };
    const bool saved = AttemptQuietly([&] { return InOneWrite(*this, save); });
    if (saved && moved) {
        itemsMoved_ = false;
        moveSavedAt_ = Store().INIFile().RollBacks();
    }
    return saved;
}

bool NumberedCollectionBase::ItemsMoved() const {
    return itemsMoved_ || (moveSavedAt_ && SettingsStore() && *moveSavedAt_ != Store().INIFile().RollBacks());
}

void NumberedCollectionBase::SaveCount() {
    // A count that could not be read stays: the items behind it are still in the file.
    if (countUnread_ && items_.empty()) return;
    LongFamily::Save({Store(), SectionName(), kind_.countKey}, Extent());
}

bool NumberedCollectionBase::AddNew(qint32 index, qint32 copyFromIndex) {
    if (index == -1) index = Extent();
    bool listed = false;
    const auto addAndSave = [&] {
        RequireFree(index);
        NumberedSettings* source = copyFromIndex < 0 ? nullptr : &Required(Find(copyFromIndex));
        std::unique_ptr<NumberedSettings> item = NewItem(index);
        if (!source) item->SetSettingsStore(BuiltInDefaultsStore());
        if (!(source ? source->EnsureLoaded() : item->Load())) return false;

        NumberedSettings& added = Add(std::move(item));
        listed = true;
        PrepareForNewItem(added);
        return (!source || source->CopyTo(added)) && Save(false);
    };
    const bool added = Attempt(kind_.className, "AddNew", [&] { return AllOrNothing(*this, addAndSave); });
    if (listed && !added) TakeOut(index);
    return added;
}

void NumberedCollectionBase::Delete(qint32 index) {
    if (index < 0 || index >= Extent()) return;
    TakeOut(index);
    // The items before it keep their places in the list order, which a Reorder may have set; those that move down
    // are added again at its end.
    const auto before = [index](const NumberedSettings* item) { return item->index() < index; };
    std::vector<NumberedSettings*> order;
    std::ranges::copy_if(order_, std::back_inserter(order), before);
    Renumber([index](qint32 old) { return old > index ? old - 1 : old; });
    std::ranges::remove_copy_if(order_, std::back_inserter(order), before);
    order_ = std::move(order);
}

void NumberedCollectionBase::Remove(qint32 index, bool purge) {
    const std::unique_ptr<NumberedSettings> item = TakeOut(index);
    if (!item || !purge) return;

    InOneWrite(*this, [&] {
        item->Delete();
        return Save(false);
    });
}

void NumberedCollectionBase::RemoveAll(bool purge) {
    if (!purge) return Clear();

    InOneWrite(*this, [&] {
        while (Extent() > 0) {
            NumberedCollectionBase::Remove(Extent() - 1, true);
        }
        return true;
    });
}

void NumberedCollectionBase::Resize(qint32 size) {
    while (Extent() > std::max(size, 0)) {
        TakeOut(Extent() - 1);
    }
    while (Extent() < size) {
        std::unique_ptr<NumberedSettings> item = NewItem(Extent());
        if (!item->Load() && !item->isLoaded()) item->Salvage();
        Add(std::move(item));
    }
}

bool NumberedCollectionBase::Reorder(const QStringList& orderedKeys) {
    std::vector<NumberedSettings*> order;
    std::set<NumberedSettings*> named;
    for (const QString& key : orderedKeys) {
        NumberedSettings* item = Find(key);
        if (!item || !named.insert(item).second) return false;
        order.push_back(item);
    }
    if (order.empty()) return false;

    order_ = std::move(order);
    std::erase_if(items_, [&](const auto& entry) { return !named.contains(entry.second.get()); });
    return true;
}

qint32 NumberedCollectionBase::Extent() const {
    const auto extent = [](const ItemsByIndex& items) { return items.empty() ? 0 : items.rbegin()->first + 1; };
    return std::max(extent(items_), extent(setAside_));
}

bool NumberedCollectionBase::FailedToLoad(qint32 index) const {
    return setAside_.contains(index) || (countUnread_ && index >= 0 && !ContainsIndex(index));
}

QStringList NumberedCollectionBase::Keys() const {
    QStringList keys;
    for (const auto& [index, item] : items_) {
        keys << QString::number(index);
    }
    return keys;
}

void NumberedCollectionBase::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    for (NumberedSettings* item : EveryItem()) {
        item->SetSettingsStore(store);
    }
    SettingsNode::SetSettingsStore(std::move(store));
}

std::unique_ptr<NumberedSettings> NumberedCollectionBase::NewItem(qint32 index) {
    std::unique_ptr<NumberedSettings> item = MakeItem();
    item->SetIndex(index);
    InheritSettings(*item);
    return item;
}

void NumberedCollectionBase::RequireFree(qint32 index) const {
    if (ContainsIndex(index) || FailedToLoad(index)) throw Errors::DuplicateKey(kind_.className);
}

NumberedSettings& NumberedCollectionBase::Add(std::unique_ptr<NumberedSettings> item, bool inOrder) {
    const qint32 index = Required(item).index();
    if (index < 0 || index == std::numeric_limits<qint32>::max()) throw Errors::SubscriptOutOfRange(kind_.className);
    if (ContainsIndex(index)) throw Errors::DuplicateKey(kind_.className);

    InheritSettings(*item);
    NumberedSettings* next = inOrder ? Find(index + 1) : nullptr;
    order_.insert(next ? std::ranges::find(order_, next) : order_.end(), item.get());
    setAside_.erase(index);
    return *items_.emplace(index, std::move(item)).first->second;
}

std::unique_ptr<NumberedSettings> NumberedCollectionBase::TakeOut(qint32 index) {
    auto node = items_.contains(index) ? items_.extract(index) : setAside_.extract(index);
    if (!node) return nullptr;
    std::erase(order_, node.mapped().get());
    return std::move(node.mapped());
}

void NumberedCollectionBase::Clear() {
    order_.clear();
    items_.clear();
    setAside_.clear();
    itemsMoved_ = false;
    moveSavedAt_.reset();
}

NumberedSettings* NumberedCollectionBase::Find(qint32 index) const {
    const auto found = items_.find(index);
    return found == items_.end() ? nullptr : found->second.get();
}

NumberedSettings* NumberedCollectionBase::Find(const QString& key) const {
    const qint32 index = key.toInt();
    return key == QString::number(index) ? Find(index) : nullptr;
}

NumberedSettings* NumberedCollectionBase::FindEvenIfSetAside(qint32 index) const {
    return setAside_.contains(index) ? setAside_.at(index).get() : Find(index);
}

NumberedSettings& NumberedCollectionBase::ItemAt(qint32 position) const {
    if (position < 0 || position >= Count()) throw Errors::SubscriptOutOfRange(kind_.className);
    return *order_[position];
}

std::vector<NumberedSettings*> NumberedCollectionBase::EveryItem() const {
    std::vector<NumberedSettings*> all = order_;
    for (const auto& [index, item] : setAside_) {
        all.push_back(item.get());
    }
    std::ranges::sort(all, {}, &NumberedSettings::index);
    return all;
}

void NumberedCollectionBase::Renumber(const std::function<qint32(qint32)>& newIndexOf) {
    std::set<qint32> taken;
    for (const NumberedSettings* item : EveryItem()) {
        if (!taken.insert(newIndexOf(item->index())).second) throw Errors::DuplicateKey(kind_.className);
    }

    for (ItemsByIndex* items : {&items_, &setAside_}) {
        for (auto& [old, item] : std::exchange(*items, {})) {
            const qint32 index = newIndexOf(old);
            if (index != old) {
                item->SetIndex(index);
                NoteItemsMoved();
            }
            items->emplace(index, std::move(item));
        }
    }
    std::ranges::sort(order_, {}, &NumberedSettings::index);
}

void NumberedCollectionBase::CloseGaps() {
    const std::vector<NumberedSettings*> items = EveryItem();
    if (std::ssize(items) == Extent()) return;

    std::map<qint32, qint32> newIndexes;
    for (const NumberedSettings* item : items) {
        newIndexes.emplace(item->index(), newIndexes.size());
    }
    Renumber([&](qint32 old) { return newIndexes.at(old); });
}

bool NumberedCollectionBase::CopyItems(NumberedCollectionBase& target, const QStringList& keys, bool overwrite,
                                       bool postpone) {
    const QStringList wanted = Array_Code::RemoveEmptyItems(Array_Code::TrimArray(keys), true);
    if (!std::ranges::all_of(wanted, [&](const QString& key) { return Contains(key) && Find(key)->EnsureLoaded(); })) {
        return false;
    }

    const auto copyAll = [&] {
        bool copied = true;
        for (const QString& key : wanted) {
            NumberedSettings& source = *Find(key);
            if (!overwrite && target.FindEvenIfSetAside(source.index())) continue;
            NumberedSettings* existing = target.Find(key);
            copied &= source.CopyTo(existing ? *existing : target.Add(target.NewItem(source.index()), true), postpone);
        }
        copied &= target.Save(false);
        target.WriteItemSections();
        return copied;
    };
    return AttemptQuietly([&] { return InOneWrite(target, copyAll); });
}

}  // namespace corvana
