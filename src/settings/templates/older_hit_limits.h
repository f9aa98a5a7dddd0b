#pragma once

#include <optional>

#include "settings/model/setting_options.h"

namespace corvana {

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
