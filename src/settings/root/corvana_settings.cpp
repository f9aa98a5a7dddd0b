/*
 * Sets up the root of the settings tree and answers questions that need more than one part of it.
 * Current objects are looked up in the user settings by their last used name at each call, except
 * the personal job, which is kept. The two lockable switches ask an override first and the current
 * job after it. Folders are put together from the program's folder, the system's folders and the
 * user settings. The last methods pass requests from lower layers on to the user settings or to
 * the token code.
 */
#include "settings/root/corvana_settings.h"

#include <QCoreApplication>

#include "foundation/common_functions.h"
#include "foundation/network_code.h"
#include "foundation/settings_store.h"
#include "foundation/system_folders.h"
#include "platform/file_system.h"
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/root/tokens.h"
#include "settings/routing/routing_collection.h"
#include "settings/templates/ztr_collection.h"
#include "settings/uploads/uploads_collection.h"
#include "settings/user/user_settings.h"

namespace corvana {
namespace {

using FileSystem::BuildPath;

QString OrUnknown(const QString& name) {
    return name.isEmpty() ? "Unknown" : name;
}

}  // namespace

// StartModes is the first base, so the command line is parsed, and the logger switched, before any
// member is built.
CorvanaSettings_Class::CorvanaSettings_Class(const QStringList& arguments)
    : StartModes(ParseCommandLine(arguments, QCoreApplication::applicationDirPath())),
      userSettings_(std::make_unique<UserSettings_Class>()),
      applicationPath_(QCoreApplication::applicationDirPath()),
      username_(OrUnknown(Network_Code::GetWindowsUserName())),
      computerName_(OrUnknown(Network_Code::GetWindowsComputerName())) {
    UseMachineSettings.SetInMemory(true);
    // Only the root gets a store here. The user settings get theirs from ChooseUserStore during
    // Load, because the choice depends on UseMachineSettings, which has to be read first.
    SetSettingsStore(std::make_shared<SettingsStore_Class>());
}

// Stands here because the header only declares the classes that the unique pointers own, and
// deleting them needs the full definitions.
CorvanaSettings_Class::~CorvanaSettings_Class() = default;

// Destroys the previous user settings, so a reference obtained from UserSettings() must not be
// used after this. Null is accepted, but then the next call of UserSettings() is an error.
void CorvanaSettings_Class::SetUserSettings(std::unique_ptr<UserSettings_Class> settings) {
    userSettings_ = std::move(settings);
}

// Current objects

JobSettings_Class* CorvanaSettings_Class::CurrentJob() const {
    const UserSettings_Class& user = UserSettings();
    if (user.UseBatchScanningInterface()) return user.Jobs().Item(user.LastSettingName());

    // The object is kept before it is loaded and the result of Load is not looked at, so a
    // personal job that could not be read is still returned, and is not loaded again at later
    // calls.
    if (!personalJob_) {
        personalJob_ = LoadPersonalJob();
        personalJob_->Load();
    }
    return personalJob_.get();
}

// Each call makes an object apart from the one that CurrentJob keeps. It uses the main store even
// when the user settings have a store of their own.
std::unique_ptr<JobSettings_Class> CorvanaSettings_Class::LoadPersonalJob() const {
    auto job = std::make_unique<JobSettings_Class>();
    job->SetSettingsStore(SettingsStore());
    job->SetName("Personal_Job");
    return job;
}

Report_Class* CorvanaSettings_Class::CurrentReport() const {
    return UserSettings().Reports().Item(UserSettings().LastReportName());
}

Upload_Class* CorvanaSettings_Class::CurrentUpload() const {
    return UserSettings().Uploads().Item(UserSettings().LastUploadName());
}

Route_Class* CorvanaSettings_Class::CurrentRoute() const {
    return UserSettings().Routes().Item(UserSettings().LastRoutingName());
}

ZTR_Class* CorvanaSettings_Class::CurrentZTR() const {
    return UserSettings().ZTRS().Item(UserSettings().LastZTRName());
}

Barcode_Class* CorvanaSettings_Class::CurrentBarcode() const {
    return UserSettings().Barcodes().Item(UserSettings().LastBarcodeName());
}

// Overrides

void CorvanaSettings_Class::ReadOverride(Override& lock) {
    // Without AutoLoad the file is not asked, and the lock stays as the last read or the lock
    // setter left it.
    if (!AutoLoad()) return;
    const StoredKey at{Store(), SectionName(), QString(lock.member) + "Override"};
    // The key's presence is what locks: "AddAuditStampOverride" with a false value holds the
    // switch at false. When the key is absent, `value` keeps its old content, which the getters
    // use only under a lock.
    lock.locked = at.Exists();
    if (lock.locked) lock.value = BoolFamily::Read(at);
}

// Goes by the lock in memory and does not read the file, so a key counts here only once
// ReadOverride has seen it.
void CorvanaSettings_Class::RequireUnlocked(const Override& lock) {
    if (!lock.locked) return;
    throw Error(LockedErrorNumber, lock.member, QString("Cannot update %1 - override is set").arg(lock.member));
}

bool CorvanaSettings_Class::AddAuditStamp() {
    ReadOverride(addAuditStamp_);
    if (addAuditStamp_.locked) return addAuditStamp_.value;
    // With AutoLoad on and no override the job is not asked and the answer is false. ForceQA
    // differs: it asks the job in either case.
    const JobSettings_Class* job = AutoLoad() ? nullptr : CurrentJob();
    return job && job->AddAuditStamp();
}

void CorvanaSettings_Class::SetAddAuditStamp(bool add) {
    RequireUnlocked(addAuditStamp_);
    // Does nothing while AutoLoad is on or when there is no current job.
    if (JobSettings_Class* job = AutoLoad() ? nullptr : CurrentJob()) job->AddAuditStamp.Set(add);
}

bool CorvanaSettings_Class::ForceQA() {
    ReadOverride(forceQA_);
    if (forceQA_.locked) return forceQA_.value;
    const JobSettings_Class* job = CurrentJob();
    return job && job->ForceQA();
}

void CorvanaSettings_Class::SetForceQA(bool force) {
    RequireUnlocked(forceQA_);
    if (JobSettings_Class* job = CurrentJob()) job->ForceQA.Set(force);
}

// Identity and folders

QString CorvanaSettings_Class::UserEmail() const {
    return UserSettings().SMTPReplyAddress();
}

QString CorvanaSettings_Class::CommonDataFolder() const {
    if (!commonDataFolder_.isEmpty()) return commonDataFolder_;
    return BuildPath(SystemFolders().CommonApplicationData(), ProductSubPath());
}

QString CorvanaSettings_Class::UserDataFolder() {
    return BuildPath(SystemFolders().UserApplicationData(), ProductSubPath());
}

QString CorvanaSettings_Class::ProductSubPath() {
    return BuildPath("Tallowmere", "Corvana");
}

// When this gives the main store's own file name, ChooseUserStore lets both share one store
// instead of opening a second.
QString CorvanaSettings_Class::UserFilepath() const {
    return UseUserSettings() ? BuildPath(UserDataFolder(), SettingsFileName) : Store().FileName();
}

QString CorvanaSettings_Class::PluginsFolder() const {
    return BuildPath(applicationPath_, "Plugins");
}

QString CorvanaSettings_Class::InternalPluginsFolder() const {
    return BuildPath(applicationPath_, "Core");
}

QString CorvanaSettings_Class::ICRClassifierPath() const {
    return BuildPath(applicationPath_, "ICR");
}

QString CorvanaSettings_Class::JobWorkFlowFolder() const {
    return BuildPath(UserSettings().WorkFlowFolder(), Required(CurrentJob()).Name());
}

// Only the extension of the argument counts, not its folder or name: "scan.tif" leads to
// "~original.tif" in the current job's folder.
QString CorvanaSettings_Class::OriginalCopyPath(const QString& originalPathOrExtension) const {
    return Common_Functions::ChangeExtension(BuildPath(JobWorkFlowFolder(), "~original"),
                                             FileSystem::GetExtensionName(originalPathOrExtension));
}

// What the floors below ask for

QString CorvanaSettings_Class::ApplicationDataPath() const {
    return UserSettings().ApplicationDataPath();
}

QString CorvanaSettings_Class::RoutingFolder() const {
    return UserSettings().RoutingFolder();
}

qint32 CorvanaSettings_Class::PagesToScan_Default() const {
    return UserSettings().PagesToScan_Default();
}

QStringList CorvanaSettings_Class::JobNames() const {
    return UserSettings().Jobs().names();
}

QString CorvanaSettings_Class::CurrentRouteErrorPath() const {
    return Required(CurrentRoute()).ErrorPath();
}

// Expands for the job that is passed in, which need not be the current one, with the time of the
// call as the date.
QString CorvanaSettings_Class::ExpandJobFolder(const QString& folder, JobSettings_Class& job) {
    JobSettings_Class* given = &job;
    return ZTR_Code::ExpandSystemTokens(*this, folder, QDateTime::currentDateTime(), {}, ZTR_Code::NotGiven, {},
                                        ZTR_Code::NotGiven, {}, given, nullptr);
}

// Null stands for the field texts, so the values come from the provider in Tokens or, without one,
// from the current ZTR's fields.
QString CorvanaSettings_Class::ExpandFieldTokens(const QString& text, bool force) {
    return ZTR_Code::ExpandFieldTokens(*this, text, nullptr, force);
}

}  // namespace corvana
