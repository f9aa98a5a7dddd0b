#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "settings/model/setting_options.h"
#include "settings/model/settings_object.h"

namespace corvana {

/// A stored setting: one declaration that gives its name, family, key and default.
///
///     BoolSetting UseDuplex{this, "UseDuplex", false};
///     LongSetting Threshold{this, "Threshold", 0, {.afterRead = AtMost<255>}};
///
/// `UseDuplex()` gets the value and `UseDuplex.Set(true)` sets it. Both work on memory alone unless the owner's
/// AutoLoad or AutoSave is on. Until it is read or set, a setting holds the empty value of its type.
///
/// Stored text that cannot be read (a number too large, a password that does not unscramble) is not lost: it is saved
/// and copied as it stands until the setting is assigned.
template <typename StoreFamily, typename T = typename StoreFamily::Type>
class Setting final : public Member {
public:
    using Value = T;
    using Stored = typename StoreFamily::Type;
    using Literal = typename StoreFamily::Literal;
    using Options = SettingOptions<T, Stored>;

    /// `key` and a text default are literals; they are not copied.
    Setting(SettingsObject* owner, const char* key, Literal builtIn = {});
    Setting(SettingsObject* owner, const char* key, Literal builtIn, Options options);
    template <std::invocable Computed>
    Setting(SettingsObject* owner, const char* key, Computed builtIn, Options options = {})
        : Setting(owner, key, Literal{}, WithDefault(std::move(options), std::move(builtIn))) {}
    /// A slot of a SlotArray, which enters it in the copy order.
    Setting(SettingsObject* owner, qint16 slot, const char* key, Literal builtIn, std::optional<Options> options);
    ~Setting() override;

    T operator()() const;
    void Set(T value);
    /// Both work on memory alone, whatever the switches say.
    const T& Held() const { return value_; }
    void SetInMemory(T value);

    const char* Key() const { return key_; }
    Rule EffectiveRule() const;
    StoredKey OwnKey() const;
    StoredKey DefaultsKey() const;
    OwnKeys Neighbours() const;
    /// The keys that the setting may have taken over, which stand where the owner was read from.
    OwnKeys OlderNeighbours() const;
    /// What a missing key reads as.
    Stored Default() const;
    T ReadByRule() const;
    void WriteByRule(const T& value) const;

    void Load() override { Read(); }
    void CopyFrom(const Member& source) override;
    bool IsCopied() const override;
    bool IsStored() const override;

private:
    /// The text under the setting's own key when reading failed; nothing if the fault lay elsewhere.
    using UnreadText = std::optional<QString>;

    static Options WithDefault(Options options, std::function<Stored()> computedDefault);

    const Options& Opts() const;
    /// Where to send the user after a failure.
    StoredKey KeyAtFault() const;
    void Read() const;
    void Hold(T value) const;
    T Given() const;
    void KeepUnreadText() const;
    void Write() const;

    SettingsObject& owner_;
    const char* key_;
    std::unique_ptr<const Options> options_;
    mutable std::unique_ptr<const UnreadText> unread_;
    mutable T value_{};
    Literal builtIn_;
    qint16 slot_ = -1;
};

using BoolSetting = Setting<BoolFamily>;
using LongSetting = Setting<LongFamily>;
using DoubleSetting = Setting<DoubleFamily>;
using TextSetting = Setting<TextFamily>;
using PathSetting = Setting<PathFamily>;
using EncryptedSetting = Setting<EncryptedFamily>;
using ArraySetting = Setting<ArrayFamily>;
/// A bool, a QStringList or a QList<qint32> that is stored as a text. It needs a codec; its default is a stored text.
template <typename T>
using CodedSetting = Setting<TextFamily, T>;

/// A fixed number of settings whose keys end in their slot number, and which share the defaults key of slot 0.
///
///     SlotArray<TextSetting, 3> POP3Server{this, "POP3Server", ""};
///
/// `POP3Server(1)` gets a value and `POP3Server.Set(1, "mail")` sets it.
template <typename Slot, qint16 Length>
class SlotArray {
public:
    using Literal = typename Slot::Literal;
    using Options = typename Slot::Options;
    using Value = typename Slot::Value;
    static constexpr qint32 Count = Length;

    SlotArray(SettingsObject* owner, const char* key, Literal builtIn = {})
        : SlotArray(owner, key, builtIn, [](qint32) { return std::nullopt; }) {}
    SlotArray(SettingsObject* owner, const char* key, Literal builtIn, const Options& options)
        : SlotArray(owner, key, builtIn, [&](qint32) { return options; }) {}
    /// `optionsOf` gives each slot options of its own.
    template <std::invocable<qint32> OptionsOf>
    SlotArray(SettingsObject* owner, const char* key, Literal builtIn, OptionsOf optionsOf) {
        std::vector<Member*> members;
        for (qint16 i = 0; i < Length; ++i) {
            members.push_back(&slots_[i].emplace(owner, i, key, builtIn, optionsOf(i)));
        }
        owner->Declarations().AppendSlots(members);
    }

    Value operator()(qint32 index) const { return (*this)[index](); }
    void Set(qint32 index, Value value) { (*this)[index].Set(std::move(value)); }

    Slot& operator[](qint32 index) { return *slots_[Checked(index)]; }
    const Slot& operator[](qint32 index) const { return *slots_[Checked(index)]; }

private:
    static std::size_t Checked(qint32 index) {
        if (index < 0 || index >= Length) throw Errors::SubscriptOutOfRange();
        return static_cast<std::size_t>(index);
    }

    std::array<std::optional<Slot>, Length> slots_;
};

}  // namespace corvana
