/*
 * Tests a template as a whole and the list that holds several of them: how settings under older
 * keys are taken over and when those keys go, where defaults come from, how upload columns are
 * named, and which sections a copy, a removal or an overwrite touches. Many tests change or save
 * one template and then load a second one from the same file, so that they check what was stored
 * and not what is still in memory. The tests of the older layout share one file text and one check
 * of what must come out of it.
 */
#include "foundation/scrambler.h"
#include "settings/templates/application_constants.h"
#include "settings/templates/template_fixture.h"
#include "settings/templates/ztr_collection.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

TEST(Template, TakesOverOlderKeysAndDropsThemWhenItIsSaved) {
    const SettingsFile file(R"([ZTR_T]
IndexZoneFilename="C:\Forms\claim.tif"
PadCustomOutputFieldsWithSpaces=True
OMRGroupDefaultMinHits=1
OMRGroupDefaultMaxHits=3
IndexObjectiveServer0="first"
IndexObjectiveServer1="last"
IndexObjectiveServer2=" "
IndexObjectiveServer4="behind a gap"
IndexObjectivePort0=""
IndexObjectiveVersion0=""
IndexWorkSite8XPassword0=")" +
                            EncryptString("secret").toUtf8() + "\"\n");
    const auto ztr = LoadedFrom(file);
    // The template is already loaded once, so this also checks that a second load on top of the
    // first does no harm.
    ASSERT_TRUE(ztr->Load() && ztr->Save());

    // The numbered servers are read up to the first missing number, 3, and the last one that is
    // not blank wins. Server 4 lies behind the gap and keeps its key. The template path is cut
    // down to the file name, and the older hit limits 1 and 3 become the list "1-3".
    EXPECT_THAT(file.Lines("ZTR_T"),
                ElementsAre(R"(IndexObjectiveServer4="behind a gap")", R"(OMRGroupValidHits="1-3")",
                            R"(TemplatePath="claim.tif")", R"(EDRMSIntegrationType="")", "UseFixedWidthFields0=True",
                            R"(ObjectiveServer="last")", R"(ObjectivePort="")", HasText("WorkSite8XPassword="),
                            "ZTR_IndexCount=0", "TemplatePageCount=0"));
    // The scrambled text is not compared above, so the password is checked by reading it back.
    EXPECT_EQ(LoadedFrom(file)->Worksite8X_Password(), "secret");
    // The blank older version gives way to 7.0, and no version line is saved, whereas the blank
    // port was taken over as it is.
    EXPECT_EQ(ztr->ObjectiveVersion(), "7.0");
}

TEST(Template, AnOverruledOlderKeyStaysUntilItWouldComeBackIntoForce) {
    const SettingsFile file(
        "[ZTR_T]\nObjectivePort=9\nIndexObjectivePort0=1\n"
        "OMRGroupValidHits=4\nOMRGroupDefaultMinHits=2\n");
    const auto ztr = LoadedFrom(file);
    ASSERT_TRUE(ztr->Save());
    // The newer keys win, so the older ones have no effect and are left alone.
    EXPECT_THAT(file.Lines("ZTR_T"), IsSupersetOf({"IndexObjectivePort0=1", R"(ObjectivePort="9")",
                                                   "OMRGroupDefaultMinHits=2", R"(OMRGroupValidHits="4")"}));

    // A save can leave out a value that equals its default. With the newer key gone, an older key
    // still in the file would be read again, here as port 1 instead of 8008.
    ztr->ObjectivePort.Set("8008");
    ztr->OMRGroupValidHits.Set("1");
    ASSERT_TRUE(ztr->Save());
    EXPECT_EQ(LoadedFrom(file)->ObjectivePort(), "8008");
    EXPECT_EQ(LoadedFrom(file)->OMRGroupValidHits(), "1");
}

TEST(Template, AnOlderPasswordThatDoesNotUnscrambleStays) {
    const SettingsFile file("[ZTR_T]\nIndexObjectivePassword0=?\n");
    // LoadedFrom expects a successful load, so a password that cannot be unscrambled must not make
    // the load fail.
    ASSERT_TRUE(LoadedFrom(file)->Save());
    EXPECT_THAT(file.Lines("ZTR_T"), Contains("IndexObjectivePassword0=?"));
}

TEST(Template, TheTwoOutputFilesShareTheirDefaultsKeys) {
    const SettingsFile file("[ZTR DEFAULTS]\nZTROutputFieldDelimiter=|\nUseQuotedFields0=False\n");
    const auto ztr = LoadedFrom(file);
    // Output file 1 takes its defaults from a key without a number and from a key numbered 0;
    // there is no separate set for it.
    EXPECT_EQ(ztr->ZTROutputFieldDelimiter(1), "|");
    EXPECT_FALSE(ztr->UseQuotedFields(1));
    // Loading adds nothing to the defaults section. The missing defaults are written by the save
    // below.
    EXPECT_FALSE(ztr->Store().SettingExists("ZTR DEFAULTS", "TemplatePath"));

    ztr->ZTROutputIndexDataRecordFormat.Set(1, "<<F1>>\r\n<<F2>>");
    ASSERT_TRUE(ztr->Save());
    // The line break is stored as \013, which keeps the value on a single line of the file.
    EXPECT_THAT(file.Lines("ZTR_T"), Contains(R"(ZTROutputIndexDataRecordFormat1="<<F1>>\013<<F2>>")"));
    EXPECT_TRUE(ztr->Store().SettingExists("ZTR DEFAULTS", "TemplatePath"));
}

TEST(Template, TheFirstFieldWithAStoreOptionGivesAMissingIntegrationType) {
    // The lower field decides first: TRIM on field 1 beats DocuShare on field 2. Within one field,
    // DocuShare goes before TRIM and Objective before WorkSite. A button type of -1 does not count
    // as set, and a type that is present but empty is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"IndexTRIMBrowseButtonType1=1\nIndexCreateDocushareFolder2=True\n", "TRIM"},
        {"IndexTRIMBrowseButtonType1=1\nIndexAppendDocushareFile1=True\n", "DocuShare"},
        {"IndexObjectiveBrowseButtonType2=2\nIndexWorkSite8XBrowseButtonType2=1\n", "Objective"},
        {"IndexTRIMBrowseButtonType0=-1\nIndexWorkSite8XBrowseButtonType2=1\n", "WorkSite"},
        {"IndexTRIMBrowseButtonType1=1\nEDRMSIntegrationType=\"\"\n", ""},
    };
    for (const auto& [keys, type] : cases) {
        const SettingsFile file(QByteArray("[ZTR_T]\nZTR_IndexCount=3\n") + keys);
        EXPECT_EQ(LoadedFrom(file)->EDRMSIntegrationType(), type) << keys;
    }
}

TEST(Template, NamesTheColumnsOfAnOutputFile) {
    const SettingsFile file("[ZTR_T]\nIndexName0=Last, First\nIndexName1=Sum\nOMRGroupMembers0=1\nOMRName0=Marks\n");
    const auto current = LoadedFrom(file);
    // Without a custom format the system columns come first, then the fields. The comma in "Last,
    // First" does not split the name.
    EXPECT_THAT(current->FieldNamesForUpload(1),
                ElementsAre("(File Path)", "(Operator Name)", "(Date Processed)", "(Time Processed)",
                            "(Pages Processed)", "Last, First", "Sum"));

    FixedContext context;
    ZTR_Class ztr;
    ztr.OutputZTRAsCustomFormat.Set(true);
    ztr.ZTROutputFieldDelimiter.Set(1, ",");
    // A custom format with no record format names no columns.
    EXPECT_THAT(ztr.FieldNamesForUpload(1), IsEmpty());
    ztr.ZTROutputIndexDataRecordFormat.Set(
        1, "<<S4(hh)>>,<<s17>>,<<S18>>\r\n<<job>>,<<G1>>,<<H1>>,\"<<F1>>\",<<Z2>>,<<F3>>");
    // The placeholders are resolved against the current template of the context, and none is set
    // yet.
    EXPECT_THAT([&] { ztr.FieldNamesForUpload(1); }, ThrowsError(Errors::ObjectNotSet().Number()));

    context.currentZTR = current.get();
    // The names come from the current template, as ztr has no fields of its own. A line break
    // separates columns like the delimiter does, quotes are stripped, and letter case and the
    // "(hh)" make no difference. <<S18>> and <<F3>> have nothing to refer to and stay as they are.
    EXPECT_THAT(ztr.FieldNamesForUpload(1),
                ElementsAre("(Time Processed)", "(Prompted Index Filename)", "<<S18>>", "(Job Name)", "Group - Marks",
                            "Group Hits Combined - Marks", "Last, First", "Zone Image - Sum", "<<F3>>"));
    ztr.ZTROutputFieldDelimiter.Set(1, " ");
    // A blank as the delimiter yields no names, although the record format is still set.
    EXPECT_THAT(ztr.FieldNamesForUpload(1), IsEmpty());

    ztr.UseCustomHeadingsAsUploadFieldNames.Set(1, true);
    ztr.ZTROutputIndexHeaderRecordFormat.Set(1, "Name, A|B,");
    // The headings are split at commas even though the delimiter is now a blank. The blank before
    // "A|B" is kept, and the comma at the end adds an empty name.
    EXPECT_THAT(ztr.FieldNamesForUpload(1), ElementsAre("Name", " A|B", ""));

    const auto outOfRange = ThrowsError(Errors::SubscriptOutOfRange().Number());
    EXPECT_THAT([&] { ztr.FieldNamesForUpload(2); }, outOfRange);
    // Placeholders count from 1 and SystemFieldName from 0, so <<S17>> above is index 16, and 17
    // is out of range.
    EXPECT_THAT([] { Application_Constants::SystemFieldName(17); }, outOfRange);
}

TEST(Template, AnswersFromItsFieldsAndItsFirstPage) {
    const SettingsFile file(
        "[ZTR_T]\nZTR_IndexCount=2\nIndexBlackoutZoneOn2ndOutputFile1=True\n"
        "IndexUseFieldAsRoutingText1=True\n[ZTR_T_Page0]\nTemplateAlignmentType=2\n");
    const auto ztr = LoadedFrom(file);
    // The only redaction option in the file belongs to the second output file, so the first must
    // not report any.
    EXPECT_FALSE(ZTR_Class::UsingZTRRedactionOn1stOutputFile(*ztr));
    EXPECT_TRUE(ZTR_Class::UsingZTRRedactionOn2ndOutputFile(*ztr));
    EXPECT_TRUE(ztr->UsesFieldAsRoutingText());

    // The file has a page section but no page count, so there is no first page that could take the
    // setting, and the call has no effect.
    ztr->SetHasRegoException(true);
    EXPECT_FALSE(ztr->HasRegoException());
    ztr->TemplatePages.Resize(1);
    // The answer follows the alignment type of the first page: true for the 2 from its section,
    // false once the type is 1.
    EXPECT_TRUE(ztr->HasRegoException());
    ztr->TemplatePages.At(0).TemplateAlignmentType.Set(1);
    EXPECT_FALSE(ztr->HasRegoException());
}

/// Fields and groups in the template's own section, without counts. The second group has no members.
constexpr char OlderLayout[] = R"([ZTR_T]
IndexName0="Yes"
IndexName1="No"
IndexZoneLeft1=40
IndexName2=""
OMRName0="Answer"
OMRGroupMembers0="1,2"
OMRMinHits0=0
OMRMaxHits0=2
OMRGroupMembers1=""
OMRName2="Refusal"
OMRGroupMembers2="2"
GroupZoneTop2=7
)";

// A failed ASSERT leaves only this function, so the calling test goes on.
void ExpectAllOfTheOlderLayout(const ZTR_Class& ztr) {
    // There is no field count, and the empty IndexName2 ends the list after two fields.
    ASSERT_THAT(ztr.Fields.names(), ElementsAre("Yes", "No"));
    EXPECT_EQ(ztr.Fields.At(1).ZoneLeft(), 40);
    // Only the first two names are compared, because some callers have added a third group. The
    // group without members is dropped, which moves Refusal from index 2 to 1 together with its
    // zone.
    ASSERT_THAT(ztr.OMRGroups.names().mid(0, 2), ElementsAre("Answer", "Refusal"));
    EXPECT_THAT(ztr.OMRGroups.At(0).Members(), ElementsAre(1, 2));
    EXPECT_EQ(ztr.OMRGroups.At(0).ValidHits(), "0-2");
    EXPECT_THAT(ztr.OMRGroups.At(1).Members(), ElementsAre(2));
    EXPECT_EQ(ztr.OMRGroups.At(1).GroupZoneTop(), 7);
}

TEST(TemplateOlderLayout, AnyFirstWriteTakesEveryGroupAlongAndLeavesTheOlderKeysButTheHitLimits) {
    // Each entry is a different first write to a file in the older layout. The two loaded groups
    // have indexes 0 and 1, so a new one goes in at 2.
    const std::pair<const char*, bool (*)(ZTR_Class&)> writes[] = {
        {"the template", [](ZTR_Class& ztr) { return ztr.Save(); }},
        {"the count", [](ZTR_Class& ztr) { return ztr.OMRGroups.Save(false); }},
        {"one group", [](ZTR_Class& ztr) { return ztr.OMRGroups.At(0).Save(); }},
        {"a new group", [](ZTR_Class& ztr) { return ztr.OMRGroups.AddNew(2); }},
        {"a copied group", [](ZTR_Class& ztr) { return ztr.OMRGroups.AddNew(2, 0); }},
        {"the switch", [](ZTR_Class& ztr) { return ztr.OMRGroups.SetAutoSave(true), true; }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const SettingsFile file(OlderLayout);
        QStringList olderKeys = file.Lines("ZTR_T");
        // The prefix matches OMRMinHits0 and OMRMaxHits0, but neither the names nor the members of
        // the groups.
        olderKeys.removeIf([](const QString& line) { return line.startsWith("OMRM"); });
        ASSERT_TRUE(write(*LoadedFrom(file)));

        ExpectAllOfTheOlderLayout(*LoadedFrom(file));
        // Refusal has to reach the new section under its new index even when only group 0 or a new
        // group was written; otherwise the next load would miss it.
        EXPECT_THAT(file.Lines("ZTR_T_Groups"), Contains(R"(OMRName1="Refusal")"));
        EXPECT_THAT(file.Lines("ZTR_T"), IsSupersetOf(olderKeys));
    }
}

TEST(TemplateOlderLayout, ASaveDropsTheHitLimitsThatItTookOverAndNoOtherKey) {
    const struct {
        const char* validHits;
        const char* saved;
        // The limits go only if the list was built from them. With a ValidHits0 of its own the
        // group never used them, and they stay.
        bool keepsLimits;
    } cases[] = {
        {"", R"(ValidHits0="0-2")", false},
        {"ValidHits0=3\n", R"(ValidHits0="3")", true},
    };
    for (const auto& [validHits, saved, keepsLimits] : cases) {
        SCOPED_TRACE(validHits);
        // The older layout ends inside the template's own section, so the added line belongs to
        // that section too.
        const SettingsFile file(OlderLayout + QByteArray(validHits));
        QStringList kept = file.Lines("ZTR_T");
        if (!keepsLimits) kept.removeIf([](const QString& line) { return line.startsWith("OMRM"); });
        ASSERT_TRUE(LoadedFrom(file)->Save());

        EXPECT_THAT(file.Lines("ZTR_T_Groups"), Contains(saved));
        EXPECT_THAT(file.Lines("ZTR_T"), IsSupersetOf(kept));
        // The two are OMRMinHits0 and OMRMaxHits0.
        EXPECT_EQ(file.Lines("ZTR_T").filter("OMRM").size(), keepsLimits ? 2 : 0);
    }
}

TEST(TemplateOlderLayout, ACopyIsWholeAndLeavesItsSourceAlone) {
    const SettingsFile file(OlderLayout);
    const SettingsFile other;
    ASSERT_TRUE(LoadedFrom(file)->CopyTo(*TemplateIn(other.Open())));
    ExpectAllOfTheOlderLayout(*LoadedFrom(other));
    // Neither the load nor the copy may write the newer layout into the source.
    EXPECT_EQ(file.Text(), OlderLayout);
}

TEST(TemplateOlderLayout, RemovedGroupsDoNotComeBackAndTakeNothingElseWithThem) {
    // Here the groups share a section with the fields, so even a purge must not simply delete that
    // section.
    for (const bool purge : {false, true}) {
        const SettingsFile file(OlderLayout);
        LoadedFrom(file)->OMRGroups.RemoveAll(purge);
        EXPECT_THAT(LoadedFrom(file)->OMRGroups.names(), IsEmpty());
        EXPECT_THAT(LoadedFrom(file)->Fields.names(), ElementsAre("Yes", "No"));
    }
}

TEST(Template, ACopyOntoALargerTemplateLeavesWhatLiesBeyondAsItWas) {
    const SettingsFile source(
        "[ZTR_T]\nOMRGroupValidHits=5\nTemplatePageCount=1\nIndexName0=New\n"
        "OMRName0=NewGroup\nOMRGroupMembers0=1\n[ZTR_T_Page0]\nPointCount=1\nLeft0=1\n");
    // The page count lands in the template's own section, because the older layout ends there.
    const SettingsFile target(QByteArray(OlderLayout) +
                              "TemplatePageCount=2\n[ZTR_T_Page0]\nPointCount=2\nLeft1=8\n"
                              "[ZTR_T_Page1]\nPageName=Back\n");
    ASSERT_TRUE(LoadedFrom(source)->CopyTo(*LoadedFrom(target)));

    const auto ztr = LoadedFrom(target);
    // The source has one field, one group, one page and one point, and each replaces the item at
    // index 0. What the target holds at index 1 must survive.
    EXPECT_THAT(ztr->Fields.names(), ElementsAre("New", "No"));
    ASSERT_THAT(ztr->OMRGroups.names(), ElementsAre("NewGroup", "Refusal"));
    EXPECT_EQ(ztr->OMRGroups.At(0).ValidHits(), "5");
    // Refusal has no hit list of its own. The default of 5 that comes with the copy must not
    // change it from the "1" it had before.
    EXPECT_EQ(ztr->OMRGroups.At(1).ValidHits(), "1");
    EXPECT_EQ(ztr->TemplatePages.At(0).points.At(0).Left(), 1);
    EXPECT_EQ(ztr->TemplatePages.At(0).points.At(1).Left(), 8);
    EXPECT_EQ(ztr->TemplatePages.At(1).Name(), "Back");
}

std::unique_ptr<ZTR_Collection> TemplatesOf(const SettingsFile& file) {
    auto templates = std::make_unique<ZTR_Collection>();
    templates->SetSettingsStore(file.Open());
    // This reads the list but does not load the templates in full. A test that needs their
    // contents calls CompleteLoad.
    EXPECT_TRUE(templates->Load(false));
    return templates;
}

TEST(Template, ACopyOntoItselfWritesItsOwnSectionAndNoneOfItsParts) {
    const SettingsFile file(
        "[ZTR_T]\nZTR_IndexCount=1\nTemplatePageCount=1\n[ZTR_T_Zones]\nIndexName0=\"F\"\n"
        "[ZTR_T_Page0]\nPointCount=1\nPosY0=5\n");
    const auto ztr = LoadedFrom(file);
    ZTR_TemplatePage_Class& page = ztr->TemplatePages.At(0);
    // One change each to the template, a field, a page and a point, all of them still only in
    // memory, so the file shows which level a copy writes.
    ztr->TextAsOutputFileName.Set("Out");
    FieldOf(ztr, 0).Name.Set("G");
    page.LeftMargin.Set(7);
    page.points.At(0).posY.Set(6);

    ASSERT_TRUE(ztr->CopyTo(*ztr));
    EXPECT_THAT(file.Lines("ZTR_T"), Contains(R"(TextAsOutputFileName="Out")"));
    EXPECT_THAT(file.Lines("ZTR_T_Zones"), ElementsAre(R"(IndexName0="F")"));
    EXPECT_THAT(file.Lines("ZTR_T_Page0"), ElementsAre("PointCount=1", "PosY0=5"));

    // The point shares the page's section, yet only the page's own keys are written: LeftMargin
    // arrives and PosY0 stays at 5.
    ASSERT_TRUE(page.CopyTo(page));
    EXPECT_THAT(file.Lines("ZTR_T_Page0"), IsSupersetOf({"LeftMargin=7", "PosY0=5"}));
    EXPECT_THAT(file.Lines("ZTR_T_Page0"), Not(Contains("PosY0=6")));
}

TEST(TemplateList, APurgeTakesEverySectionOfAnUnloadedTemplateAndNoneOfAnother) {
    // Letter case does not matter, neither in the section names nor in the name "a" given to
    // Remove.
    const QByteArrayList own{"ZTR_A", "ZTR_A_Zones", "ZTR_A_Zones3", "ztr_a_GROUPS", "ZTR_A_Defaults", "ZTR_A_Page12"};
    // ZTR_A_Page7 looks like page 7 of A, but the list names a template A_Page7, so the section is
    // its own. ZTR_A_Pages has no page number and belongs to no part of A.
    const QByteArrayList others{"ZTR_AB", "ZTR_A_Pages", "ZTR_A_B_Zones", "ZTR_A_Page7", "ZTR_A_Page7_Zones"};
    const SettingsFile file("[ZTR]\nZTRNames=A;AB;A_Page7\n[" + (own + others).join("]\nKey=1\n[") + "]\nKey=1\n");

    TemplatesOf(file)->Remove("a", true);
    EXPECT_EQ(file.Text(), "[ZTR]\nZTRNames=\"AB;A_Page7\"\n[" + others.join("]\nKey=1\n[") + "]\nKey=1\n");
}

TEST(TemplateList, RefusesANameThatWouldShareASectionWithAnotherTemplate) {
    const SettingsFile file("[ZTR]\nZTRNames=A;B_Groups\n");
    const auto templates = TemplatesOf(file);
    // The names up to A_Defaults would take over a section of A. B is refused the other way round,
    // since its groups would lie in the section of B_Groups. _Default_Page1 is refused although
    // _Default is not in the list.
    for (const char* name : {"A_Zones", "a_zones2", "A_Page0", "A_Groups", "A_Defaults", "B", "_Default_Page1"}) {
        EXPECT_FALSE(templates->AddNew(name)) << name;
    }
    // These only resemble names of parts: a page has to have a number without a leading zero, and
    // a zone section is not numbered 0. C_Zones is free because there is no template C.
    for (const char* name : {"A_Page", "A_Page01", "A_Zones0", "AZones", "C_Zones", "_Default"}) {
        EXPECT_TRUE(templates->AddNew(name)) << name;
    }
}

TEST(TemplateList, AnOverwrittenTemplateKeepsNothingOfWhatItWas) {
    const SettingsFile source("[ZTR]\nZTRNames=T;_Default\n[ZTR_T]\nIndexName0=New\n");
    // The default template's section has two underscores, one from the prefix and one from its
    // name. The older layout contains "ZTR_T" only in its header, so the replacement changes
    // nothing else.
    const SettingsFile target("[ZTR]\nZTRNames=T;_Default\n" + QByteArray(OlderLayout) + "[ZTR_T_Page0]\nHR=1\n" +
                              QByteArray(OlderLayout).replace("ZTR_T", "ZTR__Default"));
    const LogRecorder log;
    // The source lists _Default but has no section for it, so an empty template is copied over the
    // filled one.
    ASSERT_TRUE(TemplatesOf(source)->CopyItemsTo(*TemplatesOf(target), {"T", "_Default"}, true));
    EXPECT_THAT(log.Texts(), IsSupersetOf({"Loaded ZTR Fields for T", "Saving ZTR T", "ZTR saved T Successfully"}));

    const auto templates = TemplatesOf(target);
    // The list was read without the contents, which the checks below need.
    ASSERT_TRUE(templates->CompleteLoad());
    EXPECT_THAT(templates->Item("T")->Fields.names(), ElementsAre("New"));
    EXPECT_THAT(target.Text(), Not(HasText("ZTR_T_Page0")));
    // The default template is written over, not purged.
    EXPECT_EQ(templates->Item("_Default")->Fields.Count(), 0);
    // Fields and groups of the older layout are found even without a count, so the overwrite has
    // to make sure that they are not picked up again.
    EXPECT_EQ(templates->Item("_Default")->OMRGroups.Count(), 0);
}

}  // namespace
}  // namespace corvana::test
