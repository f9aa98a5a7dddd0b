/*
 * Builds small widgets and plain-text message boxes. ShareAccelerator takes a button's own
 * shortcut away and puts a SecondPress filter on the menu, so that one key opens the menu and then
 * clicks the button. ElidedLabel paints what ShownText leaves of its text, and the same ShownText
 * decides whether a tool tip is due.
 */
#include "tester/windows/controls.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace corvana {
namespace {

void ShowBox(QMessageBox::Icon icon, QWidget* owner, const QString& text, const QString& title) {
    QMessageBox box(icon, title, QString(text).replace("\r\n", "\n"), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

class SecondPress final : public QObject {
public:
    SecondPress(QMenu& menu, QPushButton& button) : QObject(&button), menu_(menu), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& press = static_cast<QKeyEvent&>(*event);
        // For the caption "&Close" the mnemonic is Alt+C and its key() is plain C, so the press
        // counts with or without Alt. Auto-repeat is ignored, or holding the key that opened the
        // menu would press the button too.
        if (press.isAutoRepeat() || press.key() != QKeySequence::mnemonic(button_.text())[0].key()) return false;
        menu_.hide();
        button_.setFocus();
        button_.animateClick();
        return true;
    }

private:
    QMenu& menu_;
    QPushButton& button_;
};

}  // namespace

void ShareAccelerator(QMenu& menu, QPushButton& button) {
    // Qt gives a button a shortcut from the "&" in its caption. Clearing it leaves the key to the
    // menu; a later setText would bring it back.
    button.setShortcut({});
    menu.installEventFilter(new SecondPress(menu, button));
}

QPushButton* NewPushButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* button = Named<QPushButton>(objectName, caption, parent);
    button->setAutoDefault(true);
    return button;
}

QPushButton* NewBrowseButton(const QString& objectName, QWidget* parent) {
    QPushButton* button = NewPushButton(objectName, "...", parent);
    button->setFixedWidth(button->sizeHint().height() + 2);
    return button;
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setMargin(2);
}

QSize ElidedLabel::sizeHint() const {
    const int border = 2 * (margin() + frameWidth());
    // Without a frame the margin of 2 makes a border of 4: text 50 wide asks for 55, and TextRect
    // keeps 51 for it.
    return {fontMetrics().horizontalAdvance(text()) + border + 1, fontMetrics().height() + border};
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Set before QLabel handles the event and shows the tip. An empty tip shows nothing, and
        // the conversion keeps "<" in the text from being read as markup.
        setToolTip(ShownText() == text() ? QString() : Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal));
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRect(), Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

QRect ElidedLabel::TextRect() const {
    return contentsRect().adjusted(margin(), 0, -margin(), 0);
}

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void ShowErrorBox(QWidget* owner, const QString& text, const QString& title) {
    ShowBox(QMessageBox::Critical, owner, text, title);
}

void ShowWarningBox(QWidget* owner, const QString& text, const QString& title) {
    ShowBox(QMessageBox::Warning, owner, text, title);
}

}  // namespace corvana
