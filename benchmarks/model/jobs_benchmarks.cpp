/*
 * Measures how the time to load and save jobs grows with their number, how much memory that takes,
 * and how many jobs are loaded at start-up. Each sample writes a generated settings file of its
 * own before the measuring starts. The checks rest on values in that text, so the two have to
 * change together.
 */
#include <algorithm>

#include "harness/target.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/root/corvana_settings.h"
#include "settings/support/settings_testing.h"
#include "settings/user/user_settings.h"

namespace corvana::bench {
namespace {

/// A file of jobs that each differ from the defaults in a few settings of every family.
QByteArray JobsText(int jobCount) {
    QByteArrayList names;
    QByteArray sections;
    for (int number = 0; number < jobCount; ++number) {
        names << "Job " + QByteArray::number(number);
        sections += "[Settings_" + names.last() + "]\n" + R"(UseColour=2
UseADF=True
UseDuplex=True
CustomWidth=8.27
Density=200
BarcodeType="CODE128"
BarcodeStartsWith="INV"
BatchHeaderLastBatchDocID="0041"
IEDeleteBlankPages=True
UseTextSearchablePDF=True
ZTRName="Invoices"
UploadName="Archive"
FTPServer="files.example.com"
DocushareCustomName1="Supplier"
IntegrationType="FTP"
DefInputDirectory="%USERPROFILE%/Scans/<<JOB>>"
DefOutputDirectory="/srv/documents/<<JOB>>"
ProfileFileType="PDF"
PluginSystemPropertyNames="Folder","Library"
PluginSystemPropertyValues="Incoming","Accounts"
)";
    }
    // Job 50 is the current one, so it is only among the listed jobs when there are at least 51 of
    // them.
    return "[Settings]\nSettingsVersion=\"4.1.1\"\nLastSettingName=\"Job 50\"\nSettingNames=\"_Default;" +
           names.join(';') + "\"\n" + sections;
}

/// Loads the settings as the program does when it starts.
JobsSettings_Collection& StartUp(CorvanaSettings_Class& settings, const test::SettingsFile& file) {
    settings.Store().SetFileName(file.Path());
    Expect(settings.Load());
    return settings.UserSettings().Jobs();
}

void LoadAndSave(const test::SettingsFile& file) {
    CorvanaSettings_Class settings;
    // Nothing is saved unless the load was completed.
    Expect(StartUp(settings, file).CompleteLoad() && settings.Save(true));
}

double JobsLoadedAtStartUp() {
    const test::SettingsFile file(JobsText(1000));
    CorvanaSettings_Class settings;
    const JobsSettings_Collection& jobs = StartUp(settings, file);
    // The list has _Default besides the 1,000 numbered jobs. The current job must be loaded:
    // without this check a start-up that loads none would give 0 and meet the limit of 1.
    Expect(jobs.Count() > 1000 && Required(jobs.Item("Job 50")).isLoaded());
    return static_cast<double>(std::ranges::count_if(jobs, &JobSettings_Class::isLoaded));
}

/// A sample of what `gauge` shows for loading and saving that many jobs.
Measure LoadingAndSaving(int jobCount, double (*gauge)(const std::function<void()>&)) {
    return [=] {
        const test::SettingsFile file(JobsText(jobCount));
        const double figure = gauge([&] { LoadAndSave(file); });
        // Every job went in with 0041, so as many 0042 as there are jobs show that each one was
        // changed and written.
        Expect(file.Text().count("BatchHeaderLastBatchDocID=\"0042\"") == jobCount);
        return figure;
    };
}

const Targets targets{
    {"load and save 1,000 jobs, against 100", LoadingAndSaving(1000, Seconds), LoadingAndSaving(100, Seconds),
     AtMostTimes(12)},
    {"load and save 1,000 jobs, peak memory", LoadingAndSaving(1000, PeakMegabytes), Limit(100), AtMostTimes(1),
     Unit::Megabytes, 3},
    {"jobs loaded at start-up, of 1,000 listed", JobsLoadedAtStartUp, Limit(1), AtMostTimes(1), Unit::Count, 1},
};

}  // namespace
}  // namespace corvana::bench
