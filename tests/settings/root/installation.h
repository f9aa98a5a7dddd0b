#pragma once

#include <memory>

#include "foundation/debug_code.h"
#include "platform/file_system.h"
#include "settings/root/corvana_settings.h"
#include "settings/support/settings_testing.h"
#include "settings/user/user_settings.h"
#include "support/scoped_settings.h"

namespace corvana::test {

/// A main settings file and a home for the user's own, on which the program can be started again and again.
class Installation {
public:
    explicit Installation(const QByteArray& text = {}) : file(text) {}

    /// A new root that is ready to load; the one before it ends.
    CorvanaSettings_Class& Start() {
        root_ = std::make_unique<CorvanaSettings_Class>();
        root_->Store().SetFileName(file.Path());
        Debug_Code::State().DebugOn = true;
        log.Clear();
        return *root_;
    }

    CorvanaSettings_Class& StartAndLoad() {
        EXPECT_TRUE(Start().Load());
        return *root_;
    }

    static QString UserFile() {
        return FileSystem::BuildPath(CorvanaSettings_Class::UserDataFolder(), SettingsFileName);
    }
    void WriteUserFile(const QByteArray& text) const { home_.Write("config/Tallowmere/Corvana/Corvana.cfg", text); }

    const SettingsFile file;
    LogRecorder log;

private:
    TempFolder home_;
    ScopedVariable configHome_{"XDG_CONFIG_HOME", home_.Path("config")};
    std::unique_ptr<CorvanaSettings_Class> root_;
};

}  // namespace corvana::test
