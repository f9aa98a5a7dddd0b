#pragma once

#include "settings/model/named_collection.h"
#include "settings/routing/route_rule.h"

namespace corvana {

class Route_Class;

/// The rule for documents that no other rule takes.
inline constexpr char UnmatchedRuleName[] = "UNMATCHED";

/// The ordered rules of one route, listed in that route's section. The list is empty until the route is loaded;
/// a rule that is added or copied to it before then joins those that the file lists.
class RouteRules_Collection final : public NamedCollection<RouteRule_Class> {
public:
    explicit RouteRules_Collection(Route_Class& route);

    /// Loads every listed rule and puts "UNMATCHED" last. A rule that fails gives false and stays listed, unloaded.
    bool Load();

    bool AddNew(const QString& name, const QString& copyFromName = {}) override;
    void RemoveAll(bool purge);
    /// Purges every rule that is held or that the file lists, so the list need not be loaded.
    void PurgeAll();

    /// With `overwrite`, a rule of the same name takes the values in its place. New rules go to the end, even after
    /// "UNMATCHED". All the named rules are copied or, giving false, none.
    bool CopyItemsTo(Route_Class& targetRoute, const QStringList& itemNames, bool overwrite);
    /// The rules' share in the copy of a route: the target lists these and those that it holds, whatever its file says.
    bool CopyAllTo(RouteRules_Collection& target) { return CopyItems(target, names(), true); }
    using NamedCollection::Reorder;

    /// The rule at that position, or null.
    RouteRule_Class* item_index(qint32 position) const;
    /// The rules that have a claim to a section: those that are held, then those that the file lists.
    QStringList HeldOrStoredNames() const;

    Route_Class* Parent() const;
    QString SectionName() const override { return ParentSectionName(); }

private:
    bool Load(bool /*addMissingDefault*/) override { return Load(); }
    bool AcceptsNewName(const QString& name) const override;
    void Purge(NamedSettings& rule) override;
    void AfterAddNew() override { CorrectOrder(); }

    void ListStoredRules();
    bool PrepareForNewRules();
    void CorrectOrder();
    bool SectionIsTaken(const QString& ruleName) const;
};

}  // namespace corvana
