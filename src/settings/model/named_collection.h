#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QStringList>

#include "settings/model/item_iterator.h"
#include "settings/model/named_settings.h"

namespace corvana {

inline constexpr char DefaultItemName[] = "_Default";
bool IsDefaultItemName(const QString& name);

/// Tells an owner of progress. A handler that changes the name changes which item the remaining steps work on.
using NameEvent = std::function<void(QString& name)>;

struct NamedListKind {
    const char* namesSection = "";
    const char* namesKey = "";
    const char* loadingLine = "";
    const char* savingLine = "";
    const char* savingItemsLine = "";
    bool overwritesInPlace = false;  ///< Otherwise a copy purges the item of its name and goes to the end.
};

/// Named items in the order of their adding, found by name in any letter case and listed in one key of the store.
/// Listing an item costs next to nothing: its object is made when it is first asked for, and loaded later still.
class NamedCollectionBase : public SettingsNode {
public:
    /// Lists the stored names, unloaded. A "_Default" that has to be added is loaded.
    virtual bool Load(bool addMissingDefault);
    /// Loads every item that is not loaded; false if any item could not be read whole.
    bool CompleteLoad();
    /// Writes the names and, with `saveItems`, every loaded item, in one replacement of the file.
    bool Save(bool saveItems);

    /// Adds an item, a copy of another if that is named, and writes the names. False leaves the list as it was.
    virtual bool AddNew(const QString& name, const QString& copyFromName = {});
    /// With `purge` the item leaves the file too, unless it is the default one.
    void Remove(const QString& name, bool purge);
    void Clear();

    qint32 Count() const { return static_cast<qint32>(entries_.size()); }
    bool Contains(const QString& name) const;
    QStringList names() const;

    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;
    QString SectionName() const override { return kind_.namesSection; }

protected:
    explicit NamedCollectionBase(const NamedListKind& kind) : kind_(kind) {}

    virtual std::unique_ptr<NamedSettings> MakeItem() const = 0;
    /// Whether an item can be stored under this name without harm to the file or to another item.
    virtual bool AcceptsNewName(const QString& name) const;
    /// Removes from the file what an item that has left the list had there. It need not be loaded.
    virtual void Purge(NamedSettings& item);
    /// Runs in AddNew before the names are written.
    virtual void AfterAddNew() {}

    /// A new item that has the list's store and switches but is not listed.
    std::unique_ptr<NamedSettings> NewItem(const QString& name) const;
    /// A name that is listed already is an error.
    void Add(std::unique_ptr<NamedSettings> item);
    /// Puts `item` in the place of the one listed under `name`, or else at the end.
    void Replace(const QString& name, std::unique_ptr<NamedSettings> item);
    NamedSettings* Find(const QString& name) const;
    NamedSettings& ItemAt(qint32 position) const;

    /// The names that the store lists, or those of `fallback` if it has no such key.
    QStringList StoredNames(const QString& fallback = {}) const;
    /// Replaces the list by these.
    void ListStoredNames(const QString& fallback = {});
    /// Keeps just the named items, in that order. An unknown or repeated name, or none, changes nothing.
    bool Reorder(const QStringList& orderedNames);

    /// The names by which the items are found; an item that has been renamed has another of its own.
    QStringList ListedNames() const;
    /// Undoes a failed operation: lists just the names that ListedNames gave `before`, the `touched` ones unloaded.
    void RestoreNames(const QStringList& before, const QStringList& touched = {});

    /// Copies all the named items or, giving false, none.
    bool CopyItems(NamedCollectionBase& target, const QStringList& itemNames, bool overwrite);
    /// Copies into a file that afterwards lists these items alone. `emptyList` is a new list of the same class.
    bool ExportItems(NamedCollectionBase& emptyList, const QString& filePath, const QStringList& itemNames,
                     bool overwrite);

    static void Raise(const NameEvent& event, QString& name);

    /// Each concrete list offers these under names of its own.
    NameEvent transfering_;
    NameEvent copying_;
    NameEvent loading_;
    NameEvent transfered_;
    NameEvent copied_;

private:
    struct Entry {
        QString listedName;
        std::unique_ptr<NamedSettings> item;
    };

    Entry& List(const QString& name);
    std::unique_ptr<Entry> Unlist(const QString& name);
    NamedSettings& ItemOf(Entry& entry) const;
    bool AddCopy(const QString& name, NamedSettings& source);
    bool TakeCopy(const QString& name, NamedSettings& source);

    NamedListKind kind_;
    std::vector<std::unique_ptr<Entry>> entries_;
    QHash<QString, Entry*> byKey_;
};

template <typename T>
class NamedCollection : public NamedCollectionBase {
public:
    using ItemType = T;

    void add(std::unique_ptr<T> item) { Add(std::move(item)); }
    /// Null when there is none.
    T* Item(const QString& name) const { return dynamic_cast<T*>(Find(name)); }
    T& At(qint32 position) const { return dynamic_cast<T&>(ItemAt(position)); }
    /// Adds the item under its own name; it replaces nothing.
    virtual void SetItem(const QString& /*name*/, std::unique_ptr<T> item) { add(std::move(item)); }

    ItemIterator<NamedCollection> begin() const { return {*this, 0}; }
    ItemIterator<NamedCollection> end() const { return {*this, Count()}; }

    bool CopyItemsTo(NamedCollection& target, const QStringList& itemNames, bool overwrite) {
        return CopyItems(target, itemNames, overwrite);
    }

protected:
    using NamedCollectionBase::NamedCollectionBase;

    std::unique_ptr<NamedSettings> MakeItem() const override { return std::make_unique<T>(); }
};

}  // namespace corvana
