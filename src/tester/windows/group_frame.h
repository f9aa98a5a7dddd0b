#pragma once

#include <functional>

#include <QGroupBox>

#include "tester/windows/property_group.h"

class QGridLayout;
class QPushButton;

namespace corvana {

/// The frame of one property group, with the steps that the groups' tests have in common. It starts disabled.
class GroupFrame : public QGroupBox {
public:
    PropertyGroup& Group() { return group_; }
    /// Enables or disables the frame and what it holds. The grids stay disabled when they have nothing to show.
    virtual void EnableGroup(bool enabled) { setEnabled(enabled); }

protected:
    GroupFrame(Bench& bench, GroupIndex index, const QString& objectName, const QString& title, QWidget* parent);

    QPushButton* NewButton(const QString& objectName, const QString& caption, std::function<void()> action);
    /// Lays out the grid with a column of controls at its right, and the description line under both. Gives the layout
    /// below them, for the rest of the frame.
    QGridLayout& LayOut(const QWidgetList& column);

    /// Reads the grid back, or tells the user that it could not.
    bool ReadBack();
    /// Connects if Smart Connect wants that, reads the grid back and remembers its values. False when the test has
    /// failed already, which the user has been told.
    bool PrepareTest();
    /// Runs a step that writes the settings file; when it throws, the test has failed.
    bool Remember(const std::function<void()>& save);

    /// Makes a call that gives a TransferResult and says whether that was success. Any other outcome is dealt with.
    bool Transfer(const std::function<qint32()>& call);
    void LogSuccess();
    /// Shows the plug-in's messages and logs the failure.
    void ReportFailure();
    void ShowMissing(const QString& what);

    Bench& bench_;

private:
    QString FailedText() const { return title() + " Failed"; }
    QString Procedure() const;

    GroupIndex index_;
    PropertyGroup group_;
};

}  // namespace corvana
