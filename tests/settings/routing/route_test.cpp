/*
 * Checks routes and their collection: taking over older keys, choosing the current rule, and
 * saving, copying and removing routes together with their rules. The cases start from the text of
 * a settings file and mostly judge by the lines that are left in it; Restart reads that file anew
 * where objects in memory could hide a difference. Sections are named by joining names with
 * underscores, so Routing_A_B can belong to the rule B of route A or to a route A_B. The last
 * cases are about refusing such a clash, or living with one that is stored already.
 */
#include "settings/routing/stored_routes.h"
#include "settings/support/round_trip.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

/// The start of a file with the one route "A"; what follows goes into its section.
const QByteArray RouteA = "[Routing]\nRoutingNames=\"A\"\n[Routing_A]\n";

TEST(Route, RoundTrips) {
    const FixedContext context;
    // LastRoutingRule is left out because it must name a rule that the route has; a made-up value
    // would not be saved. It has cases of its own below.
    ExpectRoundTrip(MakerOf<Route_Class>(), {"LastRoutingRule"});
}

TEST(Route, AtItsDefaultsStoresOnlyItsFoldersAndItsRuleList) {
    StoredRoutes stored("[Routing]\nRoutingNames=\"A\"\n");
    // Read before the load on purpose: a route that is only listed already answers with a value.
    EXPECT_EQ(stored.routes.Item("A")->InputSource(), 0);
    Route_Class& route = stored.Loaded("A");
    // The default holds the token itself, not the name of the route, and is not among the lines
    // that the save writes.
    EXPECT_EQ(route.BarcodeRouteExceptionsDirectory(), "/data/Output\\<<ROUTE>>\\Barcode1_Exceptions");

    ASSERT_TRUE(route.Save());

    EXPECT_THAT(
        stored.file.Lines("Routing_A"),
        UnorderedElementsAre("AuditPath=\"/data/Routing/Audit\"", "ErrorPath=\"/data/Routing/Errors\"",
                             "OutboundFaxesPath=\"/data/Routing/Outbound\"", "SourcePath=\"/data/Routing/Input\"",
                             "SourcePath2=\"\"", "SourcePath3=\"\"", "RoutingRules=\"UNMATCHED\""));
    // A route without a stored rule list gets the rule UNMATCHED, and saving the route writes the
    // section of that rule too.
    EXPECT_THAT(stored.file.Lines("Routing_A_UNMATCHED"),
                UnorderedElementsAre("TargetPath=\"/data/Routing/Output\"", "RecreateImportSubDirectories=False"));
}

// Lines of a settings file and the number that must be read from them.
struct Conversion {
    QByteArray keys;
    qint32 code;
};

/// The code must read the same before and after the save that removes the older switches.
void ExpectConversions(LongSetting Route_Class::*member, const QByteArray& defaults, const QList<Conversion>& cases) {
    for (const auto& [keys, code] : cases) {
        SCOPED_TRACE(keys.toStdString());
        StoredRoutes stored(RouteA + keys + "\n[ROUTE DEFAULTS]\n" + defaults + '\n');
        Route_Class& route = stored.Loaded("A");
        // A second load, while the older switches are still in the file, must come to the same
        // code as the first.
        ASSERT_TRUE(route.Load());
        EXPECT_EQ((route.*member)(), code);

        ASSERT_TRUE(route.Save());
        // A switch left in the file could be taken over again at the next start, against the code
        // stored by then.
        EXPECT_THAT(stored.file.Lines("Routing_A"), Each(Not(HasText("Use"))));
        stored.Restart();
        EXPECT_EQ((stored.Loaded("A").*member)(), code);
    }
}

TEST(Route, TakesOverTheOlderRoutingSwitches) {
    // The default is 7, so any other code comes from the keys. With both switches on, BCR goes
    // before the template and gives 0. BCR switched off gives 1, not the default, while the OCR
    // switch changes nothing. A stored RoutingType goes before the switches.
    ExpectConversions(&Route_Class::RoutingType, "RoutingType=7",
                      {
                          {"UseBCRForRouting=True\nUseTemplateForRouting=True", 0},
                          {"UseTemplateForRouting=Yes", 3},
                          {"UseBCRForRouting=False", 1},
                          {"UseOCRForRouting=True", 7},
                          {"RoutingType=3\nUseBCRForRouting=True", 3},
                      });
}

TEST(Route, TakesOverTheOlderEngineSwitches) {
    // The default is 4. Among the switches OP12 goes before OP15, and a switch that is there but
    // off gives 0 instead of the default. A stored code of 5 holds against UseOP12 but not against
    // UseOCREngine1, which turns it into 0.
    ExpectConversions(&Route_Class::OCREngine, "OCR_Engine=4",
                      {
                          {"UseOCREngine1=False\nUseOP14=True", 3},
                          {"UseOP15=True\nUseOP12=True", 2},
                          {"UseOP16=True", 5},
                          {"UseOP15=True", 4},
                          {"UseOP12=False", 0},
                          {"OCR_Engine=5\nUseOCREngine1=True", 0},
                          {"OCR_Engine=5\nUseOP12=True", 5},
                          {"OCR_Engine=4", 4},
                          {"", 4},
                      });
}

TEST(Route, ReadsTheDefaultOfTheCascadeLimitAsText) {
    // Digits count with or without quotes; a text that is no number, or none at all, gives 0 and
    // must not make the load or the save fail.
    for (const auto& [text, limit] : {Conversion{"\"12\"", 12}, {"12", 12}, {"\"many\"", 0}, {"", 0}}) {
        StoredRoutes stored(RouteA + "[ROUTE DEFAULTS]\nCascadedRouteImportDocLimit=" + text + '\n');
        EXPECT_EQ(stored.Loaded("A").CascadedRouteImportDocLimit(), limit) << text.toStdString();
        EXPECT_TRUE(stored.routes.Save(true));
    }
}

TEST(Route, TheCurrentRuleIsOneThatItHas) {
    StoredRoutes stored(RouteA + "RoutingRules=\"B;C\"\nLastRoutingRule=\"Gone\"\n");
    Route_Class& route = stored.Loaded("A");
    // "Gone" is not in the list, so the last rule takes its place.
    EXPECT_EQ(route.CurrentRule(), route.RoutingRules().Item("C"));

    ASSERT_TRUE(route.RoutingRules().AddNew("New"));
    // A new rule is listed but not loaded; asking for the current rule loads it. The name is found
    // in any letter case.
    EXPECT_FALSE(route.RoutingRules().Item("New")->isLoaded());
    route.LastRoutingRule.Set("NEW");
    EXPECT_TRUE(route.CurrentRule()->isLoaded());
    ASSERT_TRUE(route.Save());

    route.LastRoutingRule.Set("Unknown");
    // A name set later that no rule has gives no rule at all, not the last one, and the save keeps
    // the name stored before.
    EXPECT_EQ(route.CurrentRule(), nullptr);
    ASSERT_TRUE(route.Save());
    EXPECT_THAT(stored.file.Lines("Routing_A"), Contains("LastRoutingRule=\"NEW\""));
}

TEST(Route, WarnsOfAnEmptyRuleList) {
    // A list that is stored but empty stays empty; UNMATCHED is put in only where the key is
    // missing.
    StoredRoutes stored(RouteA + "RoutingRules=\"\"\n");
    const LogRecorder log;
    EXPECT_EQ(stored.Loaded("A").CurrentRule(), nullptr);
    EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("No rules available to set the current rule"));
}

TEST(Route, ACopyTakesTheRulesAndTheCurrentOneAlong) {
    StoredRoutes stored(
        RouteA +
        "RoutingRules=\"R;UNMATCHED\"\nLastRoutingRule=\"R\"\nPollingInterval=9\nSecondsToIgnoreFile=8\n"
        "[Routing_A_R]\nOutputFormat=4\n");

    ASSERT_TRUE(stored.routes.AddNew("B", "A"));

    EXPECT_THAT(stored.file.Lines("Routing_B"), IsSupersetOf({"RoutingRules=\"R;UNMATCHED\"", "LastRoutingRule=\"R\"",
                                                              "PollingInterval=9", "SecondsToIgnoreFile=8"}));
    EXPECT_THAT(stored.file.Lines("Routing_B_R"), Contains("OutputFormat=4"));
    // The source must come out of the copy without a single new line.
    EXPECT_THAT(stored.file.Lines("Routing_A_R"), ElementsAre("OutputFormat=4"));
    const Route_Class& copy = *stored.routes.Item("B");
    EXPECT_EQ(copy.CurrentRule()->SectionName(), "Routing_B_R");
    // No saving mode may stay switched on, or later changes to the copy would be stored in another
    // way than before.
    EXPECT_FALSE(copy.AutoSave() || copy.CurrentRule()->AutoSave() || copy.Store().INIFile().BulkSave());
}

TEST(Route, ACopyOntoItselfWritesItsOwnSectionAndLeavesItsRules) {
    StoredRoutes stored(RouteA + "RoutingRules=\"R;UNMATCHED\"\n[Routing_A_R]\nOutputFormat=4\n");
    Route_Class& route = stored.Loaded("A");
    route.PollingInterval.Set(9);
    route.RoutingRules().Item("R")->OutputFormat.Set(5);

    // Writes the route's own section alone. The rule R holds 5 in memory but keeps its 4 in the
    // file, and UNMATCHED gets no section.
    ASSERT_TRUE(route.CopyTo(route));

    EXPECT_THAT(stored.file.Lines("Routing_A"), IsSupersetOf({"RoutingRules=\"R;UNMATCHED\"", "PollingInterval=9"}));
    EXPECT_THAT(stored.file.Lines("Routing_A_R"), ElementsAre("OutputFormat=4"));
    EXPECT_FALSE(stored.file.HasSection("Routing_A_UNMATCHED"));
    EXPECT_TRUE(route.isLoaded());
}

TEST(Routes, LoadSaysHowItEnded) {
    StoredRoutes sound;
    // No route is listed here, yet the load fails on _Default, whose number does not fit into 32
    // bits.
    StoredRoutes broken("[Routing__Default]\nPollingInterval=99999999999\n");
    const LogRecorder log;

    EXPECT_TRUE(sound.routes.Load(true));
    EXPECT_EQ(log.Texts().last(), "Load Routes - Suceeded");
    EXPECT_FALSE(broken.routes.Load(true));
    EXPECT_EQ(log.Texts().last(), "Load Routes - Failed");
}

TEST(Routes, APurgeTakesTheRulesAlongEvenIfNothingCouldBeLoaded) {
    // A and its rule S hold numbers too large to load, and B has a section for UNMATCHED without a
    // rule list. The purge has to find the sections of the rules all the same.
    StoredRoutes stored(
        "[Routing]\nRoutingNames=\"A;B;_Default\"\n"
        "[Routing_A]\nRoutingRules=\"R;S\"\nPollingInterval=99999999999\n"
        "[Routing_A_R]\nTargetFTPPassword=\"x\"\n[Routing_A_S]\nOutputFormat=99999999999\n"
        "[Routing_B_UNMATCHED]\nDisableRule=True\n"
        "[Routing__Default]\nRoutingRules=\"R;S\"\n[Routing__Default_R]\nFTPPort=1\n[Routing__Default_S]\nFTPPort=2\n");
    // S leaves the list without a purge. Removing the route must still take its section along.
    stored.Loaded("_Default").RoutingRules().Remove("S", false);

    for (const char* name : {"A", "B", "_Default"}) {
        stored.routes.Remove(name, true);
    }

    // _Default is the exception: its own section stays, with an emptied rule list, while the
    // sections of its rules go.
    EXPECT_THAT(stored.file.Open()->INIFile().SectionNames(), UnorderedElementsAre("Routing", "Routing__Default"));
    EXPECT_THAT(stored.file.Lines("Routing__Default"), ElementsAre("RoutingRules=\"\""));
}

TEST(Routes, ACopyThatOverwritesLeavesNoRuleOfTheOldRoute) {
    StoredRoutes source(RouteA + "RoutingRules=\"New\"\n");
    StoredRoutes target(RouteA + "RoutingRules=\"Old\"\n[Routing_A_Old]\nDisableRule=True\n");

    ASSERT_TRUE(source.routes.CopyItemsTo(target.routes, {"A"}, true));

    target.Restart();
    EXPECT_THAT(target.Loaded("A").RoutingRules().names(), ElementsAre("New"));
    EXPECT_FALSE(target.file.HasSection("Routing_A_Old"));
}

TEST(Routes, ACopyThatFailsHalfWayLeavesNothingForTheNextSave) {
    // _Default comes first and could be copied. A_UNMATCHED then fails, because its section
    // Routing_A_UNMATCHED is that of the rule UNMATCHED in the target's route A.
    StoredRoutes source("[Routing]\nRoutingNames=\"_Default;A_UNMATCHED\"\n[Routing__Default]\nPollingInterval=1\n");
    StoredRoutes target(
        "[Routing]\nRoutingNames=\"_Default;A\"\n[Routing__Default]\nRoutingRules=\"Mine\"\nPollingInterval=2\n"
        "[Routing__Default_Mine]\nOutputFormat=4\n");

    EXPECT_FALSE(source.routes.CopyItemsTo(target.routes, source.routes.names(), true));

    // Values taken over before the failure would reach the file here if the target still held
    // them.
    ASSERT_TRUE(target.routes.CompleteLoad() && target.routes.Save(true));
    EXPECT_THAT(target.file.Lines("Routing__Default"), IsSupersetOf({"RoutingRules=\"Mine\"", "PollingInterval=2"}));
    EXPECT_THAT(target.file.Lines("Routing__Default_Mine"), Contains("OutputFormat=4"));
}

TEST(Routes, ANameThatWouldShareASectionIsRefused) {
    // The sections in use decide, in any letter case: "a_b" would need Routing_A_B, the section of
    // rule B in route A. A new X would bring its rule UNMATCHED into the section of the route
    // X_UNMATCHED, and a copy of A named Y would bring its rule B into that of Y_B.
    StoredRoutes stored(
        "[Routing]\nRoutingNames=\"A;A_C;X_UNMATCHED;Y_B\"\n"
        "[Routing_A]\nRoutingRules=\"B;D_E\"\n[Routing_A_C]\nRoutingRules=\"F\"\n");
    const QByteArray before = stored.file.Text();

    EXPECT_FALSE(stored.routes.AddNew("a_b")) << "a rule of a route that is not loaded";
    EXPECT_FALSE(stored.routes.AddNew("A_C_F"));
    EXPECT_FALSE(stored.routes.AddNew("X")) << "the rule that every new route has";
    EXPECT_FALSE(stored.routes.AddNew("Y", "A")) << "a rule that comes with the copy";
    RouteRules_Collection& rules = stored.Loaded("A").RoutingRules();
    EXPECT_FALSE(rules.AddNew("c")) << "a route";
    EXPECT_FALSE(rules.AddNew("C_F")) << "a rule of another route";
    // A refusal must leave no trace, neither in the file nor in the list.
    EXPECT_EQ(stored.file.Text(), before);
    EXPECT_THAT(stored.routes.names(), ElementsAre("A", "A_C", "X_UNMATCHED", "Y_B"));

    EXPECT_TRUE(stored.routes.AddNew("A_D"));
    // The route A_D has a free section, but its rule E would need Routing_A_D_E, which the rule
    // D_E of route A uses.
    EXPECT_FALSE(stored.Loaded("A_D").RoutingRules().AddNew("E"));
    rules.Remove("B", false);
    EXPECT_TRUE(rules.AddNew("B")) << "its own section";
}

TEST(Routes, APurgeLeavesASectionThatIsSharedAlready) {
    for (const char* purged : {"A", "A_B"}) {
        // Routing_A_B serves both the rule B of route A and the route A_B. Whichever is purged
        // first, the section has to stay for the other.
        StoredRoutes stored(
            "[Routing]\nRoutingNames=\"A;A_B\"\n[Routing_A]\nRoutingRules=\"B\"\n"
            "[Routing_A_B]\nPollingInterval=9\nOutputFormat=4\n");

        stored.routes.Remove(purged, true);
        EXPECT_THAT(stored.file.Lines("Routing_A_B"), IsSupersetOf({"PollingInterval=9", "OutputFormat=4"})) << purged;

        // The route that is left is now the last user of the section, so this purge removes it.
        stored.routes.Remove(stored.routes.names().first(), true);
        EXPECT_THAT(stored.file.Open()->INIFile().SectionNames(), ElementsAre("Routing")) << purged;
    }
}

}  // namespace
}  // namespace corvana::test
