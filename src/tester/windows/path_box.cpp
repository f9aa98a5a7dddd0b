#include "tester/windows/path_box.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/text_ops.h"
#include "platform/file_system.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"
#include "tester/windows/dialog.h"

namespace corvana {

PathBox::PathBox(Bench& bench, QWidget& frame, Kind kind, const QString& name, const QString& caption,
                 const QString& dialogTitle)
    : kind_(kind),
      label_(Named<QLabel>(name + "_Label", caption, &frame)),
      box_(Named<QLineEdit>(name + "_TextBox", &frame)),
      button_(NewBrowseButton(name + "Browse_Button", &frame)) {
    label_->setBuddy(box_);
    bench.OnClick(*button_, [this, dialogTitle] { Browse(dialogTitle); });
}

void PathBox::AddTo(QGridLayout& layout, int row) const {
    layout.addWidget(label_, row, 0);
    layout.addWidget(box_, row, 1);
    layout.addWidget(button_, row, 2);
}

void PathBox::OnChange(const std::function<void()>& changed) const {
    QObject::connect(box_, &QLineEdit::textChanged, changed);
}

QString PathBox::Text() const {
    return box_->text();
}

bool PathBox::Exists() const {
    return kind_ == Kind::File ? FileSystem::FileExists(Text()) : FileSystem::FolderExists(Text());
}

bool PathBox::IsBlank() const {
    return TextOps::Trim(Text()).isEmpty();
}

void PathBox::Browse(const QString& dialogTitle) const {
    Dialog_Class dialog;
    dialog.Title = dialogTitle;
    if (kind_ == Kind::File) {
        if (dialog.OpenFile(box_->window(), DialogFlag::OpenExistingFile)) box_->setText(dialog.FilePath);
    } else {
        const QString folder = dialog.BrowseForFolder(box_->window(), dialogTitle, Text(), true);
        if (!dialog.UserCancelled) box_->setText(folder);
    }
}

}  // namespace corvana
