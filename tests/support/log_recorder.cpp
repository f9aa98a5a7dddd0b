/*
 * Hooks itself into the shared logger state with detail logging on, and hands out the texts of the
 * lines it received, all together or for one exact level.
 */
#include "support/log_recorder.h"

#include "foundation/debug_code.h"

namespace corvana::test {

LogRecorder::LogRecorder() {
    Debug_Code::LoggerState& state = Debug_Code::State() = {};
    state.DebugOn = true;
    state.DebugWindowStarted = true;
    state.LogThreshold = LogLevel::Detail;
    state.View = this;
}

LogRecorder::~LogRecorder() {
    // Resets the state so that it no longer points to this object.
    Debug_Code::State() = {};
}

QStringList LogRecorder::Texts() const {
    QStringList texts;
    for (const LogLine& line : lines_) {
        texts << line.text;
    }
    return texts;
}

QStringList LogRecorder::Texts(qint32 level) const {
    QStringList texts;
    for (const LogLine& line : lines_) {
        if (line.level == level) texts << line.text;
    }
    return texts;
}

}  // namespace corvana::test
