#include "foundation/debug_code.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <QFile>

#include "foundation/attempt.h"
#include "foundation/product.h"

namespace corvana::Debug_Code {
namespace {

QString TypeText(qint32 level) {
    switch (level) {
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::SevereWarning:
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Information:
        case LogLevel::Detail:
            return "INFO";
        case LogLevel::Todo:
            return "TODO";
        default:
            return {};
    }
}

QString TimeStamp(const QDateTime& time) {
    return time.toString(u"yyyy/MM/dd HH:mm:ss");
}

void Count(qint32 level) {
    constexpr std::array counted{LogLevel::Error, LogLevel::SevereWarning, LogLevel::Warning};
    const auto found = std::ranges::find(counted, level);
    if (found == counted.end()) return;

    auto& counts = State().MessageCounts;
    ++counts.at(found - counted.begin());
    if (State().View) State().View->ShowCounts(QString("%1, %2, %3").arg(counts[0]).arg(counts[1]).arg(counts[2]));
}

/// The file is opened for each line, so nothing is held back when a plug-in brings the process down.
/// Gives the reason when the line could not be written.
std::optional<QString> AppendToLogFile(const QString& line) {
    QFile file(State().LogFilePath);
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (file.open(QIODevice::Append | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()) return std::nullopt;
    return file.errorString();
}

/// Gives the reason for a failure only when it is news: the report is itself a line for the same file.
std::optional<QString> WriteFileLine(const LogLine& line) {
    const QString text = QString(line.text).replace('"', "\"\"").replace("\r\n", " ");
    const auto failure = AppendToLogFile(line.type + ",#" + TimeStamp(line.time) + "#,\"" + text + '"');
    const bool known = std::exchange(State().LogFileFailing, failure.has_value());
    return known ? std::nullopt : failure;
}

void Show(const LogLine& line) {
    LoggerState& state = State();
    AttemptQuietly([&] { Count(line.level); });
    const auto fileFailure = state.LogToFile ? WriteFileLine(line) : std::nullopt;
    if (state.View) AttemptQuietly([&] { state.View->AddLine(line, state.LineCountMax); });
    if (fileFailure) ReportError("Common_Functions", "AppendToFile", *fileFailure + " - " + state.LogFilePath);
}

qint32 LineCacheItem(qint32 max) {
    if (max == 0) return 4;
    if (max <= 50) return 0;
    if (max <= 100) return 1;
    return max <= 200 ? 2 : 3;
}

}  // namespace

LoggerState& State() {
    static LoggerState state;
    return state;
}

void DebugMessage(QString text, qint32 level) noexcept {
    LoggerState& state = State();
    if (state.ErrorTrail && level == LogLevel::Error) AttemptQuietly([&] { state.ErrorTrail->append(text); });
    if (!state.DebugOn || level > state.LogThreshold || (level == LogLevel::Todo && !state.ShowTodo)) return;

    AttemptQuietly([&] {
        if (!state.DebugWindowStarted) {
            state.PendingMessages.push_back({std::move(text), level});
        } else if (const QString type = TypeText(level); !type.isEmpty()) {
            Show({level, type, text.remove(QChar::Null), QDateTime::currentDateTime()});
        }
    });
}

void ReportError(const QString& object, const QString& procedure, const QString& detail) noexcept {
    AttemptQuietly([&] {
        const Error error = CurrentError();
        const QString reason = detail.isEmpty() ? error.Description() + ": " + QString::number(error.Number()) : detail;
        DebugMessage(object + '.' + procedure + ": " + reason, LogLevel::Error);
    });
}

void TodoMessage(const QString& object, const QString& procedure, const QString& text) {
    DebugMessage(object + '.' + procedure + ": " + text, LogLevel::Todo);
}

void SetLogLevel(qint32 index) {
    if (index >= std::numeric_limits<qint32>::digits) throw Errors::Overflow("Debug_Code.SetLogLevel");
    State().LogThreshold = index < 0 ? 0 : 1 << index;
    State().LogLevelIndex = index;
    if (State().View) State().View->CheckLogLevelItem(index);
}

void SetLineCountMax(qint32 max) {
    Attempt("Debug_Code", "SetLineCountMax", [&] {
        State().LineCountMax = std::max(0, max);
        if (State().View) State().View->CheckLineCacheItem(LineCacheItem(State().LineCountMax));
    });
}

void SetDebugLogFile(const QString& path) {
    State().LogFilePath = path;
    QFile::remove(path);
    if (QFile::exists(path)) return;

    const bool writable = !AppendToLogFile("Log");
    QFile::remove(path);
    if (writable) State().LogToFile = true;
}

void InitialiseDebugging() noexcept {
    State().LogLevelIndex = 3;
    State().LineCountMax = 200;
    if (State().DebugOn) AttemptQuietly(StartDebugWindow);
    ClearPendingMessages();
}

void StartDebugWindow() {
    LoggerState& state = State();
    state.DebugWindowStarted = true;
    SetLogLevel(state.LogLevelIndex);
    SetLineCountMax(state.LineCountMax + 1);

    const QString product = QString("%1 - %2.%3").arg(Product::Name, Product::Version, Product::Build);
    if (state.View) state.View->Open({product, "", TimeStamp(QDateTime::currentDateTime()), "0,0,0"}, state.LogToFile);

    DebugMessage("Starting Debug Window for " + product, LogLevel::Information);
    if (state.LogToFile) DebugMessage("Log file: " + state.LogFilePath, LogLevel::Information);
    for (const PendingMessage& message : std::exchange(state.PendingMessages, {})) {
        DebugMessage(message.text, message.level);
    }
}

void StopDebugging() noexcept {
    LoggerState& state = State();
    if (!state.DebugOn) return;
    state.DebugOn = false;
    state.DebugScan = false;
    if (state.View) AttemptQuietly([&] { state.View->Close(); });
    state.DebugWindowStarted = false;
}

void PositionDebugWindow() {
    if (State().DebugOn && State().View) State().View->PositionForm();
}

void ClearPendingMessages() {
    State().PendingMessages.clear();
}

}  // namespace corvana::Debug_Code
