#pragma once

#include <functional>
#include <memory>

#include "platform/error.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"
#include "settings/root/command_line.h"
#include "settings/root/token_sources.h"

namespace corvana {

class Barcode_Class;
class FastINI_Class;
class Report_Class;
class Route_Class;
class Upload_Class;
class UserSettings_Class;

inline constexpr char SettingsFileName[] = "Corvana.cfg";

/// The root of the settings tree. It owns the main store and the user settings, and knows the program's folders and
/// how it was started. Give its store a file, then Load.
class CorvanaSettings_Class final : public StartModes, public SettingsObject, public SettingsContext {
    CopyStep auditStampOverride_{this, [this](SettingsObject&) { ReadOverride(addAuditStamp_); }};

public:
    /// `arguments` are the program's, without its own name. They switch the logger on or off: see ParseCommandLine.
    explicit CorvanaSettings_Class(const QStringList& arguments = {});
    ~CorvanaSettings_Class() override;

    // Stored in [Settings] of the main file

    /// While off, the user settings and their collections live in a file of the user's own.
    BoolSetting UseMachineSettings{this, "UseWorkstationSettings", true};
    LongSetting ScreenCount{this, "ScreenCount", 1};
    PathSetting MeridioDLL_Path{this, "MeridioDLL_Path", ""};
    LongSetting MeridioLookupLeft{this, "MeridioLookupLeft", -1};
    LongSetting MeridioLookupTop{this, "MeridioLookupTop", -1};
    LongSetting MeridioLookupRight{this, "MeridioLookupRight", -1};
    LongSetting MeridioLookupBottom{this, "MeridioLookupBottom", -1};
    LongSetting MeridioBrowseLeft{this, "MeridioBrowseLeft", -1};
    LongSetting MeridioBrowseTop{this, "MeridioBrowseTop", -1};
    LongSetting MeridioBrowseRight{this, "MeridioBrowseRight", -1};
    LongSetting MeridioBrowseBottom{this, "MeridioBrowseBottom", -1};
    TextSetting InitialServiceRoute{this, "InitialServiceRoute", ""};

    bool UseUserSettings() const { return !UseMachineSettings(); }
    void SetUseUserSettings(bool use) { UseMachineSettings.Set(!use); }

    // Loading and saving

    /// Loads the tree, and upgrades settings of version 3: all of them, or none. A load that fails writes nothing, and
    /// logs why as errors. One that only could not write succeeds, and leaves the upgrade to the next start.
    bool Load();
    /// Writes the defaults, [INFO], the root's own values and, with `saveAll`, the user settings and their
    /// collections, in one replacement of each file. After a failed load it writes nothing.
    bool Save(bool saveAll);
    static bool SaveDefaults(FastINI_Class& targetIniFile);
    bool SaveInfo(FastINI_Class& targetIniFile) const;

    std::function<void(const QString& versionText)> StartingUpgrade;
    std::function<void()> FinishedUpgrade;
    /// Whether an installation of version 3 is registered on this machine.
    static bool UpgradingFromVersion3();

    /// Unlike those of other settings objects, the root's switches do not exclude each other.
    void SetAutoLoad(bool on) override { SetSwitches({.autoLoad = on, .autoSave = AutoSave()}); }
    void SetAutoSave(bool on) override { SetSwitches({.autoLoad = AutoLoad(), .autoSave = on}); }
    QString SectionName() const override { return "Settings"; }
    const SettingsKind& Kind() const override;

    // Current objects: null when the collection has no item of the current name

    /// Having none is an error.
    UserSettings_Class& UserSettings() const { return Required(userSettings_); }
    /// The store is for the caller to give them.
    void SetUserSettings(std::unique_ptr<UserSettings_Class> settings);
    /// Without the batch-scanning interface this is the personal job, which is loaded at the first call.
    JobSettings_Class* CurrentJob() const;
    Report_Class* CurrentReport() const;
    Upload_Class* CurrentUpload() const;
    Route_Class* CurrentRoute() const;
    ZTR_Class* CurrentZTR() const override;
    Barcode_Class* CurrentBarcode() const;
    /// A new personal job on the main store, not loaded.
    std::unique_ptr<JobSettings_Class> LoadPersonalJob() const;

    // The current job's switches, unless an override in the file locks them: setting a locked one is an error

    static constexpr qint32 LockedErrorNumber = -100001;

    bool AddAuditStamp();
    void SetAddAuditStamp(bool add);
    bool LockAddAuditStamp() const { return addAuditStamp_.locked; }
    void SetLockAddAuditStamp(bool lock) { addAuditStamp_.locked = lock; }

    /// Load does not read this override: it takes a call while AutoLoad is on.
    bool ForceQA();
    void SetForceQA(bool force);
    bool LockForceQA() const { return forceQA_.locked; }
    void SetLockForceQA(bool lock) { forceQA_.locked = lock; }

    // Identity

    const QString& Username() const { return username_; }
    const QString& ComputerName() const { return computerName_; }
    QString UserEmail() const;

    QString DocumentPath;
    bool PrintMode = false;
    ZTR_Code::TokenSources Tokens;

    // Folders

    QString ApplicationPath() const override { return applicationPath_; }
    void SetApplicationPath(const QString& folder) { applicationPath_ = folder; }
    QString CommonDataFolder() const;
    /// The empty text stands for the machine's usual folder.
    void SetCommonDataFolder(const QString& folder) { commonDataFolder_ = folder; }
    static QString UserDataFolder();
    static QString ProductSubPath();
    /// The file of the user settings.
    QString UserFilepath() const;

    QString PluginsFolder() const;
    QString InternalPluginsFolder() const;
    QString ICRClassifierPath() const;
    /// For both, having no current job is an error.
    QString JobWorkFlowFolder() const;
    QString OriginalCopyPath(const QString& originalPathOrExtension) const;

private:
    struct Override {
        const char* member;
        bool locked = false;
        bool value = false;
    };

    QString ApplicationDataPath() const override;
    QString RoutingFolder() const override;
    qint32 PagesToScan_Default() const override;
    QStringList JobNames() const override;
    QString CurrentRouteErrorPath() const override;
    QString ExpandJobFolder(const QString& folder, JobSettings_Class& job) override;
    QString ExpandFieldTokens(const QString& text, bool force) override;

    void LogStart(Direction direction, const SettingsObject& target) const override;

    void ReadOverride(Override& lock);
    static void RequireUnlocked(const Override& lock);

    void ChooseUserStore();
    bool LoadUserSettings();
    bool CompleteForUpgrade();
    void CheckInitialServiceRoute();

    std::unique_ptr<UserSettings_Class> userSettings_;
    mutable std::unique_ptr<JobSettings_Class> personalJob_;
    QString applicationPath_;
    QString commonDataFolder_;
    QString username_;
    QString computerName_;
    Override addAuditStamp_{"AddAuditStamp"};
    Override forceQA_{"ForceQA"};
    bool loadFailed_ = false;
};

}  // namespace corvana
