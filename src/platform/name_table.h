#pragma once

#include <list>
#include <utility>

#include <QHash>
#include <QString>

namespace corvana {

/// A name as a hash key that ignores case. It does not own its text.
struct CaseBlindName {
    QStringView text;

    bool operator==(const CaseBlindName& other) const {
        return text == other.text || text.compare(other.text, Qt::CaseInsensitive) == 0;
    }

    size_t Hash(size_t seed) const noexcept;
    friend size_t qHash(CaseBlindName name, size_t seed = 0) noexcept { return name.Hash(seed); }
};

/// Values under names that ignore case, in the order of their arrival. Each operation takes constant time, and a
/// value keeps its address until it is removed.
template <typename Value>
class NameTable {
public:
    struct Entry {
        QString name;
        Value value;
    };

    NameTable() = default;
    NameTable(NameTable&&) noexcept = default;
    NameTable& operator=(NameTable&&) noexcept = default;
    NameTable(const NameTable& other) {
        for (const auto& [name, value] : other) {
            Add(name, value);
        }
    }

    const Value* Find(QStringView name) const {
        const auto found = index_.constFind({name});
        return found == index_.cend() ? nullptr : &found.value()->value;
    }
    Value* Find(QStringView name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

    /// Appends an entry unless the name is taken. Gives the value that the name then has.
    Value& Add(QString name, Value value = {}) {
        if (Value* existing = Find(name)) return *existing;
        const auto entry = entries_.insert(entries_.end(), {std::move(name), std::move(value)});
        index_.insert({entry->name}, entry);
        return entry->value;
    }

    void Remove(QStringView name) {
        const auto found = index_.constFind({name});
        if (found == index_.cend()) return;
        const auto entry = found.value();
        index_.erase(found);
        entries_.erase(entry);
    }

    void Reserve(qsizetype count) { index_.reserve(count); }
    qsizetype Count() const { return index_.size(); }
    bool IsEmpty() const { return entries_.empty(); }

    QStringList Names() const {
        QStringList names;
        names.reserve(Count());
        for (const Entry& entry : entries_) {
            names << entry.name;
        }
        return names;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    QHash<CaseBlindName, typename std::list<Entry>::iterator> index_;  ///< Its keys view the names in entries_.
};

}  // namespace corvana
