/*
 * Checks how command-line arguments become start modes and logger switches. The first test turns
 * each parsed result into one line of text, so that a table can show which mode took which
 * argument. The second parses several times in one process and reads the logger's shared state in
 * between.
 */
#include "settings/root/command_line.h"

#include "foundation/debug_code.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

/// Each mode that is on or has an argument, as "mode:argument".
QString Described(const StartModes& modes) {
    QStringList described;
    // An argument held by a mode that is not on shows up as off:argument, so a stray one cannot go
    // unnoticed.
    const auto add = [&](const char* mode, bool on, const QString& argument) {
        if (on || !argument.isEmpty()) described << QString("%1:%2").arg(on ? mode : "off", argument);
    };
    add("view", modes.ViewMode, modes.AutoStartViewModeFilename);
    add("import", modes.ImportMode, modes.AutoStartImportModeJobType);
    add("scan", modes.ScanMode, modes.AutoStartScanModeJobType);
    add("route", modes.RouteMode, modes.AutoStartRouteModeJobType);
    add("upload", modes.UploadMode, modes.AutoStartUploadModeJobType);
    const qint16 button = modes.AutoStartButtonModeNumber;
    // The number is a qint16, which 70000 does not fit; that case leaves the mode on with number
    // 0, shown as no argument.
    add("button", modes.ButtonMode, button == 0 ? "" : QString::number(button));
    return described.join(' ');
}

TEST(CommandLine, GivesEachArgumentToItsMode) {
    // A file name in front makes the later Invoices go to the view, although IMPORT still turns
    // its mode on.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, ""},
        {{"my \"report\".tif"}, "view:my \"report\".tif"},
        {{"-debug", "report.tif"}, ""},
        {{"", "report.tif"}, ""},
        {{"import", "Invoices", ""}, "import:Invoices"},
        {{"-SCAN", "a", "-Import", "b"}, "import:b scan:a"},
        {{"UPLOAD", "a", "ROUTE", "b"}, "route:b upload:a"},
        {{"-VIEW", "a.tif", "b.tif"}, "view:b.tif"},
        {{"a.tif", "IMPORT", "Invoices"}, "view:Invoices import:"},
        {{"button", "3"}, "button:3"},
        {{"BUTTON", "70000"}, "button:"},
        {{"-BUTTON", "3"}, "view:3"},
        {{"DEBUGFILE"}, "view:DEBUGFILE"},
        {{"--scan"}, "view:--scan"},
    };
    const LogRecorder log;
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(Described(ParseCommandLine(arguments, {})), expected);
    }
}

TEST(CommandLine, SetsTheLoggersSwitches) {
    const TempFolder program;
    const LogRecorder log;
    // A reference to the live state, so the checks below see what each later parse changed.
    const Debug_Code::LoggerState& state = Debug_Code::State();

    EXPECT_EQ(Described(ParseCommandLine({"-nobatch"}, program.Path())), "");
    EXPECT_EQ(log.Texts(LogLevel::Warning), QStringList{"Ignoring use of deprecated -NOBATCH command-line option"});
    EXPECT_FALSE(state.DebugOn);

    ParseCommandLine({"-debugscan", "debug"}, program.Path());
    EXPECT_TRUE(state.DebugOn && state.DebugScan && !state.LogToFile);

    ParseCommandLine({"-DebugFile"}, program.Path());
    Debug_Code::DebugMessage("hello", LogLevel::Error);
    EXPECT_THAT(program.Read("Debug.log"), HasText("hello"));
    EXPECT_FALSE(state.DebugScan);
}

}  // namespace
}  // namespace corvana::test
