#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "foundation/log_view.h"
#include "settings/model/item_iterator.h"
#include "settings/model/numbered_settings.h"

namespace corvana {

struct NumberedListKind {
    const char* className = "";  ///< As errors are reported.
    const char* countKey = "";
    const char* savingLine = "";
    const char* savingItemsLine = "";
    qint32 logLevel = LogLevel::Information;
};

/// Items keyed by their index from 0 and counted by one key of the list's section.
///
/// An item that fails to load leaves a gap in the list. It is set aside, not forgotten: it keeps its place in the
/// stored count, moves when its neighbours are renumbered, and is saved with what could not be read as it stood.
class NumberedCollectionBase : public SettingsNode {
public:
    virtual bool Load();
    bool CompleteLoad();
    /// Writes the count and, with `saveItems`, every loaded item, in one replacement of the file.
    /// Items that have moved are written in any case: the count alone would cut off the last of them.
    virtual bool Save(bool saveItems, bool postpone = false);

    /// Adds an item at `index` (-1: after the last), with the built-in defaults or, from `copyFromIndex` 0 up, as a
    /// copy, and writes the count. False leaves the list as it was.
    virtual bool AddNew(qint32 index, qint32 copyFromIndex = -1);
    /// Takes an item out and moves the later ones down, in memory.
    void Delete(qint32 index);
    /// Takes an item out; the others keep their indexes. With `purge` the item is deleted and the count written.
    virtual void Remove(qint32 index, bool purge);
    virtual void RemoveAll(bool purge);
    /// Drops the items from `size` up, or loads what the file holds for the indexes that are added.
    void Resize(qint32 size);
    /// Keeps just the items of these keys, in that order, under their old indexes. An unknown or repeated key, or
    /// none, changes nothing.
    bool Reorder(const QStringList& orderedKeys);

    qint32 Count() const { return static_cast<qint32>(order_.size()); }
    /// One more than the highest index in use, gaps and all. This is the stored count.
    qint32 Extent() const;
    bool Contains(const QString& key) const { return Find(key) != nullptr; }
    bool ContainsIndex(qint32 index) const { return items_.contains(index); }
    /// If the count itself could not be read, this holds for every index that is not in use.
    bool FailedToLoad(qint32 index) const;
    /// The indexes in use as texts, rising.
    QStringList Keys() const;

    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;
    QString SectionName() const override { return ParentSectionName(); }

protected:
    NumberedCollectionBase(SettingsNode* parent, const NumberedListKind& kind);

    virtual std::unique_ptr<NumberedSettings> MakeItem() const = 0;
    virtual qint32 StoredCount();
    /// Writes the sections of items whose own writing was postponed.
    virtual void WriteItemSections() {}
    /// Runs in AddNew before anything is written for the new item.
    virtual void PrepareForNewItem(NumberedSettings& /*item*/) {}

    /// A new item that has the list's store and switches but is not listed.
    std::unique_ptr<NumberedSettings> NewItem(qint32 index);
    /// Throws if a new item at that index would be written over another, be it one that failed to load.
    void RequireFree(qint32 index) const;
    /// An index that is in use is an error. With `inOrder` the item goes before the one of the next index.
    NumberedSettings& Add(std::unique_ptr<NumberedSettings> item, bool inOrder = false);
    /// Null when there is none; an item that is set aside is taken too.
    std::unique_ptr<NumberedSettings> TakeOut(qint32 index);
    NumberedSettings* Find(qint32 index) const;
    NumberedSettings* Find(const QString& key) const;
    NumberedSettings* FindEvenIfSetAside(qint32 index) const;
    NumberedSettings& ItemAt(qint32 position) const;
    /// By index, with those that are set aside.
    std::vector<NumberedSettings*> EveryItem() const;

    /// Gives each item the index that `newIndexOf` makes of its old one, and lists them by it. No two may meet.
    void Renumber(const std::function<qint32(qint32)>& newIndexOf);
    /// Numbers the items from 0 without a gap, in the order of their indexes.
    void CloseGaps();
    /// Says that the file has the items somewhere else than where they are saved.
    void NoteItemsMoved() { itemsMoved_ = true; }
    bool ItemsMoved() const;
    /// Copies items to the same indexes of `target`, and writes its count.
    bool CopyItems(NumberedCollectionBase& target, const QStringList& keys, bool overwrite, bool postpone = false);

private:
    using ItemsByIndex = std::map<qint32, std::unique_ptr<NumberedSettings>>;

    void Clear();
    void RequirePlausible(qint32 count);
    void SaveCount();

    NumberedListKind kind_;
    ItemsByIndex items_;
    ItemsByIndex setAside_;
    std::vector<NumberedSettings*> order_;
    bool countUnread_ = false;
    bool itemsMoved_ = false;
    /// The cache's count of roll-backs when moved items were last saved: an owner's write may yet have failed.
    std::optional<qint64> moveSavedAt_;
};

template <typename T>
class NumberedCollection : public NumberedCollectionBase {
public:
    using ItemType = T;

    void add(std::unique_ptr<T> item, bool allowResorting = false) { Add(std::move(item), allowResorting); }
    /// Both give null when there is none.
    T* Item(const QString& key) const { return dynamic_cast<T*>(Find(key)); }
    T* item_index(qint32 index) const { return dynamic_cast<T*>(Find(index)); }
    T& At(qint32 position) const { return dynamic_cast<T&>(ItemAt(position)); }
    /// Adds the item under its own index; it replaces nothing.
    void SetItem(std::unique_ptr<T> item) { add(std::move(item), true); }

    ItemIterator<NumberedCollection> begin() const { return {*this, 0}; }
    ItemIterator<NumberedCollection> end() const { return {*this, Count()}; }

protected:
    using NumberedCollectionBase::NumberedCollectionBase;

    std::unique_ptr<NumberedSettings> MakeItem() const override { return std::make_unique<T>(); }
};

}  // namespace corvana
