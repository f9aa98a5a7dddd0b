#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "foundation/log_view.h"

/// The program's one logger and error reporter.
namespace corvana::Debug_Code {

struct PendingMessage {
    QString text;
    qint32 level;
};

struct LoggerState {
    bool DebugOn = false;  ///< While off, every line is dropped.
    bool DebugScan = false;
    bool ShowTodo = false;
    qint32 LogThreshold = 0;  ///< The highest level that is shown.
    qint32 LogLevelIndex = 0;
    qint32 LineCountMax = 0;
    QString LogFilePath;
    bool LogToFile = false;
    bool LogFileFailing = false;      ///< The last line did not reach the file, and that has been reported.
    bool DebugWindowStarted = false;  ///< Until then, lines wait in PendingMessages.
    std::vector<PendingMessage> PendingMessages;
    std::array<qint64, 3> MessageCounts{};  ///< Errors, severe warnings, warnings.
    QStringList* ErrorTrail = nullptr;      ///< While set, it gets each error line, even with logging off.
    LogView* View = nullptr;                ///< Not owned; without one, lines go to the log file alone.
};

LoggerState& State();

/// Logs one line. Never throws.
void DebugMessage(QString text, qint32 level) noexcept;

/// Logs "object.procedure: " with the detail or, without one, the error that is being handled.
void ReportError(const QString& object, const QString& procedure, const QString& detail = {}) noexcept;
void TodoMessage(const QString& object, const QString& procedure, const QString& text);

/// Sets the threshold to 2 to the power of `index`.
void SetLogLevel(qint32 index);
/// Caps the rows of the view; 0 or less means no limit.
void SetLineCountMax(qint32 max);
/// Starts an empty log file, if one can be written there.
void SetDebugLogFile(const QString& path);

void InitialiseDebugging() noexcept;
void StartDebugWindow();
void StopDebugging() noexcept;
void PositionDebugWindow();
void ClearPendingMessages();

}  // namespace corvana::Debug_Code
