#include "settings/templates/older_hit_limits.h"

namespace corvana {

std::optional<QString> OlderHitLimits::HitList(const OwnKeys& keys) const {
    if (!keys[minKey].Exists()) return std::nullopt;
    const qint32 min = LongFamily::Read(keys[minKey], 1);
    const qint32 max = LongFamily::Read(keys[maxKey], 1);
    return min == max ? QString::number(min) : QString("%1-%2").arg(min).arg(max);
}

QStringList OlderHitLimits::Keys(const OwnKeys& keys) const {
    return keys[minKey].Exists() ? QStringList{minKey, maxKey} : QStringList{};
}

}  // namespace corvana
