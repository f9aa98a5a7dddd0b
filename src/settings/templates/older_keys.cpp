#include "settings/templates/older_keys.h"

namespace corvana {

QStringList NumberedKeys(const char* base, const OwnKeys& keys) {
    QStringList found;
    for (qint32 number = 0;; ++number) {
        const QString key = base + QString::number(number);
        if (!keys[key].Exists()) return found;
        found << key;
    }
}

qint32 LegacyCount(const char* base, const OwnKeys& keys) {
    QStringList used = NumberedKeys(base, keys);
    while (!used.isEmpty() && TextFamily::Read(keys[used.last()]).remove('"').isEmpty()) {
        used.removeLast();
    }
    return static_cast<qint32>(used.size());
}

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
