/*
 * Starts the whole settings root on the files of a test installation and checks what each start
 * reads, upgrades and writes. A case gives the starting text, loads a root, then compares the log,
 * the objects in memory and the text on disk; a second start on the same files can show whether
 * the first one finished its work. Replacements counts moves onto a file, so that a case can
 * require one write or none. With UseWorkstationSettings=False the user's settings have a file of
 * their own, and both files are checked.
 */
#include <array>

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include "foundation/common_functions.h"
#include "platform/atomic_file.h"
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/root/installation.h"
#include "settings/routing/routing_collection.h"
#include "settings/support/round_trip.h"
#include "settings/templates/ztr_collection.h"
#include "settings/uploads/uploads_collection.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The text ends inside [Settings], so lines that a test appends still belong to that section.
constexpr char PerUser[] = "[Settings]\nUseWorkstationSettings=False\n";

/// Two uploads with a second ODBC run, of which "Mail" is current, and a job that is not current.
constexpr char Version3[] = R"([Settings]
SettingNames="_Default;Invoices"
JobButtonNames="Invoices"
Sticky_FontName="Courier"
[Settings_Invoices]
ImageBaseFileName="Inv_"
[Upload]
UploadNames="_Default;Mail;Store"
LastUploadName="Mail"
[Upload_Mail]
ODBCRunAsSecondUpload=True
[Upload_Store]
ODBCRunAsSecondUpload=True
)";

/// Counts how often a file is replaced.
class Replacements {
public:
    // Watches the folder, because a watch on the file itself would stay with the old file once a
    // move replaces it. Other files moved into the folder count as well.
    explicit Replacements(const QString& path) {
        // The kernel merges events that are equal and adjacent, which the other half of each move prevents.
        inotify_add_watch(watcher_, qPrintable(FileSystem::GetParentFolderName(path)), IN_MOVE);
    }
    ~Replacements() { close(watcher_); }
    Q_DISABLE_COPY_MOVE(Replacements)

    int Count() const {
        alignas(inotify_event) std::array<char, 65536> events{};
        // Reading drains the queue, so a second call counts from here on. With nothing queued the
        // non-blocking read gives -1 and the loop does not run.
        const ssize_t size = read(watcher_, events.data(), events.size());
        int count = 0;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(&events.at(at));
            count += (event->mask & IN_MOVED_TO) != 0;
            // Each event is followed by a name of len bytes, so the step varies.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return count;
    }

private:
    int watcher_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

QString VersionLine() {
    return "SettingsVersion=\"" + Common_Functions::AppVersionText() + '"';
}

void MakeReadOnly(const QString& path) {
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
}

TEST(SettingsRoot, OwnValuesSurviveSaveAndCopy) {
    ExpectRoundTrip([](const std::shared_ptr<SettingsStore_Class>& store) {
        auto root = std::make_shared<CorvanaSettings_Class>();
        root->SetSettingsStore(store);
        return root;
    });
}

TEST(SettingsRoot, FirstStartWritesACompleteFileAndTheSecondNothing) {
    Installation installation;
    QStringList events;
    const auto start = [&] {
        CorvanaSettings_Class& root = installation.Start();
        // The handlers belong to this root and must be in place before Load, which raises them.
        root.StartingUpgrade = [&](const QString& version) { events << version; };
        root.FinishedUpgrade = [&] { events << "finished"; };
        const Replacements replacements(installation.file.Path());
        EXPECT_TRUE(root.Load());
        EXPECT_THAT(installation.log.Errors(), IsEmpty());
        EXPECT_TRUE(root.CurrentJob() && root.CurrentUpload() && root.CurrentRoute() && root.CurrentZTR() &&
                    root.CurrentReport() && root.CurrentBarcode());
        return replacements.Count();
    };

    // One replacement has to carry all the sections checked below; a second write would leave a
    // moment with an incomplete file.
    EXPECT_EQ(start(), 1);
    const SettingsFile& file = installation.file;
    EXPECT_THAT(file.Lines("Settings"),
                IsSupersetOf<QString>({VersionLine(), "ScreenCount=1", "SettingNames=\"_Default\""}));
    EXPECT_THAT(file.Lines("INFO"), IsSupersetOf<QString>({"Name=Corvana", "Build=96"}));
    for (const char* section : {"JOB DEFAULTS", "ZTR DEFAULTS", "UPLOAD DEFAULTS", "ROUTE DEFAULTS", "Annotations",
                                "Job Buttons", "ZTR", "Upload", "Routing", "Reports", "Barcodes"}) {
        EXPECT_THAT(file.Lines(section), Not(IsEmpty())) << section;
    }
    EXPECT_FALSE(file.HasSection("REPORT DEFAULTS"));

    EXPECT_EQ(start(), 0);
    EXPECT_THAT(events, ElementsAre("3.0.X", "finished"));
}

TEST(SettingsRoot, UpgradesVersion3Alone) {
    // The major number counts as a whole: 30.0.0 is not taken for a 3. A stored 3.0.0 is announced
    // as 3.0.X, while 3.2.1 and 3 keep their text.
    const std::pair<const char*, const char*> cases[] = {{"3.2.1", "3.2.1"}, {"3", "3"},    {"3.0.0", "3.0.X"},
                                                         {"30.0.0", ""},     {"4.1.0", ""}, {"", ""}};
    for (const auto& [stored, announced] : cases) {
        Installation installation("[Settings]\nSettingsVersion=\"" + QByteArray(stored) + "\"\n");
        QString heard;
        CorvanaSettings_Class& root = installation.Start();
        root.StartingUpgrade = [&](const QString& version) { heard = version; };
        EXPECT_TRUE(root.Load());
        EXPECT_EQ(heard, announced);
        EXPECT_EQ(installation.file.HasSection("INFO"), !heard.isEmpty()) << stored;
    }
}

TEST(SettingsRoot, UpgradeKeepsEverythingAndLaterStartsLoadCurrentItemsAlone) {
    Installation installation(Version3);
    installation.StartAndLoad();
    EXPECT_THAT(installation.log.Errors(), IsEmpty());

    const Replacements replacements(installation.file.Path());
    const UserSettings_Class& user = installation.StartAndLoad().UserSettings();
    EXPECT_EQ(replacements.Count(), 0);
    // Invoices is not the current job, so a log line with its name would mean it was loaded.
    EXPECT_THAT(installation.log.Texts(), Not(Contains(HasText("Invoices"))));
    EXPECT_FALSE(user.Uploads().Item("Store")->isLoaded());

    // Loads the items that the start passed over; without it Store and Invoices would still be
    // unread.
    ASSERT_TRUE(user.Jobs().CompleteLoad() && user.Uploads().CompleteLoad());
    EXPECT_EQ(user.Jobs().Item("Invoices")->ImageBaseFilename(), "Inv_");
    EXPECT_EQ(user.JobButtonName(0), "Invoices");
    EXPECT_EQ(user.StickyFontName(), "Courier");
    for (const QString name : {"Mail", "Store"}) {
        // The flag for a second run becomes an upload of its own: Mail now chains to Mail - ODBC
        // Part.
        EXPECT_EQ(user.Uploads().Item(name)->ChainToUpload(), name + " - ODBC Part");
        EXPECT_EQ(Required(user.Uploads().Item(name + " - ODBC Part")).EDRMSTab(), "ODBC");
    }
}

TEST(SettingsRoot, AFailedStartWritesNothingAndSaysWhy) {
    struct Case {
        QByteArray text;
        const char* place;
    };
    // Position 11 is just behind the ten characters of [Settings] and its line break, so the new
    // lines come first in that section.
    const auto inSettings = [](const char* lines) { return QByteArray(Version3).insert(11, lines); };
    const QByteArray badDefaultReport = "[Reports__Default]\nSelectedType=99999999999\n";
    // The bad number sits in turn in the root's own section, a defaults section, the default
    // report and a named report. The fourth case is already version 4, so the failure does not
    // depend on an upgrade.
    const Case cases[] = {
        {inSettings("ScreenCount=99999999999\n"), "[Settings] ScreenCount"},
        {Version3 + QByteArray("[REPORT DEFAULTS]\nSelectedType=99999999999\n"), "[REPORT DEFAULTS] SelectedType"},
        {Version3 + badDefaultReport, "[Reports__Default] SelectedType"},
        {inSettings("SettingsVersion=\"4.0.0\"\n") + badDefaultReport, "[Reports__Default] SelectedType"},
        {Version3 + QByteArray("[Reports]\nReportNames=Old\n[Reports_Old]\nSelectedType=99999999999\n"),
         "[Reports_Old] SelectedType"},
    };
    for (const Case& sample : cases) {
        Installation installation(sample.text);
        CorvanaSettings_Class& root = installation.Start();
        EXPECT_FALSE(root.Load()) << sample.place;
        EXPECT_THAT(installation.log.Errors(),
                    Contains(AllOf(HasText(installation.file.Path()), HasText(sample.place))));
        EXPECT_FALSE(root.AutoLoad() || root.Store().INIFile().BulkSave());
        // Saving after a failed load is refused, since it would put half-read values over the
        // user's file.
        EXPECT_FALSE(root.Save(true));
        EXPECT_EQ(installation.file.Text(), sample.text) << sample.place;
    }
}

TEST(SettingsRoot, AUserValueThatCannotBeReadIsReportedAndOutlivesTheUpgrade) {
    // Unlike ScreenCount in the test before, this value belongs to the user settings, and its
    // failure does not stop the start.
    Installation installation(QByteArray(Version3).insert(11, "ZoomToFit=99999999999\n"));
    EXPECT_TRUE(installation.Start().Load());
    EXPECT_THAT(installation.log.Errors(), ElementsAre(HasText("[Settings] ZoomToFit")));
    EXPECT_THAT(installation.file.Lines("Settings"), IsSupersetOf<QString>({VersionLine(), "ZoomToFit=99999999999"}));
}

TEST(SettingsRoot, AnUpgradeThatCannotBeWrittenIsLoggedAndLeftToTheNextStart) {
    Installation installation(Version3);
    CorvanaSettings_Class& root = installation.Start();
    {
        // The limit of 2000 bytes must stay below the size of the upgraded file, or the write
        // would succeed.
        const FileSizeLimit diskFull(2000);
        EXPECT_TRUE(root.Load());
    }
    EXPECT_THAT(installation.log.Errors(), Contains(HasText("could not be saved; " + installation.file.Path())));
    EXPECT_EQ(installation.file.Text(), Version3);

    // This save works but leaves out the version line. The file therefore still counts as old, and
    // the next start runs the upgrade again.
    ASSERT_TRUE(root.Save(false));
    EXPECT_THAT(installation.file.Lines("Settings"), Not(Contains(VersionLine())));

    const UserSettings_Class& user = installation.StartAndLoad().UserSettings();
    EXPECT_THAT(installation.file.Lines("Settings"), Contains(VersionLine()));
    EXPECT_EQ(user.StickyFontName(), "Courier");
    // _Default, Mail and Store, plus one ODBC part for each of the last two, make five.
    EXPECT_EQ(user.Uploads().Count(), 5);
}

TEST(SettingsRoot, AnUpgradeThatAnotherProgramFinishesFirstIsCalledOff) {
    Installation installation(Version3);
    CorvanaSettings_Class& root = installation.Start();
    QByteArray theirs;
    // The handler runs inside the first root's Load, so the other root finishes its upgrade
    // between the announcement and the first root's write.
    root.StartingUpgrade = [&](const QString&) {
        CorvanaSettings_Class other;
        other.Store().SetFileName(installation.file.Path());
        EXPECT_TRUE(other.Load());
        theirs = installation.file.Text();
    };
    EXPECT_TRUE(root.Load());
    EXPECT_THAT(installation.log.Errors(), IsEmpty());
    // The first root drops its own result and goes on with what the other one wrote.
    EXPECT_EQ(installation.file.Text(), theirs);
    EXPECT_TRUE(root.UserSettings().Uploads().Contains("Store - ODBC Part"));
}

TEST(SettingsRoot, PerUserSettingsGetAFileAndFolderOfTheirOwn) {
    Installation installation(PerUser + QByteArray("SMTPHost=\"workstation\"\n"));
    CorvanaSettings_Class& root = installation.StartAndLoad();
    EXPECT_EQ(root.UserFilepath(), Installation::UserFile());
    EXPECT_EQ(root.UserSettings().SMTPHost(), "");
    EXPECT_EQ(root.UserSettings().ApplicationDataPath(), root.UserDataFolder());
    root.UserSettings().SMTPHost.Set("mine");
    root.ScreenCount.Set(2);
    ASSERT_TRUE(root.Save(true));

    // Each value goes to its own side: ScreenCount to the main file, the job names to the user's.
    EXPECT_THAT(ReadBytes(Installation::UserFile()), AllOf(HasText("SettingNames"), Not(HasText("ScreenCount"))));
    EXPECT_THAT(installation.file.Text(),
                AllOf(HasText("[INFO]"), HasText("workstation"), Not(HasText("SettingNames"))));

    const Replacements main(installation.file.Path());
    const Replacements own(Installation::UserFile());
    CorvanaSettings_Class& again = installation.StartAndLoad();
    EXPECT_EQ(again.UserSettings().SMTPHost(), "mine");
    EXPECT_EQ(again.ScreenCount(), 2);
    EXPECT_EQ(main.Count() + own.Count(), 0);
}

TEST(SettingsRoot, AReadOnlyMainFileDoesNotHoldUpTheUpgradeOfTheUsers) {
    Installation installation(PerUser);
    installation.WriteUserFile(Version3);
    MakeReadOnly(installation.file.Path());
    const PermissionsEnforced enforced;
    installation.StartAndLoad();
    // The main file cannot take its upgrade, which is logged, but the user's file must still get
    // the version line.
    EXPECT_THAT(installation.log.Errors(), Contains(HasText(installation.file.Path())));
    EXPECT_EQ(installation.file.Text(), PerUser);
    EXPECT_THAT(ReadBytes(Installation::UserFile()), HasText(VersionLine().toUtf8()));
}

TEST(SettingsRoot, AnUnreadableUserFileFailsTheLoad) {
    Installation installation(PerUser);
    installation.WriteUserFile(Version3);
    ASSERT_TRUE(QFile::setPermissions(Installation::UserFile(), {}));
    const PermissionsEnforced enforced;
    EXPECT_FALSE(installation.Start().Load());
    EXPECT_THAT(installation.log.Errors(), Contains(HasText(Installation::UserFile())));
    // The main file is old as well, yet a load that fails may not upgrade it alone.
    EXPECT_EQ(installation.file.Text(), PerUser);
}

TEST(SettingsRoot, AUserFileThatIsTheMainFileSharesItsStore) {
    Installation installation(PerUser);
    MakeFoldersFor(Installation::UserFile());
    // The link leads back to the main file. Two separate stores on one file could overwrite each
    // other's lines.
    ASSERT_TRUE(QFile::link(installation.file.Path(), Installation::UserFile()));
    installation.StartAndLoad();
    EXPECT_THAT(installation.file.Lines("Settings"), IsSupersetOf<QString>({VersionLine(), "ScreenCount=1"}));
}

TEST(SettingsRoot, SavingEverythingReplacesEachFileOnce) {
    for (const char* text : {"", PerUser}) {
        Installation installation(text);
        CorvanaSettings_Class& root = installation.StartAndLoad();
        const UserSettings_Class& user = root.UserSettings();
        for (const QString name : {"A", "B", "C"}) {
            for (NamedCollectionBase* list : std::initializer_list<NamedCollectionBase*>{
                     &user.Jobs(), &user.Uploads(), &user.Routes(), &user.ZTRS(), &user.Reports(), &user.Barcodes()}) {
                ASSERT_TRUE(list->AddNew(name, DefaultItemName));
            }
            ChangeEverySetting(*user.Jobs().Item(name));
            ChangeEverySetting(*user.Reports().Item(name));
            ASSERT_TRUE(user.ZTRS().Item(name)->Fields.AddNew(0));
        }
        root.ScreenCount.Set(2);

        // When both paths name one file, each watcher sees the same single move; with PerUser they
        // are two files in separate folders.
        const Replacements main(installation.file.Path());
        const Replacements own(root.UserFilepath());
        ASSERT_TRUE(root.Save(true));
        EXPECT_EQ(main.Count(), 1);
        EXPECT_EQ(own.Count(), 1);
    }
}

TEST(SettingsRoot, TakesUserSettingsInPlaceOfItsOwn) {
    Installation installation;
    CorvanaSettings_Class& root = installation.StartAndLoad();
    const SettingsFile theirs(
        "[Settings]\nSettingNames=\"Mine\"\nLastSettingName=\"Mine\"\nSMTPReplyAddress=\"me@x\"\n");
    auto user = std::make_unique<UserSettings_Class>();
    user->SetSettingsStore(theirs.Open());
    ASSERT_TRUE(user->Load());
    // Taken before the move, which leaves user null; the comparison shows that the root keeps the
    // very object and does not copy it.
    const UserSettings_Class* given = user.get();

    root.SetUserSettings(std::move(user));
    EXPECT_EQ(&root.UserSettings(), given);
    EXPECT_EQ(root.UserEmail(), "me@x");
    EXPECT_EQ(Required(root.CurrentJob()).Name(), "Mine");
    // The given settings keep their own store, so a save of the root writes them to their file and
    // not to the installation's.
    root.UserSettings().SMTPHost.Set("their host");
    ASSERT_TRUE(root.Save(true));
    EXPECT_THAT(theirs.Lines("Settings"), Contains("SMTPHost=\"their host\""));
    EXPECT_THAT(installation.file.Text(), Not(HasText("their host")));

    root.SetUserSettings(nullptr);
    EXPECT_THAT([&] { root.UserEmail(); }, ThrowsError(91));
}

TEST(SettingsRoot, OverridesLockTheCurrentJobsSwitches) {
    Installation installation("[Settings]\nAddAuditStampOverride=True\nForceQAOverride=True\n");
    CorvanaSettings_Class& root = installation.StartAndLoad();
    EXPECT_THAT(installation.file.Lines("Settings"),
                IsSupersetOf<QString>({VersionLine(), "AddAuditStampOverride=True"}));
    // The override answers in place of the job, whose own switch stays False, and blocks the
    // setter until it is unlocked.
    EXPECT_TRUE(root.AddAuditStamp());
    EXPECT_THAT([&] { root.SetAddAuditStamp(true); }, ThrowsError(-100001));
    EXPECT_FALSE(root.CurrentJob()->AddAuditStamp());

    root.SetLockAddAuditStamp(false);
    root.SetAddAuditStamp(true);
    EXPECT_TRUE(root.CurrentJob()->AddAuditStamp());

    EXPECT_FALSE(root.ForceQA());
    // The ForceQA override is seen once AutoLoad is on; the load by itself did not bring it in.
    root.SetAutoLoad(true);
    EXPECT_TRUE(root.ForceQA());
    EXPECT_THAT([&] { root.SetForceQA(false); }, ThrowsError(-100001));
}

TEST(SettingsRoot, AMissingServiceRouteIsResetInMemory) {
    Installation installation("[Settings]\nInitialServiceRoute=\"Fax\"\n");
    CorvanaSettings_Class& root = installation.StartAndLoad();
    EXPECT_EQ(root.InitialServiceRoute(), "");
    EXPECT_THAT(installation.log.Texts(LogLevel::SevereWarning), ElementsAre(HasText("Route 'Fax' is missing")));

    ASSERT_TRUE(root.UserSettings().Routes().AddNew("fax"));
    // No save comes in between. Fax is back, so the reset did not reach the file, the new route
    // did, and the names match without regard to case.
    EXPECT_EQ(installation.StartAndLoad().InitialServiceRoute(), "Fax");
}

TEST(SettingsRoot, ThePersonalJobStaysInTheMainFile) {
    Installation installation(PerUser + QByteArray("[Settings_Personal_Job]\nImageBaseNumber=7\n"));
    installation.WriteUserFile("[Settings]\nUse Batch Scanning Interface=False\nAppDataPath=\"/data\"\n");
    const CorvanaSettings_Class& root = installation.StartAndLoad();
    const JobSettings_Class* job = root.CurrentJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(root.CurrentJob(), job);
    // Seven stands in the main file, so the job was read there although the user has a file of
    // their own.
    EXPECT_EQ(job->ImageBaseNumber(), 7);
    EXPECT_EQ(job->CurrentInputDirectory, "/data/Input\\Personal_Job");
    // Just the text after the last dot survives: scan.1.tif gives the extension tif, and the name
    // becomes ~original.
    EXPECT_EQ(root.OriginalCopyPath("scan.1.tif"), "/data/WorkFlow/Personal_Job/~original.tif");
    EXPECT_EQ(root.UserSettings().RoutingRuleErrorsFolder(), "/data/Routing/Errors/Rule_Errors");
}

}  // namespace
}  // namespace corvana::test
