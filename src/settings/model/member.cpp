#include "settings/model/member.h"

#include <utility>

#include "settings/model/settings_object.h"

namespace corvana {

CopyStep::CopyStep(SettingsObject* owner, Action action) : owner_(*owner), action_(std::move(action)) {
    owner->Declarations().Append(this);
}

void CopyOrder::Append(Member* member) {
    members_.push_back(member);
    trailingArrays_ = 0;
}

void CopyOrder::AppendSlots(const std::vector<Member*>& array) {
    if (std::exchange(trailingArrayLength_, array.size()) != array.size()) trailingArrays_ = 0;

    const auto stride = static_cast<std::ptrdiff_t>(trailingArrays_++);
    auto position = members_.end() - stride * std::ssize(array);
    for (Member* slot : array) {
        position = members_.insert(position + stride, slot) + 1;
    }
}

}  // namespace corvana
