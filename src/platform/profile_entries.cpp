/*
 * Keeps one section's entries as ranges of a single string, found through a hash table of slot
 * numbers. A change appends text and a new slot and marks the old slot dead, so the order of the
 * slots is the order of the entries. Put makes room through Compact before it appends, because a
 * lookup needs an empty bucket to stop at.
 */
#include "platform/profile_entries.h"

#include <bit>
#include <utility>

#include "platform/name_table.h"
#include "platform/profile_syntax.h"

namespace corvana {

ProfileEntries::ProfileEntries(QString lines) : text_(std::move(lines)) {
    // A line holds at most one entry, so three line feeds call for 4 slots and 8 buckets, which
    // keeps the table at most half full.
    Reserve(text_.count(u'\n') + 1);
    for (QStringView rest = text_; !rest.isEmpty();) {
        const qsizetype begin = text_.size() - rest.size();
        const ProfileLine line = ProfileLine::TakeFrom(rest);
        if (!line.IsEntry()) continue;
        if (quint32& bucket = buckets_[BucketOf(line.Key())]; bucket == 0) {
            // The line "a=1" at offset 10 is stored as 10, 11 and 13; its line end stays outside
            // the range.
            slots_.push_back({begin, begin + line.Key().size(), begin + line.Content().size()});
            bucket = slots_.size();
        }
    }
}

std::optional<QString> ProfileEntries::Find(QStringView key) const {
    const Slot* slot = FindSlot(key);
    return slot ? std::optional(EntryOf(*slot).value.toString()) : std::nullopt;
}

std::vector<ProfileEntries::Entry> ProfileEntries::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        if (slot.live) entries.push_back(EntryOf(slot));
    }
    return entries;
}

QStringList ProfileEntries::Keys() const {
    QStringList keys;
    for (const Entry& entry : Entries()) {
        keys << entry.key.toString();
    }
    return keys;
}

void ProfileEntries::Put(const QString& key, const QString& value) {
    // A new object has no buckets, and 0 >= 0 sends it through Compact, which gives it 8.
    if (2 * slots_.size() >= buckets_.size() || 2 * retiredText_ > text_.size()) Compact();
    Append(key, value);
}

void ProfileEntries::Remove(QStringView key) {
    if (!buckets_.empty()) Retire(BucketOf(key));
}

ProfileEntries::Entry ProfileEntries::EntryOf(const Slot& slot) const {
    const QChar* text = text_.constData();
    return {{text + slot.begin, text + slot.equals}, {text + slot.equals + 1, text + slot.end}};
}

size_t ProfileEntries::BucketOf(QStringView key) const {
    const CaseBlindName name{key};
    const size_t mask = buckets_.size() - 1;
    size_t bucket = qHash(name) & mask;
    // Retired slots still match, which keeps probe chains whole and lets a returning key reuse its
    // bucket.
    while (buckets_[bucket] != 0 && CaseBlindName{EntryOf(slots_[buckets_[bucket] - 1]).key} != name) {
        bucket = (bucket + 1) & mask;
    }
    return bucket;
}

const ProfileEntries::Slot* ProfileEntries::FindSlot(QStringView key) const {
    const quint32 number = buckets_.empty() ? 0 : buckets_[BucketOf(key)];
    return number != 0 && slots_[number - 1].live ? &slots_[number - 1] : nullptr;
}

void ProfileEntries::Retire(size_t bucket) {
    if (buckets_[bucket] == 0) return;
    Slot& slot = slots_[buckets_[bucket] - 1];
    // Removing a key twice must not count its text twice.
    if (std::exchange(slot.live, false)) retiredText_ += slot.end - slot.begin;
}

void ProfileEntries::Append(QStringView key, QStringView value) {
    const size_t bucket = BucketOf(key);
    const qsizetype begin = text_.size();
    text_.append(key).append(u'=').append(value);
    slots_.push_back({begin, begin + key.size(), text_.size()});
    // Until the next line the bucket still names the old slot, so the order matters.
    Retire(bucket);
    buckets_[bucket] = slots_.size();
}

void ProfileEntries::Reserve(size_t slotCount) {
    slots_.reserve(slotCount);
    buckets_.resize(std::bit_ceil(2 * slotCount));
}

void ProfileEntries::Compact() {
    // These views point into the old text, which must stay untouched until all are copied.
    const std::vector<Entry> entries = Entries();
    ProfileEntries compacted;
    compacted.Reserve(2 * entries.size() + 4);
    compacted.text_.reserve(text_.size() - retiredText_);
    for (const Entry& entry : entries) {
        compacted.Append(entry.key, entry.value);
    }
    *this = std::move(compacted);
}

}  // namespace corvana
