#pragma once

#include "settings/model/named_collection.h"
#include "settings/routing/route.h"

namespace corvana {

/// The routes of one settings file.
///
/// Route "A_B" and rule "B" of route "A" would share the section "Routing_A_B". A new name that leads to this is
/// refused; where a file has such a pair already, purging one leaves the section to the other.
class Routing_Collection final : public NamedCollection<Route_Class> {
public:
    Routing_Collection();

    bool Load(bool addMissingDefault) override;

    /// Whether the section "Routing_" + `tail` belongs to a route other than `asker`, or to a rule of such a route.
    bool SectionIsTaken(const QString& tail, const Route_Class& asker) const;

    NameEvent& RouteTransfering = transfering_;
    NameEvent& RouteCopying = copying_;
    NameEvent& RouteLoading = loading_;
    NameEvent& RouteTransfered = transfered_;
    NameEvent& RouteCopied = copied_;

    void RaiseRouteTransfering(QString& itemName) { Raise(transfering_, itemName); }
    void RaiseRouteTransfered(QString& itemName) { Raise(transfered_, itemName); }

private:
    bool AcceptsNewName(const QString& name) const override;
    void Purge(NamedSettings& item) override;
};

}  // namespace corvana
