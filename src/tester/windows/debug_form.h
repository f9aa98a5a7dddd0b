#pragma once

#include <array>

#include <QMainWindow>
#include <QTimer>

#include "foundation/log_view.h"
#include "tester/windows/log_rows.h"
#include "tester/windows/time_budget.h"

class QLabel;
class QTableView;

namespace corvana {

class SettingsStore_Class;

/// The logger's view for as long as it lives. Closing it stops the logging and frees its rows but destroys nothing, so
/// it may happen in the middle of any call.
class Debug_Form final : public QMainWindow, public LogView {
public:
    Debug_Form();
    ~Debug_Form() override;

    /// Says where the window's place is kept; the window opens before the settings are loaded.
    void UseSettings(SettingsStore_Class& store, qint32 screenCount);
    void PositionForm() override;
    void SavePosition();
    void ResizeColumns();

    void Open(const std::array<QString, 4>& panels, bool offerClose) override;
    void Close() override;
    void AddLine(const LogLine& line, qint32 lineCountMax) override;
    void ShowCounts(const QString& counts) override;
    void CheckLogLevelItem(qint32 index) override;
    void CheckLineCacheItem(qint32 index) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildList();
    void BuildStatusBar();
    void ShowNewLines();
    void Unload();

    LogRows rows_;
    QTimer newLinesTimer_;
    TimeBudget repaints_;
    SettingsStore_Class* store_ = nullptr;
    qint32 screenCount_ = 1;

    QTableView* list_ = nullptr;
    std::array<QLabel*, 4> panels_{};
    QMenu* logLevelMenu_ = nullptr;
    QMenu* lineCacheMenu_ = nullptr;
    QAction* separator_ = nullptr;
    QAction* closeItem_ = nullptr;
};

}  // namespace corvana
