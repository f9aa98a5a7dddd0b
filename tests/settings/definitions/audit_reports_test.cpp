/*
 * Checks a numbered list of report definitions against the settings file it is loaded from:
 * adding, copying, renaming, reordering and removing. Each test starts from a small file, changes
 * the collection and then looks at the collection, at the raw lines or at a second collection
 * loaded from the saved text. That last view tells what was stored from what is only in memory.
 * Names are compared without regard to case, and the formats show which definition is which after
 * a move.
 */
#include <QDir>
#include <QFile>

#include "settings/definitions/audit_reports_collection.h"
#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// "index name format" for each definition.
QStringList Summary(const AuditReports_Collection& reports) {
    QStringList lines;
    for (const AuditReport_Class& report : reports) {
        lines << QString("%1 %2 %3").arg(report.index()).arg(report.Name()).arg(report.ReportFormat());
    }
    return lines;
}

/// A file with definitions of these names, whose formats are 10, 11, 12 and so on.
QByteArray FileOf(const QByteArrayList& names) {
    // [Settings] comes last, so a test can append further lines to it.
    QByteArray text = "[Reports]\nReportCount=" + QByteArray::number(names.size()) + "\n[Settings]\nOther=1\n";
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The index also ends the format: index 2 gives ReportFormat2=12. The format then marks
        // the definition wherever it moves.
        text += QString("Name%1=\"%2\"\nReportFormat%1=1%1\n").arg(i).arg(names[i]).toUtf8();
    }
    return text;
}

// A collection loaded from a file with the given text. `loaded` keeps the result of Load, since
// some tests expect it to fail.
class StoredReports {
public:
    explicit StoredReports(const QByteArray& text = FileOf({"Daily", "Weekly", "Monthly"})) : file(text) {
        reports.SetSettingsStore(file.Open());
        loaded = reports.Load();
    }

    // Loads a copy of the text into a new collection, so changes not yet saved do not show.
    QStringList AfterRestart() const { return Summary(StoredReports(file.Text()).reports); }

    FixedContext context;
    SettingsFile file;
    AuditReports_Collection reports;
    bool loaded = false;
};

TEST(AuditReport, RoundTrips) {
    const FixedContext context;
    ExpectRoundTrip([](const std::shared_ptr<SettingsStore_Class>& store) {
        const auto reports = std::make_shared<AuditReports_Collection>();
        reports->SetSettingsStore(store);
        reports->Resize(2);
        // The pointer leads to the second item but shares ownership of the whole collection, which
        // keeps the item alive. Using index 1 also shows that keys carry the item's own number.
        return std::shared_ptr<SettingsObject>(reports, reports->ItemIndex(1));
    });
}

TEST(AuditReports, ANewDefinitionIsCountedAtOnceAndWrittenWholeByTheNextSave) {
    // The leftover OutputType0=9 must not leak into the new definition, which is saved with 1.
    StoredReports stored("[Settings]\nOutputType0=9\n");
    ASSERT_TRUE(stored.reports.AddNew(-1));
    EXPECT_THAT(stored.file.Lines("Reports"), ElementsAre("ReportCount=1"));
    EXPECT_THAT(stored.file.Lines("Settings"), ElementsAre("OutputType0=9"));
    EXPECT_FALSE(stored.reports.AddNew(-1)) << "a second one without a name";

    // With the name still empty, the next calls would be refused for that and would not test the
    // index.
    stored.reports.Item("")->Name.Set("Daily");
    EXPECT_FALSE(stored.reports.AddNew(0) || stored.reports.AddNew(2)) << "a shared index, or a gap";
    ASSERT_TRUE(stored.reports.Save(true));
    EXPECT_THAT(stored.file.Lines("Settings"),
                UnorderedElementsAre("Name0=\"Daily\"", "Folder0=\"/data/Reports\"", "ReportFormat0=0", "OutputType0=1",
                                     "DetailColumns0=\"\""));
}

TEST(AuditReports, ACopyGetsANameOfItsOwn) {
    // "Daily (2)" is taken, though in another case, so the copy becomes "Daily (3)". It keeps
    // format 10 of its source.
    StoredReports stored(FileOf({"Daily", "daily (2)"}));

    ASSERT_TRUE(stored.reports.AddNew(-1, 0));
    EXPECT_FALSE(stored.reports.AddNew(-1, 7));

    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Daily 10", "1 daily (2) 11", "2 Daily (3) 10"));
    EXPECT_EQ(Summary(stored.reports), stored.AfterRestart());
}

TEST(AuditReports, AFailedWriteLeavesNoCopyListedAndIsAnErrorToAPurge) {
    StoredReports stored;
    // A folder in place of the file makes every write fail.
    ASSERT_TRUE(QFile::remove(stored.file.Path()) && QDir().mkdir(stored.file.Path()));

    EXPECT_FALSE(stored.reports.AddNew(-1, 0));
    EXPECT_EQ(stored.reports.Count(), 3);
    EXPECT_THROW(stored.reports.Remove("Daily", true), Error);
}

TEST(AuditReports, ARenameKeepsThePlaceAndRefusesATakenName) {
    StoredReports stored;
    AuditReport_Class& report = *stored.reports.Item("DAILY");

    EXPECT_THAT([&] { report.Name.Set("weekly"); }, ThrowsError(Errors::DuplicateKey().Number()));
    // Copying all of Weekly would bring its name along, so it is refused as well.
    EXPECT_FALSE(stored.reports.Item("Weekly")->CopyTo(report));
    EXPECT_EQ(report.Name(), "Daily");

    // A change of case alone must not count as a clash with the report's own old name.
    report.Name.Set("daily");
    report.Name.Set("Hourly");
    EXPECT_EQ(stored.reports.Item("hourly"), &report);
    EXPECT_FALSE(stored.reports.Contains("Daily"));
    ASSERT_TRUE(stored.reports.Save(true));
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Hourly 10", "1 Weekly 11", "2 Monthly 12"));
}

TEST(AuditReports, AddAppendsUnderTheNextIndex) {
    StoredReports stored(FileOf({"Daily"}));
    const auto add = [&](const char* name) {
        auto report = std::make_unique<AuditReport_Class>();
        report->Name.Set(name);
        stored.reports.add(std::move(report));
    };

    add("Weekly");
    // The refused report must not stay in the list, as the summary below shows.
    EXPECT_THAT([&] { add("DAILY"); }, ThrowsError(Errors::DuplicateKey().Number()));
    EXPECT_THAT(Summary(stored.reports), ElementsAre("0 Daily 10", "1 Weekly 0"));
}

TEST(AuditReports, ReorderChecksBeforeItRenumbers) {
    StoredReports stored;
    // An unknown name, one definition named twice, and an empty list.
    for (const QStringList& wrong : {QStringList{"Monthly", "Unknown"}, {"Monthly", "monthly"}, {}}) {
        EXPECT_FALSE(stored.reports.Reorder(wrong));
        EXPECT_THAT(Summary(stored.reports), ElementsAre("0 Daily 10", "1 Weekly 11", "2 Monthly 12"));
    }

    // Weekly is not named and is therefore dropped, not moved to the end.
    ASSERT_TRUE(stored.reports.Reorder({"monthly", "Daily"}) && stored.reports.Save(true));
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Monthly 12", "1 Daily 10"));
}

TEST(AuditReports, APurgeSavesTheSurvivorsUnderTheirNewIndexes) {
    StoredReports stored;
    stored.reports.Remove("daily", true);
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Weekly 11", "1 Monthly 12"));

    stored.reports.Remove("Monthly", true);
    // Two definitions have become one, so no key numbered 1 may remain.
    EXPECT_THAT(stored.file.Lines("Settings").filter("1="), IsEmpty());
    // Without the purge the file is not touched, and Weekly is back after a restart.
    stored.reports.Remove("Weekly", false);
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Weekly 11"));
}

TEST(AuditReports, PurgingAllLeavesTheRestOfTheSection) {
    StoredReports stored;
    stored.reports.RemoveAll(true);
    EXPECT_THAT(stored.file.Lines("Settings"), ElementsAre("Other=1"));
    EXPECT_THAT(stored.file.Lines("Reports"), ElementsAre("ReportCount=0"));
}

TEST(AuditReports, NamesakesInTheFileAreAllKept) {
    StoredReports stored(FileOf({"A", "", "a", ""}));
    ASSERT_TRUE(stored.loaded);
    EXPECT_EQ(stored.reports.Item("a"), stored.reports.ItemIndex(0));

    // Each repeat of a name takes the next namesake in file order: the empty names give 11 and 13,
    // then A gives 10 and 12.
    ASSERT_TRUE(stored.reports.Reorder({"", "", "A", "A"}) && stored.reports.Save(true));
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0  11", "1  13", "2 A 10", "3 a 12"));
}

TEST(AuditReports, ADefinitionThatFailsToLoadSurvivesItsNeighboursMoves) {
    // The number is too large for 32 bits, so Broken fails to load while the other three are
    // listed.
    StoredReports stored(FileOf({"Daily", "Broken", "Weekly", "Monthly"}) + "OutputType1=99999999999\n");
    EXPECT_FALSE(stored.loaded);

    ASSERT_TRUE(stored.reports.Reorder({"Monthly", "Weekly", "Daily"}));
    stored.reports.Remove("Weekly", true);

    // Broken makes way for its neighbours and ends at index 2 with its lines intact. The count of
    // 3 includes it, though a restart still lists only two.
    EXPECT_THAT(stored.AfterRestart(), ElementsAre("0 Monthly 13", "1 Daily 10"));
    EXPECT_THAT(stored.file.Lines("Reports"), ElementsAre("ReportCount=3"));
    EXPECT_THAT(stored.file.Lines("Settings"), Contains("Name2=\"Broken\""));
    EXPECT_THAT(stored.file.Lines("Settings"), Contains("OutputType2=99999999999"));
}

TEST(AuditReports, AnAbsurdCountLoadsNothing) {
    // A negative count is read as none, while one that is far too large makes the load fail.
    for (const auto& [count, loads] : {std::pair{"-5", true}, {"2147483647", false}, {"99999999999", false}}) {
        const StoredReports stored(QByteArray("[Reports]\nReportCount=") + count + '\n');
        EXPECT_EQ(stored.loaded, loads) << count;
        EXPECT_EQ(stored.reports.Count(), 0) << count;
    }
}

}  // namespace
}  // namespace corvana::test
