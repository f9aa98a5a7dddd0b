#include "settings/routing/route_rules_collection.h"

#include "foundation/array_code.h"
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
    for (const QString& name : HeldOrStoredNames()) {
        if (!Contains(name)) Add(NewItem(name));
    }
    RemoveAll(true);
}

bool RouteRules_Collection::CopyItemsTo(Route_Class& targetRoute, const QStringList& itemNames, bool overwrite) {
    return CopyItems(targetRoute.RoutingRules(), itemNames, overwrite);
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

void RouteRules_Collection::CorrectOrder() {
    if (!Contains(UnmatchedRuleName)) return;
    Reorder(Array_Code::DeleteValueFromArray(names(), UnmatchedRuleName) << UnmatchedRuleName);
}

bool RouteRules_Collection::SectionIsTaken(const QString& ruleName) const {
    const Route_Class& route = Required(Parent());
    return route.Parent() && route.Parent()->SectionIsTaken(route.Name() + '_' + ruleName, route);
}

}  // namespace corvana
