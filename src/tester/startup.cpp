#include "tester/startup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QScopedValueRollback>

#include "foundation/attempt.h"
#include "foundation/checked_long.h"
#include "foundation/common_functions.h"
#include "foundation/settings_code.h"
#include "foundation/settings_store.h"
#include "platform/file_system.h"
#include "settings/root/corvana_settings.h"
#include "tester/host/plugin_host.h"
#include "tester/host/plugin_settings.h"
#include "tester/windows/debug_form.h"
#include "tester/windows/form_code.h"
#include "tester/windows/testing_form.h"

namespace corvana {
namespace {

using Debug_Code::DebugMessage;

constexpr char ModuleName[] = "Tester_Code";

}  // namespace

Tester_Code::Tester_Code(QString programFolder, QStringList arguments)
    : programFolder_(std::move(programFolder)), arguments_(std::move(arguments)) {}

Tester_Code::~Tester_Code() = default;

bool Tester_Code::Main(const std::function<void()>& ended) {
    if (!LoadSettings()) {
        CleanUp();
        return false;
    }

    Settings_Code::AppendToPathVariable(settings_->ApplicationPath());
    debugForm_->UseSettings(settings_->Store(), settings_->ScreenCount());
    Debug_Code::PositionDebugWindow();

    PluginInfoList plugins;
    if (Plugins_Code::FindAvailablePlugins(plugins, settings_->PluginsFolder())) {
        DebugMessage("Plugins - loaded", LogLevel::Information);
    } else {
        DebugMessage("Plugins failed to load", LogLevel::SevereWarning);
    }

    pluginSettings_ = std::make_unique<PluginSettings_Class>(*settings_);
    host_ = std::make_unique<PluginHost>(std::move(plugins), *pluginSettings_);
    testingForm_ = std::make_unique<Testing_Form>(*host_, settings_->Store(), [this, ended] {
        CleanUp();
        ended();
    });
    testingForm_->show();
    return true;
}

bool Tester_Code::LoadSettings() {
    const QScopedValueRollback trail(Debug_Code::State().ErrorTrail, &loadErrors_);
    return Attempt(ModuleName, "Main", [&] {
        InitialiseGlobals();
        return settings_->Load();
    });
}

void Tester_Code::InitialiseGlobals() {
    Debug_Code::LoggerState& logger = Debug_Code::State();
    logger.DebugOn = true;
    logger.LogThreshold = LogLevel::Information;
    logger.ShowTodo = Common_Functions::InIDE();
    debugForm_ = std::make_unique<Debug_Form>();
    Debug_Code::InitialiseDebugging();

    settings_ = std::make_unique<CorvanaSettings_Class>(arguments_);
    settings_->SetApplicationPath(programFolder_);
    logger.DebugOn = true;  // The bench logs whatever the command line says.

    ReadOverrideSettings();
    settings_->Store().SetFileName(FileSystem::BuildPath(settings_->CommonDataFolder(), SettingsFileName));
    settings_->Store().SetUseRegistry(false);
}

void Tester_Code::ReadOverrideSettings() {
    // One that cannot be read stops the program, which might otherwise work on the wrong settings file.
    FastINI_Class overrides;
    overrides.SetFilePath(FileSystem::BuildPath(programFolder_, "override.ini"));
    if (!FileSystem::FileExists(overrides.FilePath())) return;

    const qint32 level = overrides.GetLongSetting("Debug", "Log Level", LogLevel::Information);
    Debug_Code::SetLogLevel(RoundedLong(std::log2(std::clamp(level, LogLevel::Error, LogLevel::Detail))));
    Debug_Code::SetLineCountMax(overrides.GetLongSetting("Debug", "Line Cache", 200));

    constexpr char folders[] = "Folder Paths";
    settings_->SetApplicationPath(overrides.GetSetting(folders, "Application Path", settings_->ApplicationPath()));
    DebugMessage("Application Path = " + settings_->ApplicationPath(), LogLevel::Information);
    settings_->SetCommonDataFolder(overrides.GetSetting(folders, "Common Data", settings_->CommonDataFolder()));
    DebugMessage("Common Data Folder = " + settings_->CommonDataFolder(), LogLevel::Information);
}

// This runs inside an event of the bench window, so releasing the objects is left to the destructor.
void Tester_Code::CleanUp() {
    if (Form_Code::IsFormVisible("Debug_Form")) Attempt(ModuleName, "CleanUp", [&] { debugForm_->SavePosition(); });
    if (debugForm_) debugForm_->Close();
}

}  // namespace corvana
