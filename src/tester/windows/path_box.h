#pragma once

#include <functional>

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvana {

class Bench;

/// A label, a text box for the path of a file or a folder, and the button that browses for it.
class PathBox {
public:
    enum class Kind { File, Folder };

    /// The controls are called "<name>_Label", "<name>_TextBox" and "<name>Browse_Button".
    PathBox(Bench& bench, QWidget& frame, Kind kind, const QString& name, const QString& caption,
            const QString& dialogTitle);
    Q_DISABLE_COPY_MOVE(PathBox)

    /// Fills the first three columns of a row.
    void AddTo(QGridLayout& layout, int row) const;
    void OnChange(const std::function<void()>& changed) const;
    QLineEdit& TextBox() const { return *box_; }
    QPushButton& Button() const { return *button_; }

    QString Text() const;
    bool Exists() const;
    bool IsBlank() const;

private:
    void Browse(const QString& dialogTitle) const;

    Kind kind_;
    QLabel* label_;
    QLineEdit* box_;
    QPushButton* button_;
};

}  // namespace corvana
