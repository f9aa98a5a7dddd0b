#include "settings/routing/route_rule.h"

#include "foundation/array_code.h"
#include "settings/routing/route_rules_collection.h"

namespace corvana {

RouteRule_Class::RouteRule_Class() = default;
RouteRule_Class::~RouteRule_Class() = default;

bool RouteRule_Class::CopyTo(RouteRule_Class& target, RouteRules_Collection* targetRules) {
    if (targetRules) target.SetParent(targetRules);
    return NamedSettings::CopyTo(target);
}

RouteRules_Collection* RouteRule_Class::Parent() const {
    return ParentAs<RouteRules_Collection>();
}

const SettingsKind& RouteRule_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "RouteRule_Class", .defaultsSection = "ROUTE RULE DEFAULTS"};
    return kind;
}

CodedSetting<QStringList>::Options RouteRule_Class::KeyWordList() {
    return {
        .codec{
            .encode = [](const QStringList& words) { return words.join(';'); },
            .decode = [](const QString& text) { return text.split(';'); },
        },
        .onSet = [](const QStringList& words) { return Array_Code::RemoveEmptyItems(words); },
    };
}

/// The first option is on by default; the other four share one defaults key.
BoolSetting::Options RouteRule_Class::OutputOptionDefaults(qint32 slot) {
    if (slot > 0) return {.defaultsKey = "OutputOption_1"};
    return {.computedDefault = [] { return true; }};
}

}  // namespace corvana
