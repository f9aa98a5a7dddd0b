/*
 * Checks the list of jobs as a whole: loading and saving all of them, exporting, copying between
 * lists, replacing entries and naming the jobs a user can route to. The fixture lists two jobs
 * from one file, one of them with a number too large to read, so the tests also cover how a list
 * carries on around a bad value. A list is given a store and read first, and its jobs are loaded
 * later. Progress is reported through callbacks that the tests record in order.
 */
#include "settings/jobs/jobs_collection.h"

#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class JobList : public testing::Test {
protected:
    // Runs after all members are built, so the context, the log and the file are in place before
    // the first load.
    JobList() { List(jobs, file); }

    static void List(JobsSettings_Collection& list, const SettingsFile& in) {
        list.SetSettingsStore(in.Open());
        EXPECT_TRUE(list.Load(false));
    }

    static std::unique_ptr<JobSettings_Class> JobNamed(const QString& name) {
        auto job = std::make_unique<JobSettings_Class>();
        job->SetName(name);
        return job;
    }

    FixedContext context;
    LogRecorder log;
    const SettingsFile file{
        "[Settings]\nSettingNames=\"Invoices;Letters\"\n"
        "[JOB DEFAULTS]\nDensity=200\n"
        "[Settings_Invoices]\nUseOCREngine1=True\n"
        "[Settings_Letters]\nBrightness=99999999999\n"};
    JobsSettings_Collection jobs;
};

TEST_F(JobList, ABadValueStopsNeitherTheLoadNorTheSaveOfTheList) {
    QStringList announced;
    // The callback is set after the fixture's own load, so it records just the full load that
    // follows.
    jobs.JobLoading = [&](QString& name) { announced << name; };
    ASSERT_TRUE(jobs.Load(true));
    // Here a job with a bad value still counts as loaded, as a job reports such a value in the log
    // and not by its result.
    EXPECT_TRUE(jobs.CompleteLoad());
    EXPECT_THAT(announced, ElementsAre("Invoices", "Letters"));

    EXPECT_TRUE(jobs.Save(true));
    // The full load adds the default job at the end of the list, and the save stores its name.
    EXPECT_THAT(file.Lines("Settings"), ElementsAre("SettingNames=\"Invoices;Letters;_Default\""));
    EXPECT_THAT(file.Lines("Settings_Letters"), Contains("Brightness=99999999999"));
    EXPECT_THAT(log.Texts(), IsSupersetOf({"Loading Job Settings", "Saving Job settings", "Saving Jobs"}));
}

TEST_F(JobList, AnExportedJobLoadsFromItsNewFileAsItWas) {
    const SettingsFile exported("[Settings]\nSettingNames=\"Older\"\n[Other]\nKey=1\n");
    ASSERT_TRUE(jobs.ExportItemsTo(exported.Path(), {"Invoices"}, true));
    EXPECT_THAT(exported.Lines("Other"), ElementsAre("Key=1"));
    // The defaults do not travel along, so the density of 200 checked below has to come from the
    // exported job's own section.
    EXPECT_FALSE(exported.HasSection("JOB DEFAULTS"));

    JobsSettings_Collection imported;
    List(imported, exported);
    ASSERT_THAT(imported.jobnames(), ElementsAre("Invoices"));
    JobSettings_Class& job = imported.At(0);
    ASSERT_TRUE(job.Load());
    EXPECT_EQ(job.OCREngine(), 0);
    EXPECT_EQ(job.Density(), 200);
    // The two jobs may have been loaded a different number of times, and each load advances the
    // identifier, so it is left out of the comparison.
    const QStringList advancing{"BatchHeaderLastBatchDocID"};
    EXPECT_EQ(HeldValues(job, advancing), HeldValues(jobs.At(0), advancing));
}

TEST_F(JobList, ACopyTellsBothListsOfItsProgress) {
    const SettingsFile other;
    JobsSettings_Collection target;
    List(target, other);

    QStringList events;
    const auto record = [&](const char* event) { return [&events, event](QString& name) { events << event + name; }; };
    jobs.JobCopying = record("copying ");
    jobs.JobCopied = record("copied ");
    target.JobTransfering = record("transfering ");
    target.JobTransfered = record("transfered ");

    EXPECT_TRUE(jobs.CopyItemsTo(target, {" Letters ", ""}, false));
    // Each step is announced by the source list first and then by the target. The requested name
    // arrives trimmed, and the blank one causes no event.
    EXPECT_THAT(events, ElementsAre("copying Letters", "transfering Letters", "copied Letters", "transfered Letters"));
    // The number that could not be read is copied as its original text.
    EXPECT_THAT(other.Lines("Settings_Letters"), Contains("Brightness=99999999999"));
}

TEST_F(JobList, SettingAListedNameReplacesThatJobInPlace) {
    // The key is matched without regard to case, and the new job takes the old one's position
    // under its own name. A key that is not listed, as in the next line, appends the job.
    jobs.SetItem("INVOICES", JobNamed("Bills"));
    jobs.SetItem("Memos", JobNamed("Memos"));
    // Replacing Memos by a job called letters would list one name twice. The error must come
    // before the list is touched, as the names below show.
    EXPECT_THAT([&] { jobs.SetItem("Memos", JobNamed("letters")); }, ThrowsError(Errors::DuplicateKey().Number()));

    EXPECT_THAT(jobs.jobnames(), ElementsAre("Bills", "Letters", "Memos"));
    EXPECT_FALSE(jobs.Contains("Invoices"));
    // The new job had no store, so it must have been given the one of the list.
    EXPECT_EQ(jobs.Item("bills")->SettingsStore(), jobs.SettingsStore());
}

TEST_F(JobList, RoutesLeadToTheUsersJobsButNotToTheDefaultOne) {
    // Creating this context is enough for the list to use its names; it is not passed to any call.
    // The fixture's own jobs are absent from the result, and the default job is left out although
    // its name is in small letters.
    struct : FixedContext {
        QStringList JobNames() const override { return {"_default", "Memos"}; }
    } user;
    EXPECT_THAT(jobs.RouteToNames(), ElementsAre("Memos"));
}

}  // namespace
}  // namespace corvana::test
