#pragma once

#include <utility>

#include <QLabel>

class QMenu;
class QPushButton;

namespace corvana {

/// A new control, for its parent to own.
template <typename Control, typename... Arguments>
Control* Named(const QString& objectName, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(objectName);
    return control;
}

/// A button that Enter presses too while it has the focus.
QPushButton* NewPushButton(const QString& objectName, const QString& caption, QWidget* parent);
/// A button "..." no wider than its caption needs.
QPushButton* NewBrowseButton(const QString& objectName, QWidget* parent);

/// For a menu and a button with the same accelerator, which Qt would give to each by turns: the first press always
/// opens the menu, and the same key in the open menu presses the button.
void ShareAccelerator(QMenu& menu, QPushButton& button);

/// One line of plain text that asks for no room: what does not fit ends in "…", and shows whole as a tool tip.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent);

    QSize minimumSizeHint() const override { return sizeHint().boundedTo({0, QWIDGETSIZE_MAX}); }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
    QString ShownText() const;
};

/// Both are modal, and never take the text for markup: it may come from a plug-in.
void ShowErrorBox(QWidget* owner, const QString& text, const QString& title);
void ShowWarningBox(QWidget* owner, const QString& text, const QString& title);

}  // namespace corvana
