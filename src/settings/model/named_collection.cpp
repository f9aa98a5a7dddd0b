/*
 * Keeps a list of named items whose objects are made on first use, and loads, saves, adds, copies
 * and reorders them. Entries own the items and give their order, while a hash by case-folded name
 * points to the same entries, so a change to one must be matched in the other. Look-ups end in
 * ItemOf, which makes a missing object. AddNew and CopyItems note the listed names first and call
 * RestoreNames on failure, so that the list in memory regains its former names and order.
 */
#include "settings/model/named_collection.h"

#include <algorithm>
#include <utility>

#include <QSet>

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "platform/file_system.h"
#include "settings/model/families.h"
#include "settings/model/one_write.h"

namespace corvana {
namespace {

/// The same folding as that of section names, so that two listed items never share a section.
QString KeyOf(const QString& name) {
    return name.toCaseFolded();
}

// Trims before removing empties, so that a name of mere blanks goes too: "A; ;B " gives A and B.
QStringList TrimmedNames(const QStringList& names) {
    return Array_Code::RemoveEmptyItems(Array_Code::TrimArray(names), true);
}

// Two separate store objects may still stand for one file, hence the second test.
bool ShareAFile(const SettingsStore_Class& first, const SettingsStore_Class& second) {
    return &first == &second || FileSystem::IsSameFile(first.FileName(), second.FileName());
}

}  // namespace

bool IsDefaultItemName(const QString& name) {
    return KeyOf(name) == KeyOf(DefaultItemName);
}

bool NamedCollectionBase::Load(bool addMissingDefault) {
    Debug_Code::DebugMessage(kind_.loadingLine, LogLevel::Information);
    ListStoredNames();
    if (!addMissingDefault || Contains(DefaultItemName)) return true;

    // Joins the list only after a successful load, and is not written to the file here.
    std::unique_ptr<NamedSettings> item = NewItem(DefaultItemName);
    if (!item->Load()) return false;
    Add(std::move(item));
    return true;
}

QStringList NamedCollectionBase::StoredNames(const QString& fallback) const {
    return TrimmedNames(TextFamily::Read({Store(), SectionName(), kind_.namesKey}, fallback).split(';'));
}

void NamedCollectionBase::ListStoredNames(const QString& fallback) {
    Clear();
    for (const QString& name : StoredNames(fallback)) {
        // The first spelling wins: "Scan;scan" lists Scan alone, where a second List would throw.
        if (!Contains(name)) List(name);
    }
}

bool NamedCollectionBase::CompleteLoad() {
    bool complete = true;
    for (qint32 position = 0; position < Count(); ++position) {
        NamedSettings& item = ItemAt(position);
        if (QString name = item.Name(); !item.isLoaded()) Raise(loading_, name);
        // `&=` does not short-circuit, so the items after a failed one are still loaded.
        complete &= item.EnsureLoaded();
    }
    return complete;
}

bool NamedCollectionBase::Save(bool saveItems) {
    Debug_Code::DebugMessage(kind_.savingLine, LogLevel::Information);
    if (saveItems) Debug_Code::DebugMessage(kind_.savingItemsLine, LogLevel::Information);

    const auto save = [&] {
        bool saved = true;
        // By position, because saving an item may add another.
        for (qint32 position = 0; saveItems && position < Count(); ++position) {
            // An entry whose object was never made has nothing to save and is not made for this.
            if (NamedSettings* item = entries_[position]->item.get()) saved &= item->Save();
        }
        // Comes after the items, so that one added while they were being saved is listed as well.
        TextFamily::Save({Store(), SectionName(), kind_.namesKey}, names().join(';'));
        return saved;
    };
    return AttemptQuietly([&] { return InOneWrite(*this, save); });
}

bool NamedCollectionBase::AddNew(const QString& name, const QString& copyFromName) {
    const QStringList before = ListedNames();
    if (Contains(name) || !AttemptQuietly([&] { return AcceptsNewName(name); })) return false;

    NamedSettings* source = Find(copyFromName);
    // A source that is named but unknown or unreadable is refused before the list changes.
    if (!copyFromName.isEmpty() && !(source && source->EnsureLoaded())) return false;

    const auto addAndSave = [&] {
        if (!source) {
            List(name);
        } else if (!AddCopy(name, *source)) {
            return false;
        }
        AfterAddNew();
        return Save(false);
    };
    const bool added = AttemptQuietly([&] { return AllOrNothing(*this, addAndSave); });
    // Passing the new name as touched discards its object, which may be half copied.
    if (!added) RestoreNames(before, {name});
    return added;
}

bool NamedCollectionBase::AcceptsNewName(const QString& name) const {
    // A semicolon separates names in the list, a bracket closes a section heading and a line break
    // ends the line: "A;B" would be read back as two items. The empty name fails the comparison
    // below, since trimming leaves no names at all.
    const auto breaksTheFile = [](QChar c) { return c.isNull() || QStringView(u";]\r\n").contains(c); };
    // Names are trimmed when they are read back, and would then no longer find their sections.
    return TrimmedNames({name}) == QStringList{name} && std::ranges::none_of(name, breaksTheFile);
}

// The name is listed before the copy is made, so after a failure the caller has to take it out
// again.
bool NamedCollectionBase::AddCopy(const QString& name, NamedSettings& source) {
    return source.CopyTo(ItemOf(List(name)));
}

bool NamedCollectionBase::TakeCopy(const QString& name, NamedSettings& source) {
    if (kind_.overwritesInPlace && Contains(name)) return source.CopyTo(*Find(name));
    // Does nothing for a name that is not listed, so new and replaced items share this path.
    Remove(name, true);
    return AddCopy(name, source);
}

QStringList NamedCollectionBase::ListedNames() const {
    QStringList names;
    for (const auto& entry : entries_) {
        names << entry->listedName;
    }
    return names;
}

// Say A, B, C were listed and a copy has replaced B, giving A, C, B. B is unlisted with its
// changed object, listed again without one, and Reorder brings back A, B, C while dropping names
// that were not there before. An empty `before` needs Clear, because Reorder ignores an empty
// list.
void NamedCollectionBase::RestoreNames(const QStringList& before, const QStringList& touched) {
    if (before.isEmpty()) return Clear();

    for (const QString& name : touched) {
        Unlist(name);
    }
    for (const QString& name : before) {
        if (!Contains(name)) List(name);
    }
    Reorder(before);
}

void NamedCollectionBase::Remove(const QString& name, bool purge) {
    // The local entry keeps the item alive for Purge after it has left the list.
    const std::unique_ptr<Entry> entry = Unlist(name);
    if (!entry || !purge) return;

    InOneWrite(*this, [&] {
        Purge(ItemOf(*entry));
        // For the default item the names key is not rewritten.
        return IsDefaultItemName(name) || Save(false);
    });
}

void NamedCollectionBase::Purge(NamedSettings& item) {
    if (!IsDefaultItemName(item.Name())) item.Delete();
}

void NamedCollectionBase::Clear() {
    // The hash goes first because it holds plain pointers to the entries.
    byKey_.clear();
    entries_.clear();
}

bool NamedCollectionBase::Contains(const QString& name) const {
    return byKey_.contains(KeyOf(name));
}

// Prefers the item's own name, so a renamed item is saved under its new name although it is still
// found by the old one.
QStringList NamedCollectionBase::names() const {
    QStringList names;
    for (const auto& entry : entries_) {
        names << (entry->item ? entry->item->Name() : entry->listedName);
    }
    return names;
}

// Reaches the objects that exist; those made later get the store through NewItem.
void NamedCollectionBase::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    for (const auto& entry : entries_) {
        if (entry->item) entry->item->SetSettingsStore(store);
    }
    SettingsNode::SetSettingsStore(std::move(store));
}

std::unique_ptr<NamedSettings> NamedCollectionBase::NewItem(const QString& name) const {
    std::unique_ptr<NamedSettings> item = MakeItem();
    item->SetName(name);
    // Items are made on demand, also by a look-up, and each needs its way back to the list.
    const_cast<NamedCollectionBase*>(this)->InheritSettings(*item);
    return item;
}

void NamedCollectionBase::Add(std::unique_ptr<NamedSettings> item) {
    InheritSettings(Required(item));
    Entry& entry = List(item->Name());
    entry.item = std::move(item);
}

void NamedCollectionBase::Replace(const QString& name, std::unique_ptr<NamedSettings> item) {
    Entry* entry = byKey_.value(KeyOf(name));
    if (!entry) return Add(std::move(item));

    const QString key = KeyOf(Required(item).Name());
    // With no entry under the new name, value returns `entry` itself and the test passes. It
    // throws when another entry has that name, as when A is to be replaced by an item called B
    // while B is listed, and it does so before anything is changed.
    if (byKey_.value(key, entry) != entry) throw Errors::DuplicateKey();
    InheritSettings(*item);
    byKey_.remove(KeyOf(name));
    byKey_.insert(key, entry);
    entry->listedName = item->Name();
    entry->item = std::move(item);
}

// Makes the object if need be but does not load it; callers that need its values call
// EnsureLoaded.
NamedSettings* NamedCollectionBase::Find(const QString& name) const {
    Entry* entry = byKey_.value(KeyOf(name));
    return entry ? &ItemOf(*entry) : nullptr;
}

NamedSettings& NamedCollectionBase::ItemAt(qint32 position) const {
    if (position < 0 || position >= Count()) throw Errors::SubscriptOutOfRange();
    return ItemOf(*entries_[position]);
}

NamedSettings& NamedCollectionBase::ItemOf(Entry& entry) const {
    if (!entry.item) entry.item = NewItem(entry.listedName);
    return *entry.item;
}

NamedCollectionBase::Entry& NamedCollectionBase::List(const QString& name) {
    if (Contains(name)) throw Errors::DuplicateKey();
    // Entries live on the heap, so the pointers in the hash survive growth of the vector.
    Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(Entry{name, nullptr}));
    byKey_.insert(KeyOf(name), &entry);
    return entry;
}

std::unique_ptr<NamedCollectionBase::Entry> NamedCollectionBase::Unlist(const QString& name) {
    // For an unknown name take gives null, which matches no entry.
    const auto found = std::ranges::find(entries_, byKey_.take(KeyOf(name)), &std::unique_ptr<Entry>::get);
    if (found == entries_.end()) return nullptr;
    std::unique_ptr<Entry> entry = std::move(*found);
    entries_.erase(found);
    return entry;
}

bool NamedCollectionBase::Reorder(const QStringList& orderedNames) {
    QSet<QString> keys;
    for (const QString& name : orderedNames) {
        if (Contains(name)) keys << KeyOf(name);
    }
    // Unknown and repeated names both leave fewer keys than names: {"A", "a"} gives one key for
    // two names. This must be settled before the loop below moves entries out of the old list.
    if (keys.isEmpty() || keys.size() != orderedNames.size()) return false;

    std::vector<std::unique_ptr<Entry>> ordered;
    QHash<QString, Entry*> byKey;
    for (const QString& name : orderedNames) {
        // The entries get new addresses, so the hash is rebuilt; the items they own stay where
        // they are.
        ordered.push_back(std::make_unique<Entry>(std::move(*byKey_.value(KeyOf(name)))));
        byKey.insert(KeyOf(name), ordered.back().get());
    }
    entries_ = std::move(ordered);
    byKey_ = std::move(byKey);
    return true;
}

bool NamedCollectionBase::CopyItems(NamedCollectionBase& target, const QStringList& itemNames, bool overwrite) {
    const auto canBeCopied = [&](const QString& name) { return Contains(name) && Find(name)->EnsureLoaded(); };
    const QStringList wanted = TrimmedNames(itemNames);
    if (ShareAFile(Store(), target.Store()) && SectionName() == target.SectionName()) return false;
    // Loads the whole selection first, so that an unreadable item stops the copy before the target
    // is touched.
    if (!std::ranges::all_of(wanted, canBeCopied)) return false;

    QStringList touched;
    const QStringList before = target.ListedNames();
    const auto copyAll = [&] {
        for (QString name : wanted) {
            Raise(copying_, name);
            Raise(target.transfering_, name);
            // Tested again because a handler may have changed the name.
            if (!canBeCopied(name)) return false;

            if (overwrite || !target.Contains(name)) {
                if (!target.Contains(name) && !target.AcceptsNewName(name)) return false;
                // Noted before the copy, so that a failure halfway through it is undone too.
                touched << name;
                if (!target.TakeCopy(name, *Find(name))) return false;
            }
            Raise(copied_, name);
            Raise(target.transfered_, name);
        }
        return target.Save(false);
    };
    const bool copied = AttemptQuietly([&] { return AllOrNothing(target, copyAll); });
    if (!copied) target.RestoreNames(before, touched);
    return copied;
}

bool NamedCollectionBase::ExportItems(NamedCollectionBase& emptyList, const QString& filePath,
                                      const QStringList& itemNames, bool overwrite) {
    const auto store = std::make_shared<SettingsStore_Class>();
    store->SetFileName(filePath);
    // The names already in the file are not read into the list, so the names written at the end
    // are those of the copied items.
    emptyList.SetSettingsStore(store);
    return CopyItems(emptyList, itemNames, overwrite);
}

void NamedCollectionBase::Raise(const NameEvent& event, QString& name) {
    // Calling an empty std::function would throw, and an owner need not set a handler.
    if (event) event(name);
}

}  // namespace corvana
