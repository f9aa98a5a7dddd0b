/*
 * Checks how a single job reads its settings, fills gaps from the shared defaults section,
 * converts older keys and writes itself back. Most tests build a job on a temporary file, look at
 * the loaded values, then save and load a fresh object, so that a value held only in memory cannot
 * pass for a stored one. The fixture supplies a context that expands folder tokens from the job
 * and a log whose entries are compared too. Loading has effects of its own: it advances the batch
 * identifier and works out the current folders.
 */
#include "settings/jobs/job_settings.h"

#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Asks the job for its tokens' values as the real expander does: all of them, whatever the folder holds.
class ExpandingContext : public FixedContext {
public:
    QString ExpandJobFolder(const QString& folder, JobSettings_Class& job) override {
        return QString(folder)
            .replace("<<JOB>>", job.Name())
            .replace("<<S13>>", job.BatchHeaderLastBatchDocID())
            .replace("<<S18>>", job.ImageBaseFilename());
    }
};

/// The job "A", loaded from a file of its own.
struct StoredJob {
    // Puts the given lines into the defaults section and the section of job A, then loads. The
    // file member is declared before the job, so it exists by the time the first load opens it.
    explicit StoredJob(const QByteArray& own, const QByteArray& defaults = {})
        : file("[JOB DEFAULTS]\n" + defaults + "\n[Settings_A]\n" + own + '\n') {
        Restart();
    }

    // Starts from a new object so that nothing survives in memory. The name is set before loading
    // because it selects the section Settings_A.
    void Restart() {
        job = std::make_unique<JobSettings_Class>();
        job->SetName("A");
        job->SetSettingsStore(file.Open());
        EXPECT_TRUE(job->Load());
    }

    /// Saves the job, loads it afresh and gives the lines of its section.
    QStringList SaveAndRestart() {
        // The returned lines are what the save wrote. The load in between advances the identifier
        // in memory, so the job may already be one ahead of them.
        EXPECT_TRUE(job->Save());
        Restart();
        return file.Lines("Settings_A");
    }

    // Gives a changeable job even from a constant StoredJob, which is why tests can save through
    // one.
    JobSettings_Class* operator->() const { return job.get(); }

    SettingsFile file;
    std::unique_ptr<JobSettings_Class> job;
};

class Job : public testing::Test {
protected:
    ExpandingContext context;
    LogRecorder log;
};

TEST_F(Job, MakesTheRoundTrip) {
    // The identifier is exempt because each load moves it on, so it cannot come back as it was
    // saved.
    ExpectRoundTrip(MakerOf<JobSettings_Class>(), {"BatchHeaderLastBatchDocID"});
}

TEST_F(Job, AnUntouchedJobStoresOnlyItsOwnSectionKeysAndItsIdentifier) {
    // The shared defaults name other values for three keys that a job keeps for itself. They must
    // have no effect: PagesToScan ends up as 999, not 5.
    StoredJob job("", "UpdateAuditDatabase=False\nPagesToScan=5\nDefInputDirectory=\"/elsewhere\"");
    EXPECT_EQ(job->Barcode2RouteExceptionsDirectory(), R"(/data/Output\<<JOB>>\Barcode2_Exceptions)");
    EXPECT_EQ(job->Barcode2FixedPageCount(), -1);
    // Falling back to a built-in folder must not plant that folder in the shared defaults.
    EXPECT_FALSE(job->Store().SettingExists("JOB DEFAULTS", "DefOutputDirectory"));
    EXPECT_THAT(log.Texts(), IsSupersetOf({"Loading Job A", "Job loaded A Successfully"}));

    // These five keys are written although nothing was changed, since the defaults section cannot
    // stand in for them.
    EXPECT_THAT(job.SaveAndRestart(), ElementsAre(R"(BatchHeaderLastBatchDocID="0001")", "UpdateAuditDatabase=True",
                                                  R"(DefInputDirectory="/data/Input\<<JOB>>")",
                                                  R"(DefOutputDirectory="/data/Output\<<JOB>>")", "PagesToScan=999"));
}

TEST_F(Job, CustomFieldsShareOneDefaultAndAreStoredFieldByField) {
    // The default for all fields is the one numbered 0, so field 2 reads Date and the default
    // numbered 2 is ignored. Field 1 has a value of its own.
    StoredJob job("DocushareCustomType1=\"Number\"", "DocushareCustomType0=\"Date\"\nDocushareCustomType2=\"Unread\"");
    EXPECT_EQ(job->DocushareCustomType(1), "Number");
    EXPECT_EQ(job->DocushareCustomType(2), "Date");
    // The fields run from 0 to 2. Reading past the end and setting below the start both raise
    // error 9.
    EXPECT_THAT([&] { job->DocushareCustomName(3); }, ThrowsError(9));
    EXPECT_THAT([&] { job->DocushareCustomName.Set(-1, "x"); }, ThrowsError(9));

    job->DocushareCustomName.Set(2, "Due");
    job->DocushareCustomValue.Set(0, "Today");
    // Lines are grouped by field number, not by kind of key, and a field's unset parts are left
    // out.
    EXPECT_THAT(job.SaveAndRestart().filter("Custom"),
                ElementsAre("DocushareCustomValue0=\"Today\"", "DocushareCustomType1=\"Number\"",
                            "DocushareCustomName2=\"Due\""));
}

TEST_F(Job, TheBatchIdentifierAdvancesOnceWithEachLoadAndSave) {
    // Leading zeros keep the width, so 0099 becomes 0100, while 999 grows to 1000. The last number
    // has 21 digits and exceeds 64 bits, so the step cannot go through an ordinary integer.
    const std::pair<QByteArray, QString> steps[] = {
        {"0041", "0042"}, {"0099", "0100"}, {"999", "1000"}, {"123456789012345678999", "123456789012345679000"}};
    for (const auto& [stored, next] : steps) {
        StoredJob job("BatchHeaderLastBatchDocID=" + stored);
        EXPECT_EQ(job->BatchHeaderLastBatchDocID(), next);
        // The load has already advanced the identifier. Saving here and once more below must write
        // that same value, or numbers would be skipped.
        EXPECT_TRUE(job->Save());
        EXPECT_THAT(job.SaveAndRestart(), Contains("BatchHeaderLastBatchDocID=\"" + next + '"'));
    }
}

TEST_F(Job, AnIdentifierThatIsNoNumberIsReportedOnceAndKept) {
    for (const QByteArray stored : {"B-7", "", "-1", "1.5"}) {
        // The recorder serves all passes of the loop, so it is emptied to count the errors of this
        // job alone.
        log.Clear();
        const QByteArray line = "BatchHeaderLastBatchDocID=\"" + stored + '"';
        // The folder contains the identifier's token, so expanding it reads the bad value again.
        // Even so, just one error may be logged.
        StoredJob job(line + "\nDefOutputDirectory=\"/out/<<S13>>\"");
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasText("JobSettings_Class.SaveLoadAll"), HasText("DocID"))));
        EXPECT_EQ(job->CurrentOutputDirectory, "/out/" + stored);
        // The text goes back exactly as it was, so a value that cannot be counted on is not lost.
        EXPECT_THAT(job.SaveAndRestart(), Contains(line));
    }
}

TEST_F(Job, TheCurrentFoldersComeFromTheSourceOfTheLastRun) {
    StoredJob job("DefOutputDirectory=\"/out/<<S18>><<S13>>\"\nImageBaseFileName=\"Scan_\"");
    EXPECT_EQ(job->CurrentInputDirectory, R"(/data/Input\A)");
    // The identifier in the path is already 0001, which shows that it is advanced before the
    // folders are expanded.
    EXPECT_EQ(job->CurrentOutputDirectory, "/out/Scan_0001");

    JobSettings_Class copy;
    copy.SetName("B");
    copy.SetSettingsStore(job->SettingsStore());
    // This count belongs to the running job and is not a setting, so the copy below must still
    // have 0.
    job->CurrentFixedPageCount = 4;
    ASSERT_TRUE(job->CopyTo(copy));
    // A copy keeps the folders worked out for its source A, although it is named B, and takes the
    // identifier without advancing it.
    EXPECT_EQ(copy.CurrentInputDirectory, R"(/data/Input\A)");
    EXPECT_EQ(copy.BatchHeaderLastBatchDocID(), "0001");
    EXPECT_EQ(copy.CurrentFixedPageCount, 0);

    ASSERT_TRUE(copy.Save());
    // Saving works the folders out again from the copy's own name, so the token now gives B.
    EXPECT_EQ(copy.CurrentInputDirectory, R"(/data/Input\B)");
}

TEST_F(Job, AFailedMemberStopsNeitherALoadNorTheRestOfASave) {
    // The density does not fit into 32 bits. The load still counts as successful and goes on to
    // the pages, leaving the failure to the log.
    StoredJob job("Density=99999999999\nPagesToScan=3");
    EXPECT_EQ(job->PagesToScan(), 3);
    EXPECT_THAT(log.Texts(2), ElementsAre("Job loaded A with Errors"));

    // A text with a line break cannot be stored, so the save gives false, yet the other change is
    // written and the unreadable density keeps its text.
    job->EmailBody.Set("No file can hold\na line break");
    job->MaintainCreatedDate.Set(true);
    EXPECT_FALSE(job->Save());
    EXPECT_THAT(log.Texts(2), Contains("Job saved A with Errors"));
    EXPECT_THAT(job.file.Lines("Settings_A"), IsSupersetOf({"Density=99999999999", "MaintainCreatedDate=True"}));
}

TEST_F(Job, ASaveThatCannotBeWrittenGivesFalse) {
    const StoredJob job("Density=200");
    // Taken before the limit is set, to show that a failed write leaves the file's old content
    // whole.
    const QByteArray before = job.file.Text();
    const FileSizeLimit fullDisk(10);
    EXPECT_FALSE(job->Save());
    EXPECT_THAT(log.Errors(), Contains(HasText("JobSettings_Class.ForceSave")));
    EXPECT_EQ(job.file.Text(), before);
}

TEST_F(Job, OlderEngineSwitchesBecomeACode) {
    // The older switches count when UseOCREngine1 is present and False. Then the first one set
    // decides: UseOP12 gives 2, UseOP14 gives 3 even with UseOP15 set, UseOP15 gives 4, UseOP16
    // gives 5 and none gives 0. True gives 0, a stored OCR_Engine wins over it, and without
    // UseOCREngine1 the code stays 1.
    const std::pair<const char*, qint32> cases[] = {
        {"UseOCREngine1=False\nUseOP12=True", 2}, {"UseOCREngine1=False\nUseOP12=False\nUseOP14=True\nUseOP15=True", 3},
        {"UseOCREngine1=False\nUseOP15=True", 4}, {"UseOCREngine1=False\nUseOP16=True", 5},
        {"UseOCREngine1=True\nUseOP15=True", 0},  {"UseOCREngine1=False", 0},
        {"UseOCREngine1=True\nOCR_Engine=4", 4},  {"UseOP16=True", 1},
    };
    for (const auto& [older, engine] : cases) {
        SCOPED_TRACE(older);
        StoredJob job(older);
        // A second load of the same object must reach the same code, so the conversion may not
        // depend on being run once.
        ASSERT_TRUE(job->Load());
        EXPECT_EQ(job->OCREngine(), engine);

        // Saving removes the converted switches except UseOP16, which stays in the file. The code
        // must then come out the same from what is left.
        EXPECT_EQ(job.SaveAndRestart().filter("UseO"), QString(older).split('\n').filter("UseOP16"));
        EXPECT_EQ(job->OCREngine(), engine);
    }
}

TEST_F(Job, TheOlderImportSwitchBecomesTheInputSource) {
    // Without a store the source is 0. The default of 7 used below differs from it, so the two
    // cannot be confused.
    EXPECT_EQ(JobSettings_Class().InputSource(), 0);

    // The older switch beats the default in both states, True giving 1 and False giving 0. A
    // source stored in the job itself beats the switch, even a negative one.
    const std::pair<const char*, qint32> cases[] = {{"ImportZTRIndexFile=True", 1},
                                                    {"ImportZTRIndexFile=False", 0},
                                                    {"ImportZTRIndexFile=True\nInputSource=-3", -3},
                                                    {"", 7}};
    for (const auto& [older, source] : cases) {
        SCOPED_TRACE(older);
        StoredJob job(older, "InputSource=7");
        // The older key is gone after the save, so the source checked next can no longer come from
        // it.
        EXPECT_THAT(job.SaveAndRestart(), Each(Not(HasText("ImportZTRIndexFile"))));
        EXPECT_EQ(job->InputSource(), source);
    }
}

TEST_F(Job, TitleCaseSurvivesWhateverTheDefaultAndTheOlderKeySay) {
    const auto text = [](bool on) { return on ? "True" : "False"; };
    // The three low bits of the counter run through all eight mixtures of default, older key and
    // new value; 6, for instance, is a False default with the other two True.
    for (int combination = 0; combination < 8; ++combination) {
        SCOPED_TRACE(combination);
        const bool byDefault = combination & 1;
        const bool older = combination & 2;
        const bool value = combination & 4;
        const QByteArray olderLine = QByteArray("ForceSentenceCaseForFilename=") + text(older);
        StoredJob job(olderLine, QByteArray("ForceTitleCaseFilename=") + text(byDefault));
        // The older key in the job's own section takes precedence over the shared default.
        EXPECT_EQ(job->ForceTitleCaseFilename(), older);

        job->ForceTitleCaseFilename.Set(value);
        const QStringList lines = job.SaveAndRestart();
        EXPECT_EQ(job->ForceTitleCaseFilename(), value);
        EXPECT_THAT(lines, Contains(olderLine));
        // The older line stays in the file and would decide at the next load. The new key may
        // therefore be left out just when the value equals both, as in 0 and 7. In 5 the value
        // equals the default, but the older False would win, so it must be written.
        EXPECT_EQ(lines.filter("ForceTitleCase").isEmpty(), value == byDefault && value == older);
    }
}

TEST_F(Job, IntegrationTypesAreReadAsCodesAndShownByName) {
    // Older names are turned into codes when read, and a code has a name for display. Text that
    // matches nothing passes through unchanged in both directions, and so does trim50, which is
    // not taken for the code TRIM50.
    const struct {
        QByteArray stored;
        QString code;
        QString shown;
    } cases[] = {
        {"docushare30", "DOCUSHARE", "Xerox DocuShare"},
        {"TRIM Context 5.X", "TRIM50", "TRIM Context"},
        {"WebDAV Interface", "WebDAV", "WebDAV Interface"},
        {"trim50", "trim50", "trim50"},
        {"Email", "Email", "Email"},
        {"Windows Interceptor", "Windows Interceptor", "Windows Open/Save Interceptor"},
        {"Something else", "Something else", "Something else"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        const StoredJob job("IntegrationType=" + each.stored);
        EXPECT_EQ(job->IntegrationType(), each.code);
        EXPECT_EQ(job->IntegrationTypeFull(), each.shown);
    }

    JobSettings_Class job;
    // Setting by display name stores the code in capitals, whereas the same word read from a file
    // above stays as written.
    job.SetIntegrationTypeFull("Email");
    EXPECT_EQ(job.IntegrationType(), "EMAIL");
    job.IntegrationType.Set("DOCUSHARE30");
    EXPECT_EQ(job.IntegrationTypeFull(), "Xerox DocuShare");
}

TEST_F(Job, SomeValuesAreTidiedOnReadingOnly) {
    StoredJob job("HalfTones=\"\"\nSeparatorPageReplaceBlueColourThreshold=-5");
    EXPECT_EQ(job->HalfTones(), "(None)");
    // Tidying sets an upper bound of 255 further down but no lower one: -5 is returned as it is.
    EXPECT_EQ(job->SeparatorPageReplaceBlueColourThreshold(), -5);

    job->UploadName.Set("_None");
    job->Dropout.Set("None");
    job->HalfTones.Set("none");
    // A value of 300 is saved as 300 and becomes 255 when it is read again.
    job->SeparatorPageReplaceRedColourThreshold.Set(300);
    EXPECT_THAT(job.SaveAndRestart(), IsSupersetOf({"UploadName=\"_None\"", "Dropout=\"None\"",
                                                    "SeparatorPageReplaceRedColourThreshold=300"}));
    EXPECT_EQ(job->UploadName(), "");
    EXPECT_EQ(job->Dropout(), "(None)");
    // The match is exact: None turns into (None) for the dropout, but none in small letters is
    // left alone.
    EXPECT_EQ(job->HalfTones(), "none");
    EXPECT_EQ(job->SeparatorPageReplaceRedColourThreshold(), 255);
}

TEST_F(Job, TheDefaultCascadeLimitIsAText) {
    // The quotation marks belong to the raw setting, so the default is kept as text although the
    // job gives the limit as a number.
    EXPECT_EQ(StoredJob("")->Store().FindSetting(u"JOB DEFAULTS", u"CascadedJobImportDocLimit"), "\"0\"");
    // A fraction is cut to its whole part, 2.5 to 2.
    EXPECT_EQ(StoredJob("", "CascadedJobImportDocLimit=2.5")->CascadedJobImportDocLimit(), 2);

    StoredJob job("CascadedJobImportDocLimit=\"9\"", "CascadedJobImportDocLimit=\"25\"");
    // The default of 25 prevails over the 9 in the job's own section, and the save then removes
    // the job's line without logging an error.
    EXPECT_EQ(job->CascadedJobImportDocLimit(), 25);
    EXPECT_THAT(job.SaveAndRestart(), Each(Not(HasText("DocLimit"))));
    EXPECT_THAT(log.Errors(), ElementsAre());

    // A default that is no number is reported once, and the job's own line then survives the save.
    StoredJob overBadDefault("CascadedJobImportDocLimit=9", "CascadedJobImportDocLimit=\"many\"");
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("CascadedJobImportDocLimit")));
    EXPECT_THAT(overBadDefault.SaveAndRestart(), Contains("CascadedJobImportDocLimit=9"));
}

TEST_F(Job, APluginsValueIsInTheFileAtOnceAndBringsTheDefaultOnesAlong) {
    StoredJob job("", "PluginSystemPropertyNames=\"Host\"\nPluginSystemPropertyValues=\"dms\"");
    job->Density.Set(600);
    // This call writes to the file itself. The density set just before must not go along, since
    // the job as a whole has not been saved.
    job->SetPluginSystemPropertyValue("Folder", "", false, false, "In, out");
    // Names and values are paired by position. Once the job has its own lists they replace the
    // default ones, so the inherited Host entry has to be copied in or it would be lost. Quoting
    // each entry keeps the comma in the value from splitting it.
    EXPECT_THAT(job.file.Lines("Settings_A"), ElementsAre(R"(PluginSystemPropertyNames="Host","Folder")",
                                                          R"(PluginSystemPropertyValues="dms","In, out")"));
    job.Restart();
    // The property is found without regard to case.
    EXPECT_EQ(job->PluginSystemPropertyValue("folder", "", false, false), "In, out");
}

TEST_F(Job, FeatureSwitchesTouchOnlyTheirOwnBit) {
    JobSettings_Class job;
    job.DisableFeatures.Set(8);
    job.SetDisableSave(true);
    job.SetDisablePrint(true);
    job.SetDisableDelete(false);
    // Print has bit 1 and save bit 4, so 8 + 4 + 1 = 13. The 8 set beforehand has no switch here
    // and must survive.
    EXPECT_EQ(job.DisableFeatures(), 13);
    EXPECT_TRUE(job.DisablePrint() && job.DisableSave() && !job.DisableDelete());

    job.DisableFeatures.Set(-1);
    job.SetDisableSave(false);
    // With -1 every bit is set. Clearing bit 4 alone gives -5.
    EXPECT_EQ(job.DisableFeatures(), -5);
}

TEST_F(Job, ComputedMembersFollowTheStoredOnes) {
    // Text is created for the type rtf, or for pdf together with the searchable switch, in
    // whatever case the type is written. The switch without a type is not enough.
    EXPECT_TRUE(StoredJob("ProfileFileType=pdf\nUseTextSearchablePDF=True")->CreateText());
    EXPECT_TRUE(StoredJob("ProfileFileType=Rtf")->CreateText());
    EXPECT_FALSE(StoredJob("ProfileFileType=PDF")->CreateText());
    EXPECT_FALSE(StoredJob("UseTextSearchablePDF=True")->CreateText());

    EXPECT_EQ(StoredJob("IEDeskewType=Preserve PicResize")->IEDeskewTypeIndex(), 5);
    EXPECT_EQ(StoredJob("IEDeskewType=adjust size")->IEDeskewTypeIndex(), 0);

    // The multi-level switch has no effect by itself. With subfolders alone the depth is 1, and
    // both together give -1.
    EXPECT_EQ(StoredJob("IncludeMultiLevelSubDirectories=True")->MaximumFolderImportDepth(), 0);
    EXPECT_EQ(StoredJob("IncludeSubDirectories=True")->MaximumFolderImportDepth(), 1);
    EXPECT_EQ(StoredJob("IncludeSubDirectories=True\nIncludeMultiLevelSubDirectories=True")->MaximumFolderImportDepth(),
              -1);

    // The limit is inclusive: 6500 still selects the black separator and 6501 does not.
    EXPECT_TRUE(StoredJob("PctWhite=6500")->UseBlackSeparator());
    EXPECT_FALSE(StoredJob("PctWhite=6501")->UseBlackSeparator());
}

}  // namespace
}  // namespace corvana::test
