/*
 * Drives a Qt Widgets interface with synthetic mouse and key events and answers the dialogs that
 * pop up on the way. Clicks are mapped to window coordinates and keys go to the active window, so
 * Qt itself picks the receiver. Typing therefore relies on an earlier click having set the focus.
 * An application-wide event filter handles dialogs separately, logging each message box or file
 * dialog it answers.
 */
#include "tester/windows/user.h"

#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include "platform/error.h"

namespace corvana::test {
namespace {

void ClickAt(QWidget& control, QPoint point) {
    QWidget* window = control.window();
    // A popup menu does not become the active window, so waiting for that would run into the
    // timeout.
    if (!qobject_cast<QMenu*>(window)) {
        window->activateWindow();
        WaitUntil([&] { return window->isActiveWindow(); });
    }
    QCoreApplication::processEvents();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, point));
}

QWindow* KeyWindow() {
    return Required(QApplication::activeWindow()).windowHandle();
}

// The match is exact, so a mnemonic ampersand in the item's text must be in the caption too.
QAction& ItemOf(const QWidget& menu, const QString& caption) {
    for (QAction* item : menu.actions()) {
        if (item->text() == caption && item->isVisible()) return *item;
    }
    throw std::runtime_error("No menu item " + caption.toStdString());
}

}  // namespace

void WaitUntil(const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, 60'000)) throw std::runtime_error("Waited in vain");
}

void Click(QWidget& control) {
    ClickAt(control, control.rect().center());
}

void ClickCell(QTableView& grid, int row, int column) {
    // Pending layout work has to finish before the cell's rectangle is measured, which is in
    // viewport coordinates.
    QCoreApplication::processEvents();
    ClickAt(*grid.viewport(), grid.visualRect(grid.model()->index(row, column)).center());
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(KeyWindow(), key, modifiers);
}

void Type(const QString& text) {
    for (const QChar character : text) {
        QTest::keyClick(KeyWindow(), character.toLatin1());
    }
}

void Fill(QWidget& box, const QString& text) {
    Click(box);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Type(text);
}

void Choose(QWidget& window, const QStringList& captions) {
    auto& bar = Required(window.findChild<QMenuBar*>());
    QAction* item = &ItemOf(bar, captions.first());
    ClickAt(bar, bar.actionGeometry(item).center());
    // For File, Export, CSV: the click opened File, activating Export opens its submenu, and CSV,
    // having none, gets Return.
    for (const QString& caption : captions.mid(1)) {
        QMenu& menu = Required(item->menu());
        WaitUntil([&] { return menu.isVisible(); });
        item = &ItemOf(menu, caption);
        menu.setActiveAction(item);
        if (!item->menu()) QTest::keyClick(&menu, Qt::Key_Return);
    }
}

QString FocusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QString CellText(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

DialogAnswers::DialogAnswers() {
    qApp->installEventFilter(this);
}

QStringList DialogAnswers::TakeSeen() {
    return std::exchange(seen_, {});
}

bool DialogAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
        // Show arrives while the dialog is still opening, so the answer is queued. With the dialog
        // as context, the call is dropped if it dies first.
        QMetaObject::invokeMethod(
            watched, [this, watched] { Answer(*watched); }, Qt::QueuedConnection);
    }
    return false;
}

void DialogAnswers::Answer(QObject& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        seen_ << (box->icon() == QMessageBox::Critical ? "error: " : "warning: ") + box->windowTitle() + ": " +
                     box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
        seen_ << "dialog: " + chooser->windowTitle();
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        name->setText(path);
        // The path serves one dialog: the next is rejected unless it is set again. The cast is
        // needed because accept is protected in QFileDialog; the virtual call still reaches its
        // override.
        std::exchange(path, {}).isEmpty() ? chooser->reject() : static_cast<QDialog*>(chooser)->accept();
    }
}

}  // namespace corvana::test
