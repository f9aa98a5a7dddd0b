#pragma once

#include <memory>

#include "foundation/settings_store.h"
#include "settings/root/corvana_settings.h"
#include "support/testing.h"
#include "tester/host/plugin_settings.h"

namespace corvana::test {

/// A loaded settings tree in a temporary folder, and the service through which plug-ins reach it.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture() { Restart(); }

    /// Drops the tree without saving it, and loads a new one from the file.
    void Restart() {
        // Without the switch, the root would turn the logger off.
        root_ = std::make_unique<CorvanaSettings_Class>(QStringList{"-DEBUG"});
        root_->SetCommonDataFolder(data_.Path());
        root_->Store().SetFileName(data_.Path(SettingsFileName));
        EXPECT_TRUE(root_->Load());
        settings_ = std::make_unique<PluginSettings_Class>(*root_);
        log.Clear();
    }

    CorvanaSettings_Class& Root() { return *root_; }
    ISystemSettings& Settings() { return *settings_; }
    QByteArray File() const { return data_.Read(SettingsFileName); }

    LogRecorder log;

private:
    TempFolder data_;
    std::unique_ptr<CorvanaSettings_Class> root_;
    std::unique_ptr<PluginSettings_Class> settings_;
};

}  // namespace corvana::test
