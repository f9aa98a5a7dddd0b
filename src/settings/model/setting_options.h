#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "settings/model/families.h"
#include "settings/model/hook.h"

namespace corvana {

/// Where a setting's default comes from, and when its key is written.
enum Rule {
    /// The class's defaults section gives the default, and only a value that differs from it is written.
    /// In a class without such a section this is the same as OwnSectionOnly.
    OverDefaults,
    /// The declared default holds, and the key is always written.
    OwnSectionOnly,
    /// The declared default holds, and only a value that differs from it is written.
    OverDeclaredDefault,
    /// Copied, but never read or written.
    NotStored,
};

/// Turns a value into the form in which it is stored and compared with its default, and back.
template <typename T, typename Stored = QString>
struct Codec {
    Hook<Stored(const T&)> encode{};
    Hook<T(const Stored&)> decode{};
};

/// The keys of one object, as a take-over sees them: in its section, and with its index after them.
struct OwnKeys {
    SettingsStore_Class& store;
    QString section;
    QString suffix;

    StoredKey operator[](const QString& base) const { return {store, section, base + suffix}; }
};

/// How a setting departs from the plain rule of its class.
template <typename T, typename Stored>
struct SettingOptions {
    Rule rule = OverDefaults;
    /// The whole key in the defaults section, where it is not the key of the object or slot numbered 0.
    const char* defaultsKey = nullptr;
    /// Whether reading adds a missing key to the defaults section.
    bool createsDefault = true;
    /// For a Long: the defaults section holds it as a text. A fraction there is rounded; no number is an error.
    bool defaultIsText = false;
    /// With `defaultIsText`: a text that is no number gives the declared default in place of the error.
    bool forgivesDefault = false;
    /// Slot 0 and the defaults key carry no number.
    bool bareFirstSlot = false;
    /// Asked at each access, in place of the owner's section.
    Hook<QString()> section{};
    /// Asked at each access, in place of the declared literal.
    Hook<Stored()> computedDefault{};
    Codec<T, Stored> codec{};

    /// Keys that this setting has replaced. They go when it is written, not before, so nothing is lost in between.
    QStringList olderKeys{};
    /// The same for keys that are left alone for as long as the setting's own key is there to overrule them.
    Hook<QStringList(const OwnKeys&)> overruledKeys{};
    /// Asked when the setting's own key is missing; a value from it goes before the default.
    Hook<std::optional<T>(const OwnKeys&)> takeOver{};

    /// Changes a value that came from the store.
    Hook<T(const T&)> afterRead{};
    /// Changes any value before it is held, whether read or assigned.
    Hook<T(const T&)> onSet{};
    /// Runs once a value is held, whether read or assigned.
    Hook<void()> afterSet{};
    /// Changes the held value on its way out, to a caller or to the copier.
    Hook<T(const T&)> onGet{};

    /// Replace the rule for what no option above covers; they may call ReadByRule and WriteByRule.
    Hook<T()> read{};
    Hook<void(const T&)> write{};
    /// Where text that cannot be read is taken from and put back, if that is not simply the setting's own key.
    Hook<std::optional<QString>()> readText{};
    Hook<void(const std::optional<QString>&)> writeText{};

    /// Asked of the source at each load, save and copy.
    Hook<bool()> copyIf{};
};

/// For `copyIf`: stored, but left alone by the copier.
inline bool Never() {
    return false;
}

template <qint32 Limit>
qint32 AtMost(qint32 value) {
    return std::min(value, Limit);
}

/// Stores each line break (CR LF, or either alone) as `token`, which reads back as CR LF.
Codec<QString> LineBreaksAs(const char* token);

/// For `section`: always this one.
std::function<QString()> InSection(const char* name);

}  // namespace corvana
