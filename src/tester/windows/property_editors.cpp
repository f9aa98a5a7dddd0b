#include "tester/windows/property_editors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "tester/host/property_recordset.h"
#include "tester/windows/controls.h"
#include "tester/windows/data_grid.h"
#include "tester/windows/form_code.h"

namespace corvana {
namespace {

QLineEdit* NewTextBox(const QString& objectName, QWidget* parent) {
    auto* box = Named<QLineEdit>(objectName, parent);
    box->setFrame(false);
    box->setTextMargins(1, 0, 0, 0);
    return box;
}

}  // namespace

PropertyEditors::PropertyEditors(DataGrid& grid, const std::function<void()>& browse)
    : QObject(&grid),
      grid_(grid),
      password_(NewTextBox("Password_TextBox", grid.viewport())),
      list_(Named<QComboBox>("List_ComboBox", grid.viewport())),
      editableList_(Named<QComboBox>("Standard_ComboBox", grid.viewport())),
      integer_(NewTextBox("Integer_TextBox", grid.viewport())),
      pathWithButton_(new QWidget(grid.viewport())),
      path_(NewTextBox("Path_TextBox", pathWithButton_)) {
    password_->setEchoMode(QLineEdit::Password);
    password_->setStyleSheet("QLineEdit { lineedit-password-character: 42 }");
    editableList_->setEditable(true);
    editableList_->setInsertPolicy(QComboBox::NoInsert);
    editableList_->setCompleter(nullptr);
    integer_->installEventFilter(this);

    QPushButton* button = NewBrowseButton("Browse_Button", pathWithButton_);
    auto* layout = new QHBoxLayout(pathWithButton_);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget* control : QWidgetList{path_, button}) {
        control->setSizePolicy(control->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        layout->addWidget(control);
    }
    pathWithButton_->setFocusProxy(path_);

    for (QWidget* overlay : QWidgetList{password_, list_, editableList_, integer_, pathWithButton_}) {
        grid.Adopt(*overlay);
    }

    connect(button, &QPushButton::clicked, this, browse);
    connect(list_, &QComboBox::currentIndexChanged, this, &PropertyEditors::WriteListItem);
    for (QLineEdit* box : {editableList_->lineEdit(), integer_, path_}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { Write(*box, PropertyColumn::Value); });
    }
    connect(password_, &QLineEdit::textChanged, this, [this] {
        if (!Write(*password_, PropertyColumn::Password)) return;
        grid_.Records().setData(grid_.OverlaidCell(), QString(password_->text().size(), '*'));
    });
}

bool PropertyEditors::HasEditorFor(qint32 type) {
    return type >= PropertyType::Password && type <= PropertyType::BrowseOnly;
}

void PropertyEditors::Place(const PluginProperty& property) {
    grid_.Park();  // What filling an editor changes in it must reach no cell.
    const QString text = CellText(PropertyColumn::Value);
    switch (property.Type) {
        case PropertyType::Password:
            PlaceTextBox(*password_, *password_, PropertyColumn::Password);
            break;
        case PropertyType::List:
            Form_Code::FillComboBox(*list_, property.ListValues, true, false);
            Form_Code::SelectComboBoxItem(*list_, text, property.Default, -1, Qt::CaseInsensitive);
            grid_.Place(*list_);
            WriteListItem();
            break;
        case PropertyType::EditableList:
            Form_Code::FillComboBox(*editableList_, property.ListValues, true, false);
            PlaceTextBox(*editableList_, *editableList_->lineEdit(), PropertyColumn::Value);
            break;
        case PropertyType::Integer:
            PlaceTextBox(*integer_, *integer_, PropertyColumn::Value);
            break;
        default:
            path_->setReadOnly(property.Type == PropertyType::BrowseOnly);
            PlaceTextBox(*pathWithButton_, *path_, PropertyColumn::Value);
    }
}

void PropertyEditors::ShowCell() {
    const QString text = grid_.OverlaidCell().data().toString();
    for (QLineEdit* box : {integer_, path_}) {
        if (box->isVisible() && box->text() != text) box->setText(text);
    }
}

bool PropertyEditors::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    // These two come with a text here, but type no character.
    if (key.text().isEmpty() || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backtab) return false;
    return Form_Code::DigitsOnlyKey(key.text().front().unicode(), false) == 0;
}

void PropertyEditors::PlaceTextBox(QWidget& overlay, QLineEdit& box, int column) {
    box.setText(CellText(column));
    grid_.Place(overlay);
    box.selectAll();
}

bool PropertyEditors::Write(QLineEdit& box, int column) {
    const QModelIndex cell = grid_.OverlaidCell().siblingAtColumn(column);
    if (!cell.isValid()) return false;

    const QString before = cell.data().toString();
    if (grid_.Records().setData(cell, box.text())) return true;
    const QSignalBlocker blocker(box);
    box.setText(before);
    return false;
}

void PropertyEditors::WriteListItem() {
    if (list_->currentIndex() >= 0) grid_.Records().setData(grid_.OverlaidCell(), list_->currentText());
}

QString PropertyEditors::CellText(int column) const {
    return grid_.Records().FieldValueOrEmpty(grid_.currentIndex().row(), column);
}

}  // namespace corvana
