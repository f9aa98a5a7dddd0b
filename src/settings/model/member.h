#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QtGlobal>

namespace corvana {

class SettingsObject;

/// One step of a settings object's copier. Members enter their owner's copy order as they are declared.
class Member {
public:
    Member() = default;
    virtual ~Member() = default;
    Q_DISABLE_COPY_MOVE(Member)

    /// The step of a load.
    virtual void Load() = 0;
    /// The step of a save or a copy. `source` is the same member of the source object, in a save this very one.
    virtual void CopyFrom(const Member& source) = 0;

    virtual bool IsCopied() const { return true; }
    /// Whether the store holds a key of this member's own.
    virtual bool IsStored() const { return false; }
    /// How many of the members after this one the copier leaves to it.
    virtual std::size_t EnclosedCount() const { return 0; }
};

/// Work that belongs at a certain place in the copy order. It runs on the target and is given the source.
class CopyStep final : public Member {
public:
    using Action = std::function<void(SettingsObject& source)>;

    CopyStep(SettingsObject* owner, Action action);

    void Load() override { action_(owner_); }
    void CopyFrom(const Member& source) override { action_(static_cast<const CopyStep&>(source).owner_); }

    /// Makes the members declared since this step the action's business: the copier passes over them.
    void EncloseLaterMembers();
    std::size_t EnclosedCount() const override { return enclosedCount_; }
    std::span<Member* const> Enclosed() const;

private:
    SettingsObject& owner_;
    Action action_;
    std::size_t enclosedCount_ = 0;
};

/// A class's members in copy order.
class CopyOrder {
public:
    void Append(Member* member);
    /// Neighbouring arrays of one length describe the same few things, so they are copied slot by slot.
    void AppendSlots(const std::vector<Member*>& array);

    const std::vector<Member*>& Members() const { return members_; }

private:
    std::vector<Member*> members_;
    std::size_t trailingArrays_ = 0;
    std::size_t trailingArrayLength_ = 0;
};

}  // namespace corvana
