/*
 * Checks that lists of named definitions read and write their settings correctly through a store
 * opened on a temporary file. Each scenario opens the file, hands the store to a collection, loads
 * it, then changes, saves or exports items and compares the resulting text section by section. Two
 * collections can share one store, and an export merges into a target file that may already hold
 * sections of its own. A store has to be set before the first load.
 */
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Barcode, RoundTrips) {
    ExpectRoundTrip(MakerOf<Barcode_Class>());
}

TEST(Report, RoundTrips) {
    const FixedContext context;
    ExpectRoundTrip(MakerOf<Report_Class>());
}

TEST(Definitions, SaveOnlyWhatDiffersAndNeverTheirDefaultsSections) {
    const FixedContext context;
    const SettingsFile file;
    Barcode_Collection barcodes;
    Report_Collection reports;
    barcodes.SetSettingsStore(file.Open());
    // The second list takes over the first one's store, so both saves end up in the same text,
    // which is compared as a whole below.
    reports.SetSettingsStore(barcodes.SettingsStore());
    ASSERT_TRUE(barcodes.Load(true) && reports.Load(true));
    EXPECT_EQ(reports.Item("_Default")->SelectedFolder(), "/data/Reports");

    // One changed value per list: each item section must then hold that key alone, and no section
    // with shared defaults may appear.
    barcodes.Item("_Default")->BarcodeHeight.Set(150);
    reports.Item("_Default")->SelectedDetails.Set(false);
    ASSERT_TRUE(barcodes.Save(true) && reports.Save(true));

    // Splitting at blanks also pins the order: an item's section stands before the list that names
    // it.
    EXPECT_THAT(file.Text().simplified().split(' '),
                ElementsAre("[Barcodes__Default]", "BarcodeHeight=150", "[Barcodes]", "BarcodeNames=\"_Default\"",
                            "[Reports__Default]", "SelectedDetails=False", "[Reports]", "ReportNames=\"_Default\""));
}

TEST(Barcodes, AnExportIsRelativeToItsOwnFileAndListsOnlyWhatWasExported) {
    const SettingsFile file(
        "[Barcodes]\nBarcodeNames=\"A;B\"\n"
        "[Barcodes_B]\nBarcodeValue=\"42\"\n"
        "[BCR PRINT DEFAULTS]\nBarcodeHeight=90\n");
    // The target's defaults already give BarcodeValue 42 but know no height, so the two files
    // differ in what item B has to spell out.
    const SettingsFile exported(
        "[Barcodes]\nBarcodeNames=\"Old;B\"\n"
        "[Barcodes_Old]\nBarcodeStyle=7\n"
        "[Barcodes_B]\nUnknown=1\nBarcodeStyle=9\n"
        "[BCR PRINT DEFAULTS]\nBarcodeValue=\"42\"\n");
    const QByteArray before = file.Text();
    Barcode_Collection barcodes;
    barcodes.SetSettingsStore(file.Open());
    ASSERT_TRUE(barcodes.Load(false));

    // The blanks around B are trimmed before the name is looked up.
    ASSERT_TRUE(barcodes.ExportItemsTo(exported.Path(), {" B "}, false));

    EXPECT_THAT(exported.Lines("Barcodes"), ElementsAre("BarcodeNames=\"B\""));
    // Height 90 came from the source's defaults, so it must be written out here. Value 42 is
    // dropped because the target's defaults supply it, the stale style 9 goes, and the unknown key
    // stays.
    EXPECT_THAT(exported.Lines("Barcodes_B"), UnorderedElementsAre("Unknown=1", "BarcodeHeight=90"));
    EXPECT_THAT(exported.Lines("Barcodes_Old"), ElementsAre("BarcodeStyle=7"));
    EXPECT_THAT(exported.Lines("BCR PRINT DEFAULTS"), ElementsAre("BarcodeValue=\"42\""));
    EXPECT_EQ(file.Text(), before);
}

TEST(Reports, AnExportIsAllOrNothing) {
    const FixedContext context;
    const SettingsFile file("[Reports]\nReportNames=\"A;B\"\n[Reports_B]\nSelectedType=2\n");
    const SettingsFile exported;
    Report_Collection reports;
    reports.SetSettingsStore(file.Open());
    ASSERT_TRUE(reports.Load(false));

    // B exists and stands first, yet the missing second name must keep it out of the target as
    // well.
    EXPECT_FALSE(reports.ExportItemsTo(exported.Path(), {"B", "Missing"}, true));
    EXPECT_FALSE(exported.HasSection("Reports_B"));

    ASSERT_TRUE(reports.ExportItemsTo(exported.Path(), {"B", "A"}, true));
    // The list follows the order of the request, B before A, and not that of the source.
    EXPECT_THAT(exported.Lines("Reports"), ElementsAre("ReportNames=\"B;A\""));
    EXPECT_THAT(exported.Lines("Reports_B"), ElementsAre("SelectedType=2"));
}

}  // namespace
}  // namespace corvana::test
