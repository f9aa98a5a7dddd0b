/*
 * Builds the list of members that the copier walks, with plain pointers in order of declaration.
 * CopyStep enters itself there and can claim the members that follow it.
 */
#include "settings/model/member.h"

#include <algorithm>
#include <utility>

#include "settings/model/settings_object.h"

namespace corvana {

CopyStep::CopyStep(SettingsObject* owner, Action action) : owner_(*owner), action_(std::move(action)) {
    owner->Declarations().Append(this);
}

// Call it after the last member to be enclosed and before the next is declared: a step at index 3
// of 8 members encloses 8 - 3 - 1 = 4.
void CopyStep::EncloseLaterMembers() {
    const std::vector<Member*>& members = owner_.Declarations().Members();
    enclosedCount_ = static_cast<std::size_t>(members.end() - std::ranges::find(members, this) - 1);
}

std::span<Member* const> CopyStep::Enclosed() const {
    return {std::ranges::find(owner_.Declarations().Members(), this) + 1, enclosedCount_};
}

// A single member ends a run of arrays, so a later array starts a new run even if its length is
// the same.
void CopyOrder::Append(Member* member) {
    members_.push_back(member);
    trailingArrays_ = 0;
}

// Interleaves an array with the run before it: after a0 a1, adding b0 b1 has stride 1 and starts
// two from the end, giving a0 b0 a1 b1; c0 c1 then has stride 2 and gives a0 b0 c0 a1 b1 c1. The
// position is renewed from insert, which may move the vector's storage.
void CopyOrder::AppendSlots(const std::vector<Member*>& array) {
    if (std::exchange(trailingArrayLength_, array.size()) != array.size()) trailingArrays_ = 0;

    const auto stride = static_cast<std::ptrdiff_t>(trailingArrays_++);
    auto position = members_.end() - stride * std::ssize(array);
    for (Member* slot : array) {
        position = members_.insert(position + stride, slot) + 1;
    }
}

}  // namespace corvana
