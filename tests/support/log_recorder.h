#pragma once

#include <vector>

#include <QStringList>

#include "foundation/log_view.h"

namespace corvana::test {

/// While it lives the logger is on, at every level, and shows its lines here.
class LogRecorder : public LogView {
public:
    LogRecorder();
    ~LogRecorder() override;
    Q_DISABLE_COPY_MOVE(LogRecorder)

    QStringList Texts() const;
    QStringList Texts(qint32 level) const;
    QStringList Errors() const { return Texts(LogLevel::Error); }
    void Clear() { lines_.clear(); }

    void Open(const std::array<QString, 4>&, bool) override {}
    void Close() override {}
    void PositionForm() override {}
    void AddLine(const LogLine& line, qint32) override { lines_.push_back(line); }
    void ShowCounts(const QString&) override {}
    void CheckLogLevelItem(qint32) override {}
    void CheckLineCacheItem(qint32) override {}

private:
    std::vector<LogLine> lines_;
};

}  // namespace corvana::test
