#pragma once

#include <array>

#include <QDateTime>
#include <QString>

#include "interfaces/log_level.h"

namespace corvana {

namespace LogLevel {
using namespace Corvana_Interfaces::LogLevel;
inline constexpr qint32 Todo = -1;
}  // namespace LogLevel

struct LogLine {
    qint32 level = LogLevel::Information;
    QString type;  ///< "ERROR", "WARN", "INFO" or "TODO"
    QString text;
    QDateTime time;
};

/// Where the logger shows its lines. The debug window implements it.
class LogView {
public:
    virtual ~LogView() = default;

    /// Shows the view with the texts of its four status panels.
    virtual void Open(const std::array<QString, 4>& panels, bool offerClose) = 0;
    virtual void Close() = 0;
    virtual void PositionForm() = 0;

    /// Appends a row, drops the oldest rows beyond `lineCountMax` (0: no limit) and lets pending window events run.
    /// It is the last thing the logger does for a line, so those events may log in their turn.
    virtual void AddLine(const LogLine& line, qint32 lineCountMax) = 0;
    virtual void ShowCounts(const QString& counts) = 0;

    /// Checks the menu item of that index alone; an index outside 0 to 4 checks none.
    virtual void CheckLogLevelItem(qint32 index) = 0;
    virtual void CheckLineCacheItem(qint32 index) = 0;
};

}  // namespace corvana
