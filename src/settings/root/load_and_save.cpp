// How the settings root reads, upgrades and writes its files.

#include <QDateTime>

#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "foundation/product.h"
#include "foundation/setting_text.h"
#include "foundation/settings_store.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "settings/model/one_write.h"
#include "settings/root/corvana_settings.h"
#include "settings/routing/routing_collection.h"
#include "settings/user/user_settings.h"

namespace corvana {
namespace {

constexpr char ClassName[] = "CorvanaSettings_Class";

bool IsVersion3(const QString& version) {
    return version.section('.', 0, 0) == u"3";
}

/// Asks the file itself, past the cache.
bool IsUpgradedByNow(const UserSettings_Class& settings) {
    const StoredKey at = settings.SettingsVersion.OwnKey();
    const std::optional<QString> version = at.store.INIFile().Section(at.section).Find(at.key);
    return version && !IsVersion3(SettingText::Unquoted(*version));
}

}  // namespace

const SettingsKind& CorvanaSettings_Class::Kind() const {
    static constexpr SettingsKind kind{.className = ClassName};
    return kind;
}

bool CorvanaSettings_Class::Load() {
    bool loaded = SaveLoadAll(Direction::Load, *this);
    loaded &= Attempt(ClassName, "Load", [&] { ChooseUserStore(); });
    loadFailed_ = !(loaded && LoadUserSettings());
    SetIsLoaded(!loadFailed_);
    if (loadFailed_) return false;

    CheckInitialServiceRoute();
    return true;
}

void CorvanaSettings_Class::ChooseUserStore() {
    // Two caches of one file would each write [Settings] without the other's keys.
    const QString path = UserFilepath();
    if (path == Store().FileName() || FileSystem::IsSameFile(path, Store().FileName())) {
        return UserSettings().SetSettingsStore(SettingsStore());
    }

    const auto store = std::make_shared<SettingsStore_Class>();
    store->SetUseUserSettings(UseUserSettings());
    store->SetUseRegistry(Store().UseRegistry());
    UserSettings().SetSettingsStore(store);
    store->SetFileName(path);
}

bool CorvanaSettings_Class::LoadUserSettings() {
    bool loaded = false;
    bool overtaken = false;
    bool complete = false;
    const auto loadAndUpgrade = [&] {
        const bool listed = UserSettings().Load();
        const bool upgrading = IsVersion3(UserSettings().SettingsVersion());
        loaded = (!upgrading || CompleteForUpgrade()) && listed;
        loadFailed_ = !loaded;
        const bool saved = loaded && (!upgrading || Save(/*saveAll=*/true));
        overtaken = upgrading && IsUpgradedByNow(UserSettings());
        complete = saved && !overtaken;
        return complete;
    };
    // A user's own file does not wait for a shared main file that the user may not write.
    const auto withMainFile = [&] {
        Attempt(ClassName, "Load", [&] { return AllOrNothing(*this, loadAndUpgrade); });
        return complete;
    };

    // Loading may write too, as when it converts the current upload, so both files are held back throughout. The user's
    // is replaced last: it holds the version, and until that has changed the next start does the whole upgrade again.
    const bool written = Attempt(ClassName, "Load", [&] { return AllOrNothing(UserSettings(), withMainFile); });
    if (overtaken) {
        // Another program got there first, so what was read is part old and part new. Its upgrade stands.
        return Attempt(ClassName, "Load", [&] {
            UserSettings().Store().SetFileName(UserFilepath());
            return UserSettings().Load();
        });
    }
    if (loaded && !written) {
        Debug_Code::ReportError(ClassName, "Load",
                                "The upgraded settings could not be saved; " + UserFilepath() + " is left as it was");
    }
    return loaded;
}

bool CorvanaSettings_Class::CompleteForUpgrade() {
    if (StartingUpgrade) StartingUpgrade(UserSettings().SettingsVersion().replace("3.0.0", "3.0.X"));
    const bool complete = UserSettings().CompleteLoad();
    if (FinishedUpgrade) FinishedUpgrade();
    return complete;
}

void CorvanaSettings_Class::CheckInitialServiceRoute() {
    const QString route = InitialServiceRoute();
    if (route.isEmpty() || UserSettings().Routes().Contains(route)) return;
    Debug_Code::DebugMessage("The Primary service Route '" + route + "' is missing and so this setting has been reset.",
                             LogLevel::SevereWarning);
    InitialServiceRoute.Set({});
}

bool CorvanaSettings_Class::Save(bool saveAll) {
    if (loadFailed_) {
        Debug_Code::ReportError(ClassName, "Save", "Settings that failed to load are not saved");
        return false;
    }

    const auto save = [&] {
        bool saved = SaveDefaults(Store().INIFile());
        saved &= SaveInfo(Store().INIFile());
        if (saveAll) saved &= UserSettings().Save(saveAll);
        saved &= SaveLoadAll(Direction::Save, *this);
        return saved;
    };
    return Attempt(ClassName, "Save", [&] { return InOneWrite(*this, save); });
}

bool CorvanaSettings_Class::SaveDefaults(FastINI_Class& targetIniFile) {
    return Attempt(ClassName, "SaveDefaults", [&] {
        // The defaults of reports and of barcode definitions are never written.
        for (const char* section :
             {"JOB DEFAULTS", "ZTR DEFAULTS", "ZTR FIELD DEFAULTS", "TEMPLATE PAGE DEFAULTS", "OMR GROUP DEFAULTS",
              "ZTR POINT DEFAULTS", "UPLOAD DEFAULTS", "ROUTE RULE DEFAULTS", "ROUTE DEFAULTS"}) {
            if (targetIniFile.Contains(section)) targetIniFile.SaveSection(section);
        }
    });
}

bool CorvanaSettings_Class::SaveInfo(FastINI_Class& targetIniFile) const {
    return Attempt(ClassName, "SaveInfo", [&] {
        const QString section = "INFO";
        const FastINI_Class::BulkMode bulk(targetIniFile);
        targetIniFile.SaveSetting(section, "Name", "Corvana");
        targetIniFile.SaveSetting(section, "Version", Common_Functions::AppVersionText());
        targetIniFile.SaveSetting(section, "Build", Product::Build);
        targetIniFile.SaveSetting(section, "User", Username());
        targetIniFile.SaveSetting(section, "Computer", ComputerName());
        targetIniFile.SaveSetting(section, "Date", QDateTime::currentDateTime().toString(u"yyyy/MM/dd HH:mm:ss"));
        targetIniFile.SaveSection(section);
    });
}

bool CorvanaSettings_Class::UpgradingFromVersion3() {
    return Attempt(ClassName, "UpgradingFromVersion3", [] {
        return Registry::KeyExists(Registry::Root::LocalMachine, R"(Software\Tallowmere Pty Ltd\Corvana\3.0)");
    });
}

void CorvanaSettings_Class::LogStart(Direction direction, const SettingsObject& /*target*/) const {
    const QString verb = direction == Direction::Save ? "Saving" : "Loading";
    Debug_Code::DebugMessage(verb + " main Settings", LogLevel::Information);
}

}  // namespace corvana
