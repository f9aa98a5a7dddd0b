/*
 * Checks the user's settings as a whole: their own values, the lists of jobs, uploads, routes and
 * other items, the annotation tools and the job buttons. The tests load from a small settings
 * text, change values, save, and then look at the lines in the file, the recorded log or a fresh
 * load. Much of it is about what must survive trouble, such as values that cannot be read, writes
 * that fail, and keys still lying in [Settings] that belong in [Job Buttons] or [Annotations]
 * today. The rest covers limits, fallbacks, and the import and export of annotations and button
 * pages.
 */
#include "settings/user/user_settings.h"

#include "foundation/common_functions.h"
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/routing/routing_collection.h"
#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"
#include "settings/templates/ztr_collection.h"
#include "settings/uploads/uploads_collection.h"
#include "support/scoped_settings.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Over only attaches a store, for tests that need the state before a load or expect the load to
// fail. Loaded also loads and reports a failure. The log recorder is new for each test, so the
// errors a test compares are its own.
class UserSettings : public testing::Test {
protected:
    static std::shared_ptr<UserSettings_Class> Over(const std::shared_ptr<SettingsStore_Class>& store) {
        auto settings = std::make_shared<UserSettings_Class>();
        settings->SetSettingsStore(store);
        return settings;
    }

    static std::shared_ptr<UserSettings_Class> Loaded(const SettingsFile& file) {
        auto settings = Over(file.Open());
        EXPECT_TRUE(settings->Load());
        return settings;
    }

    FixedContext context;
    LogRecorder log;
};

TEST_F(UserSettings, SurviveSaveAndCopy) {
    // These keys do not simply give back what was stored: a current name gives way to "_Default"
    // when its item is missing, and the button page is held within its limits.
    ExpectRoundTrip(Over, {"LastSettingName", "LastReportName", "LastUploadName", "LastRoutingName", "LastBarcodeName",
                           "LastZTRName", "JobButtonPage"});
}

// A list that fails makes the whole load fail, and after that even a forced save must refuse, or
// half-loaded settings would replace the good ones in the file.
TEST_F(UserSettings, AreNotSavedAfterAFailedLoad) {
    // Without a "_Default" route listed, one is made and loaded; it cannot be, so the list fails.
    const SettingsFile file("[Settings]\nSMTPHost=\"mail\"\n[Routing__Default]\nPollingInterval=99999999999\n");
    const QByteArray before = file.Text();
    const auto settings = Over(file.Open());
    EXPECT_FALSE(settings->Load());
    EXPECT_FALSE(settings->Save(true));
    EXPECT_EQ(file.Text(), before);
}

// Unlike a failing list, a single number too big for 32 bits is logged and passed over. The values
// after it still load, and so does the current job. The save then puts the unreadable text back as
// it was instead of replacing it with a default.
TEST_F(UserSettings, AValueThatCannotBeReadStopsNeitherTheLoadNorTheSave) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"Settings", "InactivityTimeout"},
        {"Settings", "UploadSplitterDistance0"},
        {"Job Buttons", "JobButtonTextFontSize"},
    };
    for (const auto& [section, key] : cases) {
        SCOPED_TRACE(key.toStdString());
        // The errors are compared as a complete list below, so those of the case before must go.
        log.Clear();
        const QByteArray unreadable = key + "=99999999999\n";
        const SettingsFile file("[Settings]\nSettingNames=\"A\"\nLastSettingName=\"A\"\n" +
                                (section == "Settings" ? unreadable : "") +
                                "SMTPHost=\"mail\"\n[Job Buttons]\nUseJobButtonMenuPage=True\n" +
                                (section == "Job Buttons" ? unreadable : "") + "JobButtonIndex=3\n");
        const auto settings = Loaded(file);
        EXPECT_EQ(settings->SMTPHost(), "mail");
        EXPECT_EQ(settings->JobButtonIndex(), 3);
        EXPECT_TRUE(settings->Jobs().Item("A")->isLoaded());
        EXPECT_THAT(log.Errors(),
                    ElementsAre(AllOf(HasText("UserSettings_Class.SaveLoadAll"), HasText("[" + section + "] " + key))));
        EXPECT_THAT(log.Texts(), Contains("User Settings Loaded with Errors"));

        ASSERT_TRUE(settings->Save(true));
        EXPECT_THAT(file.Lines(section), Contains(QString(unreadable.trimmed())));
    }
}

// The line break in the font name cannot be saved, which makes the save give false. The other
// values must still reach all three sections, including the sticky font, which belongs to the
// annotation tools as well.
TEST_F(UserSettings, AFailedSaveGivesFalseAndLeavesLaterWritesWorking) {
    const SettingsFile file("[Settings]\nSticky_PenSize=9\n");
    const auto settings = Loaded(file);
    settings->StampToolFontName.Set("two\nlines");
    // Members on both sides of the annotation tools, and a tool after the one that fails.
    settings->BarcodeText.Set("before");
    settings->StickyFontName.Set("Courier");
    settings->JobButtonIndex.Set(4);
    settings->UploadFormTop.Set(7);
    EXPECT_FALSE(settings->Save(false));
    EXPECT_THAT(log.Texts(),
                IsSupersetOf({"Annotation Settings Saved with Errors", "User Settings Saved with Errors"}));
    EXPECT_THAT(file.Lines("Settings"), IsSupersetOf({"Barcode=\"before\"", "UploadFormTop=7"}));
    EXPECT_THAT(file.Lines("Annotations"), IsSupersetOf({"Sticky_FontName=\"Courier\"", "Sticky_PenSize=9"}));
    EXPECT_THAT(file.Lines("Job Buttons"), Contains("JobButtonIndex=4"));

    // With a font name that can be written again, the next failure comes from the size limit
    // alone.
    settings->StampToolFontName.Set("Arial");
    {
        const FileSizeLimit diskFull(100);
        EXPECT_FALSE(settings->Save(true));
    }
    // After both failures a single value must still reach the file. It is then found under "key"
    // although it was written as "Key", so case does not matter in the name.
    settings->SetPluginSystemPropertyValue("Key", {}, false, false, "value");
    EXPECT_EQ(Loaded(file)->PluginSystemPropertyValue("key", {}, false, false), "value");
    EXPECT_EQ(Loaded(file)->StickyPenSize(), 9);
}

// The old layout kept button and annotation values in [Settings] and counted the stamp texts from
// 1, so StampTool_Text1 becomes StampTool_Text0 and number 30 becomes 29. Only a full save may
// move them. A few similar keys, such as TextTool_FontSize, stay in [Settings], and so does a key
// that nobody knows.
TEST_F(UserSettings, OldLayoutKeysMoveWhenSavedAndNotBefore) {
    const SettingsFile file(R"([Settings]
JobButtonIndex=5
JobButtonGroupName27="Last"
JobButtonTextFontSize=20
TextTool_FontBold=True
TextTool_FontSize=30
StampTool_Text1="one\013two"
StampTool_Text30="oldest"
Unknown=kept
)");
    const auto settings = Loaded(file);
    // This turns AutoSave on, and with it the current layout; and anybody may rewrite [Settings].
    settings->SetPluginSystemPropertyValue("Key", {}, false, false, "value");
    settings->Store().INIFile().SaveSection("Settings");
    EXPECT_THAT(file.Lines("Settings"), IsSupersetOf({"JobButtonIndex=5", "TextTool_FontBold=True"}));

    ASSERT_TRUE(settings->Save(false));
    const QStringList kept = file.Lines("Settings");
    EXPECT_THAT(kept, IsSupersetOf({"JobButtonTextFontSize=20", "TextTool_FontSize=30", "Unknown=kept"}));
    for (const char* moved : {"JobButtonIndex", "JobButtonGroupName", "TextTool_FontBold", "StampTool_"}) {
        EXPECT_THAT(kept, Not(Contains(HasText(moved))));
    }
    // The file keeps the break as \013, while the loaded value has a carriage return and line feed
    // in its place.
    EXPECT_THAT(file.Lines("Annotations"), Contains(R"(StampTool_Text0="one\013two")"));

    const auto again = Loaded(file);
    EXPECT_EQ(again->JobButtonIndex(), 5);
    EXPECT_EQ(again->JobButtonGroupName(27), "Last");
    EXPECT_TRUE(again->TextToolFontBold());
    EXPECT_EQ(again->StampToolRecentText(0), "one\r\ntwo");
    EXPECT_EQ(again->StampToolRecentText(29), "oldest");
    EXPECT_EQ(again->SettingsVersion(), Common_Functions::AppVersionText());
}

// The old keys may leave [Settings] only once the new sections are really in the file. Had the
// failed save dropped them from the store, rewriting the section below would remove them from the
// file too, and both values would be lost.
TEST_F(UserSettings, OldLayoutKeysOutliveASaveThatCouldNotBeWritten) {
    const SettingsFile file("[Settings]\nJobButtonIndex=5\nSticky_PenSize=9\n");
    const auto settings = Loaded(file);
    {
        const FileSizeLimit diskFull(100);
        ASSERT_FALSE(settings->Save(false));
    }
    // As the root does when it saves its own values.
    settings->Store().SaveLongSetting("Settings", "ScreenCount", 2);
    settings->Store().INIFile().SaveSection("Settings");

    const auto again = Loaded(file);
    EXPECT_EQ(again->JobButtonIndex(), 5);
    EXPECT_EQ(again->StickyPenSize(), 9);
}

// [Job Buttons] is already there, so its index 6 counts and the old 5 is neither read nor removed.
// There is no [Annotations] yet, so the pen size is still taken from [Settings] and moves out with
// the save.
TEST_F(UserSettings, EachHalfOfTheLayoutIsJudgedByItself) {
    const SettingsFile file(
        "[Settings]\nJobButtonIndex=5\nSticky_PenSize=9\n[Job "
        "Buttons]\nUseJobButtonMenuPage=False\nJobButtonIndex=6\n");
    const auto settings = Loaded(file);
    EXPECT_EQ(settings->JobButtonIndex(), 6);
    EXPECT_EQ(settings->StickyPenSize(), 9);
    ASSERT_TRUE(settings->Save(false));
    EXPECT_THAT(file.Lines("Settings"), AllOf(Contains("JobButtonIndex=5"), Not(Contains("Sticky_PenSize=9"))));
}

// The name "a" finds job "A", and only that job is loaded. An empty name becomes "_Default"
// without a message, while a name that is not in the list does so with an error.
TEST_F(UserSettings, ACurrentNameLoadsItsItemOrGivesWayToTheDefault) {
    const SettingsFile file(
        "[Settings]\nSettingNames=\"A;B\"\nLastSettingName=\"a\"\nLastReportName=\"\"\n"
        "[ZTR]\nLastZTRName=\"Gone\"\n");
    const auto settings = Loaded(file);
    EXPECT_TRUE(settings->Jobs().Item("A")->isLoaded());
    EXPECT_FALSE(settings->Jobs().Item("B")->isLoaded());
    EXPECT_EQ(settings->LastReportName(), "_Default");
    EXPECT_EQ(settings->LastZTRName(), "_Default");
    EXPECT_THAT(log.Errors(),
                ElementsAre("UserSettings_Class.LastZTRName: 'Gone' not found using default ztr as current ztr"));

    // Setting the name loads the item at once, without a new load of the settings.
    settings->LastSettingName.Set("b");
    EXPECT_TRUE(settings->Jobs().Item("B")->isLoaded());
    ASSERT_TRUE(settings->Save(false));
    EXPECT_THAT(file.Lines("ZTR"), ElementsAre("LastZTRName=\"_Default\""));

    // With the default gone as well there is nothing to fall back on. The name "C" is held in
    // memory, but the save succeeds without writing it, so the file keeps "b", the last name that
    // had a job.
    settings->Jobs().Remove("_Default", false);
    settings->LastSettingName.Set("C");
    EXPECT_THAT(log.Errors(), Contains(HasText("Jobs 'C' and '_Default' not found. this will cause errors")));
    ASSERT_TRUE(settings->Save(false));
    EXPECT_EQ(settings->LastSettingName(), "C");
    EXPECT_THAT(file.Lines("Settings"), Contains("LastSettingName=\"b\""));
}

// The name is set twice to show that a second part is not added. The fresh load sees the part
// although no save is called here, so the conversion writes it.
TEST_F(UserSettings, MakingAnUploadCurrentConvertsItsSecondODBCRun) {
    const SettingsFile file("[Upload]\nUploadNames=\"Mail\"\n[Upload_Mail]\nODBCRunAsSecondUpload=True\n");
    const auto settings = Loaded(file);
    settings->LastUploadName.Set("Mail");
    settings->LastUploadName.Set("Mail");
    EXPECT_THAT(Loaded(file)->Uploads().names(), ElementsAre("Mail", "_Default", "Mail - ODBC Part"));
}

/// Hands the settings a new list, which must take their store and be the one that the current name works on from then.
template <typename List>
void ExpectTakenInPlace(UserSettings_Class& settings, void (CurrentItems::*set)(std::unique_ptr<List>),
                        List& (CurrentItems::*get)() const, TextSetting& currentName) {
    auto list = std::make_unique<List>();
    // Moving the pointer does not move the list, so this reference stays good after the settings
    // have taken ownership.
    List& taken = *list;
    (settings.*set)(std::move(list));
    EXPECT_EQ(&(settings.*get)(), &taken);
    EXPECT_EQ(taken.SettingsStore(), settings.SettingsStore());

    ASSERT_TRUE(taken.Load(/*addMissingDefault=*/true));
    // Item B of the new list gets loaded only if the name now looks there and no longer in the
    // list that was replaced.
    currentName.Set("b");
    EXPECT_TRUE(Required(taken.Item("B")).isLoaded()) << currentName.Key();

    // A null list is refused with error 91, and the list in use must stay in place.
    EXPECT_THAT([&] { (settings.*set)(nullptr); }, ThrowsError(91));
    EXPECT_EQ(&(settings.*get)(), &taken);
}

TEST_F(UserSettings, TakeANewCollectionInPlaceOfEachOfTheirOwn) {
    const SettingsFile file(R"([Settings]
SettingNames="_Default;B"
[Upload]
UploadNames="_Default;B"
[Routing]
RoutingNames="_Default;B"
[ZTR]
ZTRNames="_Default;B"
[Reports]
ReportNames="_Default;B"
[Barcodes]
BarcodeNames="_Default;B"
)");
    const auto loaded = Loaded(file);
    UserSettings_Class& settings = *loaded;
    ExpectTakenInPlace(settings, &CurrentItems::SetJobs, &CurrentItems::Jobs, settings.LastSettingName);
    ExpectTakenInPlace(settings, &CurrentItems::SetUploads, &CurrentItems::Uploads, settings.LastUploadName);
    ExpectTakenInPlace(settings, &CurrentItems::SetRoutes, &CurrentItems::Routes, settings.LastRoutingName);
    ExpectTakenInPlace(settings, &CurrentItems::SetZTRS, &CurrentItems::ZTRS, settings.LastZTRName);
    ExpectTakenInPlace(settings, &CurrentItems::SetReports, &CurrentItems::Reports, settings.LastReportName);
    ExpectTakenInPlace(settings, &CurrentItems::SetBarcodes, &CurrentItems::Barcodes, settings.LastBarcodeName);
}

// With an empty AppDataPath the folder of the settings file is used. Before a load the template
// path is still the bare "Templates", while the cache path already has its folder.
TEST_F(UserSettings, FoldersFollowTheDataFolder) {
    const SettingsFile empty("[Settings]\nAppDataPath=\"\"\n");
    const QString folder = FileSystem::GetParentFolderName(empty.Path());
    const auto unread = Over(empty.Open());
    EXPECT_EQ(unread->ZTRTemplatePath(), "Templates");
    EXPECT_EQ(unread->CachePath(), folder + "/Cache");
    EXPECT_EQ(Loaded(empty)->ZTRTemplatePath(), folder + "/Templates");

    // The variable must exist while the settings load and the paths are asked for, because %SCANS%
    // is replaced by its value.
    const ScopedVariable variable("SCANS", "/scans");
    const SettingsFile file("[Settings]\nAppDataPath=\"%SCANS%\"\n");
    const auto settings = Loaded(file);
    EXPECT_EQ(settings->AuditDatabasePath(), "/scans/Corvana_Audit.mdb");
    EXPECT_EQ(settings->DeleteDirectory(), "/scans/deleted");
    // Number 0 gives the plain name, and -1 gives one with a tilde and the number in it. An empty
    // extension, as in the last line, leaves out the dot too.
    EXPECT_EQ(settings->TempFilePath(0), "/scans/Cache/Corvanatmp.tif");
    EXPECT_EQ(settings->TempFilePath(-1), "/scans/Cache/~Corvanatmp-1.tif");
    EXPECT_EQ(settings->OCRPageFile("tif"), "/scans/Cache/~ocrpage.tif");
    EXPECT_EQ(settings->OMRPageFile(""), "/scans/Cache/~omrpage");
}

// The 12 recent files are cut to 8. Width 4 is no number and gets the same 65 as width 6, which is
// missing, while the 3 is kept as it is.
TEST_F(UserSettings, IrregularValues) {
    const SettingsFile file(
        "[Settings]\nRecentFilesToShow=12\nUploadColumnWidth4=abc\nUploadColumnWidth5=3\n"
        "[ZTR DEFAULTS]\nObjectivePort=\"99\"\n");
    const auto settings = Loaded(file);
    EXPECT_EQ(settings->RecentFilesToShow(), 8);
    EXPECT_EQ(settings->ObjectivePort(), "99");
    EXPECT_THAT(settings->UploadColumnWidths(), ElementsAre(0, 0, 0, 0, 65, 3, 65));

    settings->UploadSplitterDistances.Set({1, 2, 3});
    ASSERT_TRUE(settings->Save(false));
    // The list in memory keeps all three distances, but there are only two keys for them, so the
    // third is gone after a load.
    EXPECT_THAT(settings->UploadSplitterDistances(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Loaded(file)->UploadSplitterDistances(), ElementsAre(1, 2));

    for (TextSetting* text :
         {&settings->SMTPHost, &settings->SMTPLogin, &settings->SMTPSendersName, &settings->SMTPReplyAddress}) {
        text->Set("x");
    }
    EXPECT_FALSE(settings->SMTPConfigured());
    // A password of one space is enough to count as set, since the text is not trimmed for this
    // check.
    settings->SMTPPassword.Set(" ");
    EXPECT_TRUE(settings->SMTPConfigured());
}

// A list that is too short is not refused when it is set. Writing it stores the values it has and
// fails with error 9 at the first one missing, so UploadSplitterDistance1 keeps its old 5. The
// widths are still saved after that failure.
TEST_F(UserSettings, AShortLayoutListIsHeldWholeAndFailsWhenItIsWrittenOrRead) {
    const SettingsFile file("[Settings]\nUploadSplitterDistance0=4\nUploadSplitterDistance1=5\n");
    const auto settings = Loaded(file);
    settings->UploadSplitterDistances.Set({1});
    EXPECT_THAT(settings->UploadSplitterDistances(), ElementsAre(1));
    settings->UploadColumnWidths.Set({1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(settings->Save(false));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("[Settings] UploadSplitterDistance1): 9")));
    EXPECT_THAT(file.Lines("Settings"),
                IsSupersetOf({"UploadSplitterDistance0=1", "UploadSplitterDistance1=5", "UploadColumnWidth6=7"}));

    // With AutoSave on, the same error comes out of Set itself, after the 8 has been written.
    settings->SetAutoSave(true);
    EXPECT_THAT([&] { settings->UploadColumnWidths.Set({8}); }, ThrowsError(9));
    EXPECT_THAT(file.Lines("Settings"), IsSupersetOf({"UploadColumnWidth0=8", "UploadColumnWidth1=2"}));
    // With AutoLoad on, reading refreshes the list from the file and meets the missing entries in
    // the held list. Switched off again, the single value is still there.
    settings->SetAutoLoad(true);
    EXPECT_THAT([&] { settings->UploadColumnWidths(); }, ThrowsError(9));
    settings->SetAutoLoad(false);
    EXPECT_THAT(settings->UploadColumnWidths(), ElementsAre(8));
}

// Blank names are ignored, and names that differ only in case count as one, so the ten entries
// make nine. Adding " E " trims it, takes out "e", puts "E" in front and cuts the list to eight,
// which drops "i".
TEST_F(UserSettings, RecentFiles) {
    const auto fresh = Loaded(SettingsFile());
    EXPECT_EQ(fresh->RecentFileCount(), 0);
    fresh->AddRecentFile("  ");
    fresh->AddRecentFile("a.tif");
    EXPECT_THAT(fresh->RecentFiles(), ElementsAre("a.tif"));

    const auto settings = Loaded(SettingsFile("[Settings]\nRecentFiles=\"a;b;A;c;d;e;f;g;h;i\"\n"));
    EXPECT_EQ(settings->RecentFiles().size(), 9);
    EXPECT_EQ(settings->RecentFileCount(), 8);
    settings->AddRecentFile(" E ");
    EXPECT_EQ(settings->RecentFiles().join(""), "Eabcdfgh");
}

// There are 30 places, so adding t0 to t30 pushes out t0. "T29" replaces "t29" and goes to the
// front, before t30. Clearing with true takes out just that newest text and moves the others up,
// which leaves the last place empty; false empties the list. No store is needed for any of this.
TEST_F(UserSettings, RecentStampTexts) {
    UserSettings_Class settings;
    for (qint32 number = 0; number <= 30; ++number) {
        settings.AddStampToolRecentText(QString("t%1").arg(number));
    }
    settings.AddStampToolRecentText("T29");
    const auto ends = [&] {
        return QStringList{settings.StampToolRecentText(0), settings.StampToolRecentText(1),
                           settings.StampToolRecentText(29)};
    };
    EXPECT_THAT(ends(), ElementsAre("T29", "t30", "t1"));
    settings.ClearStampToolRecentText(true);
    EXPECT_THAT(ends(), ElementsAre("t30", "t28", ""));
    settings.ClearStampToolRecentText(false);
    EXPECT_THAT(ends(), ElementsAre("", "", ""));
}

// The pen size that cannot be read moves to [Annotations] with its text unchanged, next to the 9
// that was read normally, and it is logged once.
TEST_F(UserSettings, AnUnreadableAnnotationCostsNeitherTheLoadNorItsNeighbours) {
    const SettingsFile file("[Settings]\nFreehand_PenSize=99999999999\nSticky_PenSize=9\n");
    ASSERT_TRUE(Loaded(file)->Save(false));
    EXPECT_THAT(log.Errors(),
                ElementsAre(AllOf(HasText("SaveLoadAnnotations"), HasText("[Settings] Freehand_PenSize"))));
    EXPECT_THAT(file.Lines("Annotations"), IsSupersetOf({"Freehand_PenSize=99999999999", "Sticky_PenSize=9"}));
}

// The source's keys go over those of the target: the 7 replaces the 1, the font name is added, and
// the pen size that only the target has stays.
TEST_F(UserSettings, AnnotationsAreMergedVerbatim) {
    const SettingsFile source("[Annotations]\nEllipseTool_BackStyle=7\nSticky_FontName=\"Courier\"\n");
    const SettingsFile exported("[Annotations]\nEllipseTool_BackStyle=1\nSticky_PenSize=9\n");
    ASSERT_TRUE(Loaded(source)->ExportAnnotationsTo(exported.Open()));
    EXPECT_THAT(
        exported.Lines("Annotations"),
        testing::UnorderedElementsAre("Sticky_PenSize=9", "EllipseTool_BackStyle=7", "Sticky_FontName=\"Courier\""));

    const SettingsFile file;
    const auto settings = Loaded(file);
    ASSERT_TRUE(settings->ImportAnnotationsFrom(exported.Open()));
    // Importing from its own store must do no harm: the section still has three lines at the end.
    ASSERT_TRUE(settings->ImportAnnotationsFrom(settings->SettingsStore()));
    // An import changes the store but not the values in memory, so the font stays "Arial" until
    // the annotations are loaded again.
    EXPECT_EQ(settings->StickyFontName(), "Arial");
    ASSERT_TRUE(settings->LoadAnnotations());
    EXPECT_EQ(settings->StickyFontName(), "Courier");
    EXPECT_EQ(file.Lines("Annotations").size(), 3);

    EXPECT_FALSE(settings->ImportAnnotationsFrom(nullptr));
    // The refused import must leave neither automatic loading nor bulk saving switched on, as
    // later reads and writes would then behave differently.
    EXPECT_FALSE(settings->AutoLoad() || settings->Store().INIFile().BulkSave());
    EXPECT_FALSE(UserSettings_Class().LoadAnnotations());
}

// Without the menu page, numbers run from 1 to 14, so -2 becomes 1 and 20 becomes 14. With it the
// page is 0 whatever the file says. Once the menu page is switched off, that 0 is saved as 1.
TEST_F(UserSettings, TheButtonPageStaysWithinTheGrid) {
    const std::pair<const char*, qint32> cases[] = {{"False\nJobButtonPage=-2", 1},
                                                    {"False\nJobButtonPage=5", 5},
                                                    {"False\nJobButtonPage=20", 14},
                                                    {"True\nJobButtonPage=5", 0}};
    for (const auto& [lines, page] : cases) {
        const SettingsFile file("[Job Buttons]\nUseJobButtonMenuPage=" + QByteArray(lines) + '\n');
        const auto settings = Loaded(file);
        EXPECT_EQ(settings->JobButtonPage(), page) << lines;

        settings->UseJobButtonMenuPage.Set(false);
        ASSERT_TRUE(settings->Save(false));
        EXPECT_THAT(file.Lines("Job Buttons"), Contains(QString("JobButtonPage=%1").arg(std::max(page, 1))));
    }
}

TEST_F(UserSettings, ButtonNamesOfMissingJobsAreHiddenButKept) {
    const SettingsFile file;
    const auto settings = Loaded(file);
    // This text has 200 names, of which the list keeps 196.
    settings->JobButtonNames.Set(QString("x;").repeated(200));
    EXPECT_EQ(settings->JobButtonNames().split(';').size(), 196);

    // Filling place 2 pads place 1 with an empty name. Asked for alone, "Gone" reads as empty
    // because there is no such job, but the full list keeps it, so the save does not lose it.
    settings->JobButtonNames.Set("Gone");
    settings->SetJobButtonName(2, "_default");
    EXPECT_EQ(settings->JobButtonName(0), "");
    EXPECT_EQ(settings->JobButtonName(2), "_default");
    ASSERT_TRUE(settings->Save(false));
    EXPECT_EQ(Loaded(file)->JobButtonNames(), "Gone;;_default");

    settings->JobButtonGroupName.Set(0, "Top");
    EXPECT_THAT(settings->JobButtonGroupNames(true).mid(0, 2), ElementsAre("Top", "(Group 2)"));
}

/// Three pages of two buttons and the start of a fourth; the job "x" does not exist.
constexpr char ButtonPages[] = R"([Settings]
SettingNames="a;b;c;d;e"
[Job Buttons]
UseJobButtonMenuPage=False
JobButtonNames="a;b;c;d;e;x;a"
JobButtonGroupName0="First"
JobButtonGroupName5="Sixth"
)";

// Pages are written in the order asked for. With two buttons each, page 3 holds "e" and "x" at
// places 4 and 5, and the missing job "x" goes out as an empty name. Group names move with their
// places, so for pages 3 and 1 "Sixth" goes from 5 to 1 and "First" from 0 to 2. With retain, each
// page stays at its old place.
TEST_F(UserSettings, ExportsButtonPages) {
    const SettingsFile file(ButtonPages);
    const auto settings = Loaded(file);
    const auto exported = [&](const QList<qint32>& pages, bool retain) {
        const SettingsFile target;
        EXPECT_TRUE(settings->ExportJobButtonPagesTo(target.Open(), pages, 2, retain));
        return target.Lines("Job Buttons");
    };
    EXPECT_THAT(exported({3, 1}, false), IsSupersetOf({"JobButtonNames=\"e;;a;b\"", "JobButtonGroupName1=\"Sixth\"",
                                                       "JobButtonGroupName2=\"First\""}));
    EXPECT_THAT(exported({3}, true), IsSupersetOf({"JobButtonNames=\";;;;e;\"", "JobButtonGroupName5=\"Sixth\""}));
    EXPECT_THAT(exported({}, false), Contains("JobButtonNames=\"a;b;c;d\""));

    const SettingsFile target;
    const auto store = target.Open();
    EXPECT_THAT([&] { settings->ExportJobButtonPagesTo(store, {1, 15}, 2, false); }, ThrowsError(9));
    EXPECT_THAT([&] { settings->ExportJobButtonPagesTo(store, {}, 0, false); }, ThrowsError(11));
    // Bad page numbers or sizes must be found before anything is written, and bulk saving must be
    // off again afterwards.
    EXPECT_FALSE(store->SectionExists("Job Buttons") || store->INIFile().BulkSave());
}

TEST_F(UserSettings, ImportsButtonPagesOnlyIfAllOfThemFit) {
    const SettingsFile source(ButtonPages);
    const SettingsFile file("[Settings]\nJobButtonNames=\"m;n\"\nJobButtonGroupName0=\"Mine\"\n");
    const auto settings = Loaded(file);
    const auto import = [&](const QList<qint32>& from, const QList<qint32>& to, bool clear) {
        EXPECT_TRUE(settings->ImportJobButtonPagesFrom(source.Open(), from, to, 2, clear));
        return settings->JobButtonNames() + ' ' + settings->JobButtonGroupNames(false).mid(0, 4).join(',');
    };

    // Page 4 has only one button, page 0 does not exist, and 15 is past the last page. Each call
    // would clear the buttons, yet "m;n" is still there in the next result, so the pages are
    // checked before anything changes.
    EXPECT_THAT([&] { import({1, 4}, {1, 2}, true); }, ThrowsError(9));
    EXPECT_THAT([&] { import({1, 0}, {1, 2}, true); }, ThrowsError(9));
    EXPECT_THAT([&] { import({1, 2}, {1, 15}, true); }, ThrowsError(9));
    // Page 3 goes to places 2 and 3. Here "x" comes along although it has no job, and "Sixth"
    // moves from place 5 to 3.
    EXPECT_EQ(import({3}, {2}, false), "m;n;e;x Mine,,,Sixth");
    EXPECT_THAT(log.Errors(), IsEmpty());

    // The two lists differ in length, so the target pages are ignored and page 2 stays page 2.
    // Clearing has removed what the import before brought in.
    EXPECT_EQ(import({2}, {1, 3}, true), ";;c;d ,,,");
    EXPECT_THAT(log.Texts(), Contains("Source and target page number arrays are different lengths"));
    EXPECT_EQ(import({}, {}, false), "a;b;c;d;e;x First,,,");
}

}  // namespace
}  // namespace corvana::test
