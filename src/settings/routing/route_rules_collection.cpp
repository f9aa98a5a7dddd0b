#include "settings/routing/route_rules_collection.h"

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "settings/model/one_write.h"
#include "settings/routing/routing_collection.h"

namespace corvana {

RouteRules_Collection::RouteRules_Collection(Route_Class& route)
    : NamedCollection({
          .namesKey = "RoutingRules",
          .savingLine = "Saving Rules settings",
          .savingItemsLine = "Saving rules",
          .overwritesInPlace = true,
      }) {
    SetParent(&route);
}

bool RouteRules_Collection::Load() {
    ListStoredNames(UnmatchedRuleName);
    const bool complete = CompleteLoad();
    CorrectOrder();
    return complete;
}

bool RouteRules_Collection::AddNew(const QString& name, const QString& copyFromName) {
    return PrepareForNewRules() && NamedCollection::AddNew(name, copyFromName);
}

void RouteRules_Collection::RemoveAll(bool purge) {
    if (!purge || Count() == 0) return Clear();

    InOneWrite(*this, [&] {
        for (const QString& name : names()) {
            Remove(name, true);
        }
        return true;
    });
}

void RouteRules_Collection::PurgeAll() {
    ListStoredRules();
    RemoveAll(true);
}

bool RouteRules_Collection::CopyItemsTo(Route_Class& targetRoute, const QStringList& itemNames, bool overwrite) {
    RouteRules_Collection& target = targetRoute.RoutingRules();
    return target.PrepareForNewRules() && CopyItems(target, itemNames, overwrite);
}

RouteRule_Class* RouteRules_Collection::item_index(qint32 position) const {
    return position >= 0 && position < Count() ? &At(position) : nullptr;
}

QStringList RouteRules_Collection::HeldOrStoredNames() const {
    return names() + StoredNames(UnmatchedRuleName);
}

Route_Class* RouteRules_Collection::Parent() const {
    return ParentAs<Route_Class>();
}

bool RouteRules_Collection::AcceptsNewName(const QString& name) const {
    return NamedCollection::AcceptsNewName(name) && !SectionIsTaken(name);
}

void RouteRules_Collection::Purge(NamedSettings& rule) {
    if (!SectionIsTaken(rule.Name())) NamedCollection::Purge(rule);
}

void RouteRules_Collection::ListStoredRules() {
    for (const QString& name : StoredNames(UnmatchedRuleName)) {
        if (!Contains(name)) Add(NewItem(name));
    }
}

bool RouteRules_Collection::PrepareForNewRules() {
    // The names are written whole, so those of a route that is not loaded must not start out empty.
    return Required(Parent()).isLoaded() || AttemptQuietly([this] { ListStoredRules(); });
}

void RouteRules_Collection::CorrectOrder() {
    if (!Contains(UnmatchedRuleName)) return;
    Reorder(Array_Code::DeleteValueFromArray(names(), UnmatchedRuleName) << UnmatchedRuleName);
}

bool RouteRules_Collection::SectionIsTaken(const QString& ruleName) const {
    const Route_Class& route = Required(Parent());
    return route.Parent() && route.Parent()->SectionIsTaken(route.Name() + '_' + ruleName, route);
}

}  // namespace corvana
