#include "settings/model/setting.h"

#include <type_traits>

#include "foundation/attempt.h"
#include "foundation/number_text.h"
#include "foundation/scrambler.h"
#include "foundation/settings_store.h"

namespace corvana {
namespace {

bool FailsToUnscramble(const StoredKey& at) {
    const QString scrambled = TextFamily::Read(at);
    return !scrambled.isEmpty() && !TryDecryptString(scrambled);
}

}  // namespace

template <typename F, typename T>
Setting<F, T>::Setting(SettingsObject* owner, const char* key, Literal builtIn)
    : owner_(*owner), key_(key), builtIn_(builtIn) {
    owner->Declarations().Append(this);
}

template <typename F, typename T>
Setting<F, T>::Setting(SettingsObject* owner, const char* key, Literal builtIn, Options options)
    : Setting(owner, key, builtIn) {
    options_ = std::make_unique<Options>(std::move(options));
}

template <typename F, typename T>
Setting<F, T>::Setting(SettingsObject* owner, qint16 slot, const char* key, Literal builtIn,
                       std::optional<Options> options)
    : owner_(*owner), key_(key), builtIn_(builtIn), slot_(slot) {
    if (options) options_ = std::make_unique<Options>(std::move(*options));
}

template <typename F, typename T>
Setting<F, T>::~Setting() = default;

template <typename F, typename T>
auto Setting<F, T>::WithDefault(Options options, std::function<Stored()> computedDefault) -> Options {
    options.computedDefault = std::move(computedDefault);
    return options;
}

template <typename F, typename T>
auto Setting<F, T>::Opts() const -> const Options& {
    static const Options plain;
    return options_ ? *options_ : plain;
}

template <typename F, typename T>
Rule Setting<F, T>::EffectiveRule() const {
    const Rule rule = Opts().rule;
    return rule == OverDefaults && !owner_.Kind().defaultsSection ? OwnSectionOnly : rule;
}

template <typename F, typename T>
OwnKeys Setting<F, T>::Neighbours() const {
    return {owner_.Store(), Opts().section ? Opts().section() : owner_.SectionName(), owner_.KeySuffix()};
}

template <typename F, typename T>
OwnKeys Setting<F, T>::OlderNeighbours() const {
    return {owner_.Store(), Opts().section ? Opts().section() : owner_.LoadedSectionName(), owner_.KeySuffix()};
}

template <typename F, typename T>
StoredKey Setting<F, T>::OwnKey() const {
    const bool numbered = slot_ > 0 || (slot_ == 0 && !Opts().bareFirstSlot);
    return Neighbours()[numbered ? key_ + QString::number(slot_) : key_];
}

template <typename F, typename T>
StoredKey Setting<F, T>::DefaultsKey() const {
    StoredKey at{owner_.Store(), owner_.Kind().defaultsSection, Opts().defaultsKey ? Opts().defaultsKey : key_};
    const bool numbered = (slot_ >= 0 && !Opts().bareFirstSlot) || !owner_.KeySuffix().isEmpty();
    if (numbered && !Opts().defaultsKey) at.key += '0';
    return at;
}

template <typename F, typename T>
StoredKey Setting<F, T>::KeyAtFault() const {
    const bool hasStoredDefault = EffectiveRule() == OverDefaults && DefaultsKey().Exists();
    return hasStoredDefault && !AttemptQuietly([this] { Default(); }) ? DefaultsKey() : OwnKey();
}

template <typename F, typename T>
auto Setting<F, T>::Default() const -> Stored {
    const Stored builtIn = Opts().computedDefault ? Opts().computedDefault() : static_cast<Stored>(builtIn_);
    if (EffectiveRule() != OverDefaults) return builtIn;

    if constexpr (std::is_same_v<F, LongFamily>) {
        if (Opts().defaultIsText) {
            const QString text = TextFamily::Read(DefaultsKey(), QString::number(builtIn), Opts().createsDefault);
            return Opts().forgivesDefault && !NumberText::IsNumber(text) ? builtIn : NumberText::ToLong(text);
        }
    }
    return F::Read(DefaultsKey(), builtIn, Opts().createsDefault);
}

template <typename F, typename T>
T Setting<F, T>::ReadByRule() const {
    const StoredKey own = OwnKey();
    if (Opts().takeOver && !own.Exists()) {
        if (std::optional<T> older = Opts().takeOver(Neighbours())) return std::move(*older);
    }

    Stored stored = F::Read(own, Default());
    if constexpr (std::is_same_v<T, Stored>) {
        if (!Opts().codec.decode) return stored;
    }
    return Opts().codec.decode(stored);
}

template <typename F, typename T>
void Setting<F, T>::WriteByRule(const T& value) const {
    const Stored stored = [&] {
        if constexpr (std::is_same_v<T, Stored>) {
            if (!Opts().codec.encode) return value;
        }
        return Opts().codec.encode(value);
    }();

    const OwnKeys olderPlace = OlderNeighbours();
    const StoredKey ownAmongOlder{olderPlace.store, olderPlace.section, OwnKey().key};
    const bool wasOverruling = Opts().overruledKeys && ownAmongOlder.Exists();
    if (EffectiveRule() == OwnSectionOnly) {
        F::Save(OwnKey(), stored);
    } else {
        F::SaveChanged(OwnKey(), Default(), stored);
    }

    QStringList olderKeys = Opts().olderKeys;
    if (Opts().overruledKeys && !(wasOverruling && ownAmongOlder.Exists()))
        olderKeys += Opts().overruledKeys(olderPlace);
    for (const QString& older : olderKeys) {
        olderPlace[older].Remove();
    }
}

template <typename F, typename T>
T Setting<F, T>::operator()() const {
    if (owner_.AutoLoad()) Read();
    return Given();
}

template <typename F, typename T>
void Setting<F, T>::Set(T value) {
    SetInMemory(std::move(value));
    if (owner_.AutoSave()) Write();
}

template <typename F, typename T>
void Setting<F, T>::SetInMemory(T value) {
    Hold(std::move(value));
    unread_.reset();
}

template <typename F, typename T>
void Setting<F, T>::CopyFrom(const Member& source) {
    const auto& from = static_cast<const Setting&>(source);
    Hold(from.Given());
    unread_ = from.unread_ ? std::make_unique<UnreadText>(*from.unread_) : nullptr;
    Write();
}

template <typename F, typename T>
bool Setting<F, T>::IsCopied() const {
    return !Opts().copyIf || Opts().copyIf();
}

template <typename F, typename T>
bool Setting<F, T>::IsStored() const {
    return Opts().rule != NotStored && OwnKey().Exists();
}

template <typename F, typename T>
void Setting<F, T>::Hold(T value) const {
    value_ = Opts().onSet ? Opts().onSet(value) : std::move(value);
    if (Opts().afterSet) Opts().afterSet();
}

template <typename F, typename T>
T Setting<F, T>::Given() const {
    return Opts().onGet ? Opts().onGet(value_) : value_;
}

template <typename F, typename T>
void Setting<F, T>::Read() const {
    if (Opts().rule == NotStored) return;

    unread_.reset();
    try {
        value_ = Opts().read ? Opts().read() : ReadByRule();
        Hold(Opts().afterRead ? Opts().afterRead(value_) : value_);
    } catch (const Error& error) {
        KeepUnreadText();
        throw KeyAtFault().Locate(error);
    }
    if constexpr (std::is_same_v<F, EncryptedFamily>) {
        if (value_.isEmpty() && FailsToUnscramble(OwnKey())) KeepUnreadText();
    }
}

template <typename F, typename T>
void Setting<F, T>::KeepUnreadText() const {
    unread_ = std::make_unique<UnreadText>(Opts().readText ? Opts().readText() : OwnKey().Text());
}

template <typename F, typename T>
void Setting<F, T>::Write() const {
    if (Opts().rule == NotStored) return;

    try {
        if (!unread_) {
            Opts().write ? Opts().write(value_) : WriteByRule(value_);
        } else if (Opts().writeText) {
            Opts().writeText(*unread_);
        } else {
            *unread_ ? OwnKey().SaveText(**unread_) : OwnKey().Remove();
        }
    } catch (const Error& error) {
        throw KeyAtFault().Locate(error);
    }
}

template class Setting<BoolFamily>;
template class Setting<LongFamily>;
template class Setting<DoubleFamily>;
template class Setting<TextFamily>;
template class Setting<PathFamily>;
template class Setting<EncryptedFamily>;
template class Setting<ArrayFamily>;
template class Setting<TextFamily, bool>;
template class Setting<TextFamily, QStringList>;
template class Setting<TextFamily, QList<qint32>>;

}  // namespace corvana
