#pragma once

#include <optional>
#include <vector>

#include <QStringList>

namespace corvana {

/// The keys and values of one section, in order. Keys ignore case, and each operation takes constant time on average.
///
/// A settings file has keys by the hundred thousand, so an entry is no object of its own but a range of one shared
/// text, which begins as the section's lines and grows with every save.
class ProfileEntries {
public:
    /// Good until the next change.
    struct Entry {
        QStringView key;
        QStringView value;
    };

    ProfileEntries() = default;
    /// The entries among the lines of a section. Of a key that occurs twice, the first counts.
    explicit ProfileEntries(QString lines);

    bool Contains(QStringView key) const { return FindSlot(key) != nullptr; }
    std::optional<QString> Find(QStringView key) const;
    std::vector<Entry> Entries() const;
    QStringList Keys() const;

    /// Makes this the last entry, under this spelling, in place of any earlier one of the key.
    void Put(const QString& key, const QString& value);
    void Remove(QStringView key);

private:
    /// Where "key=value" lies in the text.
    struct Slot {
        qsizetype begin;
        qsizetype equals;
        qsizetype end;
        bool live = true;
    };

    Entry EntryOf(const Slot& slot) const;
    /// The bucket that holds the key's latest slot, live or not, or else the empty one where it belongs.
    size_t BucketOf(QStringView key) const;
    const Slot* FindSlot(QStringView key) const;
    void Retire(size_t bucket);
    void Append(QStringView key, QStringView value);
    void Reserve(size_t slotCount);
    void Compact();

    QString text_;
    qsizetype retiredText_ = 0;
    std::vector<Slot> slots_;
    std::vector<quint32> buckets_;  ///< Open addressing, at most half full: a slot's index plus one, or 0.
};

}  // namespace corvana
