/*
 * Steps through a collection by index and calls its At on each dereference, so an item is fetched
 * when the loop reaches it. The iterator keeps a plain pointer, and the collection must outlive
 * it.
 */
#pragma once

#include <cstddef>

#include <QtGlobal>

namespace corvana {

/// Walks a collection by position, for `for (Item& item : collection)`.
template <typename Collection>
class ItemIterator {
public:
    using difference_type = std::ptrdiff_t;
    using value_type = typename Collection::ItemType;

    ItemIterator() = default;
    ItemIterator(const Collection& collection, qint32 position) : collection_(&collection), position_(position) {}

    value_type& operator*() const { return collection_->At(position_); }
    ItemIterator& operator++() {
        ++position_;
        return *this;
    }
    ItemIterator operator++(int) { return {*collection_, position_++}; }
    // Compares collection and position; a range-for takes its end once, so items added during the
    // loop are not visited.
    bool operator==(const ItemIterator&) const = default;

private:
    const Collection* collection_ = nullptr;
    qint32 position_ = 0;
};

}  // namespace corvana
