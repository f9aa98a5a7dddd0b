#include "settings/routing/routing_collection.h"

#include <algorithm>

#include "foundation/debug_code.h"

namespace corvana {

Routing_Collection::Routing_Collection()
    : NamedCollection({
          .namesSection = "Routing",
          .namesKey = "RoutingNames",
          .loadingLine = "Loading Routing Settings",
          .savingLine = "Saving Route settings",
          .savingItemsLine = "Saving routes",
      }) {}

bool Routing_Collection::Load(bool addMissingDefault) {
    const bool loaded = NamedCollection::Load(addMissingDefault);
    Debug_Code::DebugMessage(loaded ? "Load Routes - Suceeded" : "Load Routes - Failed", LogLevel::Information);
    return loaded;
}

bool Routing_Collection::SectionIsTaken(const QString& tail, const Route_Class& asker) const {
    const auto otherRoute = [&](const QString& name) {
        const Route_Class* route = Item(name);
        return route == &asker ? nullptr : route;
    };

    // Any of the underscores may be the one between a route's name and its rule's.
    for (qsizetype at = tail.indexOf('_'); at >= 0; at = tail.indexOf('_', at + 1)) {
        const Route_Class* route = otherRoute(tail.first(at));
        if (route && route->RoutingRules().HeldOrStoredNames().contains(tail.sliced(at + 1), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return otherRoute(tail) != nullptr;
}

bool Routing_Collection::AcceptsNewName(const QString& name) const {
    if (!NamedCollection::AcceptsNewName(name)) return false;

    // A new route is not without rules: it has "UNMATCHED", or those that an earlier route of its name left behind.
    const std::unique_ptr<NamedSettings> item = NewItem(name);
    const auto& route = dynamic_cast<const Route_Class&>(*item);
    const auto ruleCollides = [&](const QString& rule) { return SectionIsTaken(name + '_' + rule, route); };
    return !SectionIsTaken(name, route) && std::ranges::none_of(route.RoutingRules().HeldOrStoredNames(), ruleCollides);
}

void Routing_Collection::Purge(NamedSettings& item) {
    auto& route = dynamic_cast<Route_Class&>(item);
    route.RoutingRules().PurgeAll();
    if (!SectionIsTaken(route.Name(), route)) NamedCollection::Purge(route);
}

}  // namespace corvana
