#include "settings/templates/template_group_defaults.h"

#include <functional>

#include "settings/templates/older_keys.h"

namespace corvana {

TextSetting::Options TemplateGroupDefaults::FromOlderHitLimits() {
    static constexpr OlderHitLimits older{"OMRGroupDefaultMinHits", "OMRGroupDefaultMaxHits"};
    const auto takeOver = [this](const OwnKeys& keys) {
        const std::optional<QString> hits = older.HitList(keys);
        if (!hits || hits->indexOf('-', 1) > 0) return hits;
        // A single count is a setting like any other, with a key in the defaults section.
        const qint32 fallback = LongFamily::Read({keys.store, Kind().defaultsSection, older.minKey}, 1, true);
        return std::optional(QString::number(LongFamily::Read(keys[older.minKey], fallback)));
    };
    return {.overruledKeys = std::bind_front(&OlderHitLimits::Keys, older), .takeOver = takeOver};
}

}  // namespace corvana
