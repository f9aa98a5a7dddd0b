#include "settings/user/user_settings.h"

#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "foundation/settings_store.h"
#include "settings/model/one_write.h"

namespace corvana {

UserSettings_Class::UserSettings_Class() = default;
UserSettings_Class::~UserSettings_Class() = default;

const SettingsKind& UserSettings_Class::Kind() const {
    // One value that cannot be read must not end start-up: it keeps its stored text, and the rest is read.
    static constexpr SettingsKind kind{.className = "UserSettings_Class", .onFailure = SettingsKind::GoOnAfterFailure};
    return kind;
}

bool UserSettings_Class::Load() {
    // The current names are read first, and must not be judged by the lists of an earlier load.
    ClearCollections();
    // The copier has reported each member that it could not read; only the lack of a store leaves nothing read.
    bool loaded = SaveLoadAll(Direction::Load, *this) || SettingsStore();
    loaded &= Attempt(Kind().className, "Load", [&] { return LoadParts(); });
    SetIsLoaded(loaded);
    loadFailed_ = !loaded;
    return loaded;
}

bool UserSettings_Class::Save(bool saveAll) {
    if (loadFailed_) {
        Debug_Code::ReportError(Kind().className, "Save", "Settings that failed to load are not saved");
        return false;
    }

    SettingsVersion.Set(Common_Functions::AppVersionText());
    const auto save = [&] {
        bool saved = SaveLoadAll(Direction::Save, *this);
        if (saveAll) saved &= SaveCollections();
        return saved;
    };
    // The copier and the cache report their own failures.
    return AttemptQuietly([&] { return InOneWrite(*this, save); });
}

void UserSettings_Class::WriteSections() {
    for (const char* section : {"Settings", "ZTR", "Upload", "Routing", "Reports", "Barcodes", JobButtonsSectionName,
                                AnnotationsSectionName}) {
        Store().INIFile().SaveSection(section);
    }
}

void UserSettings_Class::RemoveLegacyKeys() {
    if (!loadedLayout_.useJobButtonsSection) RemoveLegacyJobButtonKeys();
    if (!loadedLayout_.useAnnotationsSection) RemoveLegacyAnnotationKeys();
}

void UserSettings_Class::LogStart(Direction direction, const SettingsObject& /*target*/) const {
    const QString verb = direction == Direction::Save ? "Saving" : "Loading";
    Debug_Code::DebugMessage(verb + " User Settings", LogLevel::Information);
}

void UserSettings_Class::LogOutcome(Direction direction, const SettingsObject& /*target*/, bool succeeded) const {
    const char* verb = direction == Direction::Save ? "Saved" : "Loaded";
    const char* outcome = succeeded ? "Successfully" : "with Errors";
    Debug_Code::DebugMessage(QString("User Settings %1 %2").arg(verb, outcome), LogLevel::Information);
}

}  // namespace corvana
