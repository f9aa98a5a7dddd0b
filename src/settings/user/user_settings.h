#pragma once

#include "settings/user/annotation_tools.h"
#include "settings/user/capture_options.h"
#include "settings/user/current_items.h"
#include "settings/user/data_folder.h"
#include "settings/user/job_buttons.h"
#include "settings/user/mark_group_defaults.h"
#include "settings/user/upload_window_layout.h"
#include "settings/user/user_connections.h"
#include "settings/user/user_plugins.h"
#include "settings/user/user_preferences.h"
#include "settings/user/user_security.h"
#include "settings/user/user_session.h"
#include "settings/user/viewer_state.h"

namespace corvana {

/// The preferences of one workstation or one user, and the owner of the six collections.
///
/// Topics build on earlier ones, so all are virtual bases: only then are they made, and copied, in the order given.
class UserSettings_Class final : public virtual UserConnections,
                                 public virtual UserPlugins,
                                 public virtual UserSession,
                                 public virtual DataFolder,
                                 public virtual UserSecurity,
                                 public virtual CaptureOptions,
                                 public virtual CurrentItems,
                                 public virtual UserPreferences,
                                 public virtual AnnotationTools,
                                 public virtual ViewerState,
                                 public virtual JobButtons,
                                 public virtual MarkGroupDefaults,
                                 public virtual UploadWindowLayout {
public:
    UserSettings_Class();
    ~UserSettings_Class() override;

    /// Reads the preferences, lists the collections and loads the current item of each.
    bool Load();
    /// Writes the preferences under this program's version and, with `saveAll`, the collections and their loaded items,
    /// in one replacement of the file. After a failed load it writes nothing: blanks would replace what was not read.
    bool Save(bool saveAll);

    const SettingsKind& Kind() const override;

protected:
    void WriteSections() override;
    void LogStart(Direction direction, const SettingsObject& target) const override;
    void LogOutcome(Direction direction, const SettingsObject& target, bool succeeded) const override;

private:
    void NoteLoadedLayout() { loadedLayout_ = LayoutInUse(); }
    void RemoveLegacyKeys();

    /// Last of all, so that no key leaves its old place before it is in the new one.
    CopyStep legacyKeys_{this, [this](SettingsObject&) { AutoSave() ? RemoveLegacyKeys() : NoteLoadedLayout(); }};
    Layout loadedLayout_ = CurrentLayout;
    bool loadFailed_ = false;
};

}  // namespace corvana
