#pragma once

#include <array>
#include <functional>

#include <QMainWindow>

#include "tester/windows/bench.h"

class QComboBox;
class QPlainTextEdit;

namespace corvana {

class ConnectionFrame;
class GroupFrame;
class UploadFrame;

/// The bench window: it lets the user pick a plug-in, and holds the frames that test it.
class Testing_Form final : public QMainWindow, private Bench {
public:
    /// `unloaded` is called once, when the window has closed and no call into the plug-in is running.
    Testing_Form(PluginHost& host, SettingsStore_Class& store, std::function<void()> unloaded);
    ~Testing_Form() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildFrames();
    void Load();

    void SelectRememberedPlugin();
    void SelectPlugin(int position);
    void LoadGroups();
    void DisableGroups();
    void DescribePlugin();
    void ShowDetails(const QString& text, bool warning);
    void ExitApplication();
    void Unload();

    bool SmartConnect() const override;
    void Connect() override;
    void SmartDisconnect() override;
    void ReloadAllProperties() override;
    void RefreshOverlays(PropertyGroup& group, bool show) override;

    std::function<void()> unloaded_;
    QAction* smartConnect_ = nullptr;
    QComboBox* plugins_ = nullptr;
    QWidget* detailsLabel_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    ConnectionFrame* connection_ = nullptr;
    UploadFrame* upload_ = nullptr;
    std::array<GroupFrame*, 5> frames_{};  ///< By GroupIndex.
};

}  // namespace corvana
