/*
 * Turns the program's arguments into start modes and debug switches. Words are taken from left to
 * right; each is tried as a debug switch, then as a mode, then as a deprecated word, and what is
 * left becomes an argument. The flags set so far decide which mode gets it, so a mode has to stand
 * before its argument. The debug state goes to the logger after the last word.
 */
#include "settings/root/command_line.h"

#include "foundation/debug_code.h"
#include "platform/file_system.h"

namespace corvana {
namespace {

// Takes off one dash: "--SCAN" keeps its second and so names no mode.
QString WithoutDash(const QString& word) {
    return word.startsWith('-') ? word.sliced(1) : word;
}

/// The flag that an upper-case word sets, if it is a mode switch.
bool* ModeFlag(StartModes& modes, const QString& word) {
    if (word == u"BUTTON") return &modes.ButtonMode;  // This one alone takes no dash.

    const QString name = WithoutDash(word);
    if (name == u"IMPORT") return &modes.ImportMode;
    if (name == u"SCAN") return &modes.ScanMode;
    if (name == u"ROUTE") return &modes.RouteMode;
    if (name == u"UPLOAD") return &modes.UploadMode;
    if (name == u"VIEW") return &modes.ViewMode;
    return nullptr;
}

bool IsDebugSwitch(const QString& word) {
    return QStringList{"DEBUG", "-DEBUG", "-DEBUGFILE", "-DEBUGSCAN"}.contains(word);
}

bool IsDeprecatedSwitch(const QString& word) {
    return QStringList{"NODOCS", "EDIT", "BATCH", "NOBATCH"}.contains(WithoutDash(word));
}

// The modes are tested in a fixed order, not in that of the words: after "UPLOAD SCAN" an argument
// goes to ScanMode. A later argument for the same mode replaces the earlier one, and one without a
// mode is dropped.
void PlaceArgument(StartModes& modes, const QString& argument, bool isFirst) {
    if (isFirst || modes.ViewMode) {
        modes.ViewMode = true;
        modes.AutoStartViewModeFilename = argument;
    } else if (modes.ImportMode) {
        modes.AutoStartImportModeJobType = argument;
    } else if (modes.ScanMode) {
        modes.AutoStartScanModeJobType = argument;
    } else if (modes.RouteMode) {
        modes.AutoStartRouteModeJobType = argument;
    } else if (modes.UploadMode) {
        modes.AutoStartUploadModeJobType = argument;
    } else if (modes.ButtonMode) {
        modes.AutoStartButtonModeNumber = argument.toShort();  // 0, no button, for anything but a number that fits
    }
}

}  // namespace

StartModes ParseCommandLine(const QStringList& arguments, const QString& programFolder) {
    StartModes modes;
    bool debug = false;
    bool debugScan = false;
    for (qsizetype position = 0; position < arguments.size(); ++position) {
        // Upper case serves comparing and reporting; PlaceArgument gets the word as it was typed.
        const QString word = arguments[position].toUpper();
        if (IsDebugSwitch(word)) {
            debug = true;
            debugScan |= word == u"-DEBUGSCAN";
            if (word == u"-DEBUGFILE") Debug_Code::SetDebugLogFile(FileSystem::BuildPath(programFolder, "Debug.log"));
        } else if (bool* mode = ModeFlag(modes, word)) {
            *mode = true;
        } else if (IsDeprecatedSwitch(word)) {
            Debug_Code::DebugMessage("Ignoring use of deprecated " + word + " command-line option", LogLevel::Warning);
        } else if (!word.isEmpty()) {
            PlaceArgument(modes, arguments[position], position == 0);
        }
    }
    Debug_Code::State().DebugOn = debug;
    Debug_Code::State().DebugScan = debugScan;
    return modes;
}

}  // namespace corvana
