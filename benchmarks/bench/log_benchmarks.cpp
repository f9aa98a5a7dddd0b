/*
 * Checks that logging does not slow down as the log grows: 10,000 lines after 90,000 others may
 * take at most 1.5 times as long as the first 10,000. Each sample resets the shared debug state,
 * makes its own form and log file, and logs the earlier lines off the clock.
 */
#include <QCoreApplication>
#include <QTableView>

#include "foundation/debug_code.h"
#include "harness/target.h"
#include "support/test_files.h"
#include "tester/windows/debug_form.h"

namespace corvana::bench {
namespace {

constexpr int Timed = 10'000;

void Log(int lines) {
    for (int line = 0; line < lines; ++line) {
        Debug_Code::DebugMessage("#Plugin: filed document " + QString::number(line), LogLevel::Information);
    }
    // Part of the timed step, so that events which the lines left queued are paid for too.
    QCoreApplication::processEvents();
}

/// Times lines that go to the debug window, without a line cap, and to the log file, after `earlier` others.
double LogAfter(int earlier) {
    const test::TempFolder folder;
    Debug_Code::State() = {};
    Debug_Code::State().DebugOn = true;
    const Debug_Form form;
    Debug_Code::InitialiseDebugging();
    Debug_Code::SetLineCountMax(0);
    Debug_Code::SetDebugLogFile(folder.Path("Debug.log"));

    Log(earlier);
    const double seconds = Seconds([] { Log(Timed); });

    // The window holds at least one row besides the logged lines, but the file must have exactly
    // one line break for each.
    Expect(form.findChild<QTableView*>()->model()->rowCount() > earlier + Timed);
    Expect(folder.Read("Debug.log").count('\n') == earlier + Timed);
    return seconds;
}

const Targets targets{
    {"the last 10,000 of 100,000 log lines, against the first", [] { return LogAfter(90'000); },
     [] { return LogAfter(0); }, AtMostTimes(1.5)},
};

}  // namespace
}  // namespace corvana::bench
