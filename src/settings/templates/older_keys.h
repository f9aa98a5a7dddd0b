#pragma once

#include <optional>

#include "settings/model/setting_options.h"

namespace corvana {

/// The keys `base`0, `base`1 and so on, up to the first that is missing.
QStringList NumberedKeys(const char* base, const OwnKeys& keys);
/// Older files have no counts, and may end in slots that were never used: a list ends at the last of those keys that
/// holds a text.
qint32 LegacyCount(const char* base, const OwnKeys& keys);

/// For a setting that older files hold as it is, but under another key.
template <typename Family, typename T = typename Family::Type>
SettingOptions<T, T> FormerlyUnder(const char* olderKey) {
    const auto takeOver = [olderKey](const OwnKeys& keys) {
        return keys[olderKey].Exists() ? std::optional(Family::Read(keys[olderKey])) : std::nullopt;
    };
    return {.olderKeys = {olderKey}, .takeOver = takeOver};
}

/// Older files give the valid hits of a mark group as a least and a greatest count, in two keys.
struct OlderHitLimits {
    const char* minKey;
    const char* maxKey;

    /// The hit list that says the same, such as "2" or "1-3". Without the minimum there is none.
    std::optional<QString> HitList(const OwnKeys& keys) const;
    /// The keys that HitList takes over.
    QStringList Keys(const OwnKeys& keys) const;
};

}  // namespace corvana
