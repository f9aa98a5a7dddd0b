#pragma once

// What a user does. Keys and clicks enter at the window, so they go where they would go on a desktop.

#include <functional>

#include <QObject>
#include <QStringList>

class QTableView;
class QWidget;

namespace corvana::test {

/// Lets events run until the condition holds; throws if it never does.
void WaitUntil(const std::function<bool()>& condition);

void Click(QWidget& control);
void ClickCell(QTableView& grid, int row, int column);
/// To whatever has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
/// Replaces the text of a text box.
void Fill(QWidget& box, const QString& text);
/// Goes through the menus of the window to the item of that caption.
void Choose(QWidget& window, const QStringList& captions);

QString FocusName();
QString CellText(const QTableView& grid, int row, int column);

/// While it lives, it answers every message box and file dialog that opens.
class DialogAnswers : public QObject {
public:
    DialogAnswers();

    /// Typed into the next file dialog; when it is empty, that is cancelled.
    QString path;
    /// "error: <title>: <text>", "warning: <title>: <text>" or "dialog: <title>", and then forgets them.
    QStringList TakeSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QObject& dialog);

    QStringList seen_;
};

}  // namespace corvana::test
