/*
 * Checks the rules of a route: the settings of a single rule, and the collection that lists, adds,
 * orders, copies and removes them. Most cases start from the text of a settings file, act through
 * the classes and then look at the file again, which also shows what must not be written. The
 * names are one list in the section of the route, while the settings of a rule have a section
 * named after both, such as Routing_A_R. The rule UNMATCHED has a place of its own: a load moves
 * it to the end, and AddNew puts new rules before it.
 */
#include "settings/routing/stored_routes.h"
#include "settings/support/round_trip.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The start of a file in which route "A" lists these rules, beside a route "B".
QByteArray WithRules(const QByteArray& names) {
    return "[Routing]\nRoutingNames=\"A;B\"\n[Routing_A]\nRoutingRules=\"" + names + "\"\n";
}

TEST(RouteRule, RoundTrips) {
    const FixedContext context;
    ExpectRoundTrip([](const std::shared_ptr<SettingsStore_Class>& store) {
        const auto route = std::make_shared<Route_Class>();
        route->SetName("A");
        route->SetSettingsStore(store);
        route->RoutingRules().AddNew("R");
        // Points to the rule but owns the route, whose collection holds the rule; without that,
        // the route would be gone on return.
        return std::shared_ptr<SettingsObject>(route, route->RoutingRules().Item("R"));
    });
}

TEST(RouteRule, OutputOptionsHaveTwoDefaultsBetweenThem) {
    StoredRoutes stored(WithRules("R") + "[ROUTE RULE DEFAULTS]\nOutputOption_1=True\nOutputOption_2=False\n");
    RouteRule_Class& rule = *stored.Loaded("A").CurrentRule();
    // The indexes 0 to 4 all take the default under OutputOption_1. The one under OutputOption_2
    // does not reach them, not even index 2.
    for (qint32 i = 0; i < 5; ++i) {
        EXPECT_TRUE(rule.OutputOption(i)) << i;
    }

    rule.OutputOption.Set(3, false);
    ASSERT_TRUE(rule.Save());
    // Only the option that was changed gets a line, under its own index.
    EXPECT_THAT(stored.file.Lines("Routing_A_R").filter("Option"), ElementsAre("OutputOption_3=False"));
}

TEST(RouteRule, KeyWordsLoseEmptyItemsButKeepTheirBlanks) {
    StoredRoutes stored(WithRules("R") + "[Routing_A_R]\nIncludeKeyWords=\"invoice;; bill \"\n");
    RouteRule_Class& rule = *stored.Loaded("A").CurrentRule();
    EXPECT_THAT(rule.IncludeKeyWords(), ElementsAre("invoice", " bill "));
    // A list that is not in the file reads as one empty item, not as a list without items.
    EXPECT_THAT(rule.ExcludeKeyWords(), ElementsAre(""));

    rule.IncludeKeyWords.Set({"a", "", "b"});
    ASSERT_TRUE(rule.Save());
    EXPECT_THAT(stored.file.Lines("Routing_A_R").filter("KeyWords"), ElementsAre("IncludeKeyWords=\"a;b\""));
}

TEST(RouteRules, LoadPutsUnmatchedLastAndWritesNothing) {
    // In the first case the blanks around names go, the empty item goes, " invoices " is dropped
    // as a repeat of "Invoices" in other letter case, and UNMATCHED moves behind Orders. The
    // second shows that "unmatched" counts as the same rule but keeps its spelling.
    const QList<std::pair<QByteArray, QStringList>> cases{
        {" Invoices ;;UNMATCHED; invoices ;Orders", {"Invoices", "Orders", "UNMATCHED"}},
        {"unmatched;A", {"A", "unmatched"}},
        {"UNMATCHED", {"UNMATCHED"}},
        {"B;A", {"B", "A"}},
    };
    for (const auto& [listed, expected] : cases) {
        StoredRoutes stored(WithRules(listed));
        EXPECT_EQ(stored.Loaded("A").RoutingRules().names(), expected);
        // The list is tidied in memory alone; a load must leave the file as it was.
        EXPECT_EQ(stored.file.Text(), WithRules(listed));
    }
}

TEST(RouteRules, ANewRuleGoesBeforeUnmatchedButReorderIsFree) {
    StoredRoutes stored(WithRules("R;UNMATCHED") + "[Routing_A_R]\nOutputFormat=4\n");
    RouteRules_Collection& rules = stored.Loaded("A").RoutingRules();

    ASSERT_TRUE(rules.AddNew("S") && rules.AddNew("T", "R"));
    EXPECT_THAT(stored.file.Lines("Routing_A"), ElementsAre("RoutingRules=\"R;S;T;UNMATCHED\""));
    // A rule added without a source has no section yet, while a copy is written at once.
    EXPECT_FALSE(stored.file.HasSection("Routing_A_S"));
    EXPECT_THAT(stored.file.Lines("Routing_A_T"), Contains("OutputFormat=4"));

    // Refused are a name given twice, even in other letter case, an unknown name and an empty
    // list.
    EXPECT_FALSE(rules.Reorder({"R", "r"}) || rules.Reorder({"R", "Unknown"}) || rules.Reorder({}));
    // A shorter list is accepted and drops the names that it leaves out, here R and S. UNMATCHED
    // may come first here.
    ASSERT_TRUE(rules.Reorder({"unmatched", "T"}));
    EXPECT_THAT(rules.names(), ElementsAre("UNMATCHED", "T"));
    EXPECT_EQ(rules.item_index(1), rules.Item("T"));
    EXPECT_EQ(rules.item_index(2), nullptr);
}

TEST(RouteRules, ARuleThatFailsToLoadStaysListedAndUntouched) {
    // The number does not fit into 32 bits, so the load of this one rule fails, and with it the
    // result of the route, though R is still loaded.
    StoredRoutes stored(WithRules("UNMATCHED;Broken;R") + "[Routing_A_Broken]\nOutputFormat=99999999999\nFTPPort=1\n");
    Route_Class& route = *stored.routes.Item("A");

    EXPECT_FALSE(route.Load());
    EXPECT_FALSE(route.RoutingRules().Item("Broken")->isLoaded());
    EXPECT_TRUE(route.RoutingRules().Item("R")->isLoaded());
    EXPECT_FALSE(stored.routes.AddNew("Copy", "A"));

    ASSERT_TRUE(stored.routes.Save(true));
    EXPECT_THAT(stored.file.Lines("Routing_A"), Contains("RoutingRules=\"Broken;R;UNMATCHED\""));
    // The save must not replace the unreadable value with a default.
    EXPECT_THAT(stored.file.Lines("Routing_A_Broken"), ElementsAre("OutputFormat=99999999999", "FTPPort=1"));
}

TEST(RouteRules, ACopyOverwritesInPlaceAndAppendsTheRest) {
    for (const bool overwrite : {true, false}) {
        StoredRoutes stored(WithRules("R;UNMATCHED") +
                            "[Routing_A_UNMATCHED]\nOutputFormat=4\n"
                            "[Routing_B]\nRoutingRules=\"C;UNMATCHED\"\n"
                            "[Routing_B_UNMATCHED]\nOutputFormat=5\nUnknown=1\n");
        Route_Class& target = stored.Loaded("B");
        // Kept to show that the copy fills the existing rule instead of replacing the object.
        const RouteRule_Class* unmatched = target.CurrentRule();

        ASSERT_TRUE(stored.Loaded("A").RoutingRules().CopyItemsTo(target, {"R", "UNMATCHED"}, overwrite));

        ASSERT_EQ(target.CurrentRule(), unmatched);
        // UNMATCHED keeps its place and R goes behind it, unlike a rule from AddNew.
        EXPECT_THAT(stored.file.Lines("Routing_B"), ElementsAre("RoutingRules=\"C;UNMATCHED;R\""));
        // Even an overwrite keeps the unknown key, so the section is not emptied first.
        EXPECT_THAT(stored.file.Lines("Routing_B_UNMATCHED"),
                    IsSupersetOf({overwrite ? "OutputFormat=4" : "OutputFormat=5", "Unknown=1"}));
    }
}

TEST(RouteRules, NewRulesJoinTheStoredOnesOfARouteThatIsNotLoaded) {
    StoredRoutes stored(WithRules("R;UNMATCHED") +
                        "[Routing_A_R]\nOutputFormat=4\n[Routing_B]\nRoutingRules=\"C;R\"\n[Routing_B_R]\nFTPPort=1\n");
    RouteRules_Collection& rules = stored.routes.Item("A")->RoutingRules();

    // The route is only listed, so the stored names must be read before a repeat can be refused.
    EXPECT_FALSE(rules.AddNew("r"));
    ASSERT_TRUE(rules.AddNew("S", "R"));
    EXPECT_THAT(stored.file.Lines("Routing_A"), ElementsAre("RoutingRules=\"R;S;UNMATCHED\""));

    ASSERT_TRUE(rules.CopyItemsTo(*stored.routes.Item("B"), {"R", "S"}, false));
    EXPECT_THAT(stored.file.Lines("Routing_B"), ElementsAre("RoutingRules=\"C;R;S\""));
    // R is there already and overwriting is off, so it does not get the OutputFormat=4 of the
    // source.
    EXPECT_THAT(stored.file.Lines("Routing_B_R"), ElementsAre("FTPPort=1"));
    EXPECT_THAT(stored.file.Lines("Routing_B_S"), Contains("OutputFormat=4"));
}

TEST(RouteRules, RemoveAllPurgesOnlyWhenAskedAndNeverTheDefault) {
    const QByteArray text = WithRules("_Default;R") + "[Routing_A__Default]\nFTPPort=1\n[Routing_A_R]\nFTPPort=2\n";
    StoredRoutes stored(text);
    RouteRules_Collection& rules = stored.Loaded("A").RoutingRules();

    // Without a purge only the collection is emptied, so the load below finds both rules again.
    rules.RemoveAll(false);
    EXPECT_EQ(rules.Count(), 0);
    EXPECT_EQ(stored.file.Text(), text);

    ASSERT_TRUE(rules.Load());
    rules.RemoveAll(true);
    EXPECT_THAT(stored.file.Lines("Routing_A"), ElementsAre("RoutingRules=\"\""));
    // The purge takes _Default off the list but leaves its section.
    EXPECT_TRUE(stored.file.HasSection("Routing_A__Default"));
    EXPECT_FALSE(stored.file.HasSection("Routing_A_R"));
}

}  // namespace
}  // namespace corvana::test
