/*
 * Tries an upload through the plug-in with two picked files and the field grid. The test button is
 * enabled while the grid is loaded and both files exist, which is checked again whenever a path
 * changes. A test remembers the fields, takes the grid's rows into the list, looks at the files
 * once more and then calls the plug-in; a step that fails ends it.
 */
#include "tester/windows/upload_frame.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/error.h"
#include "tester/host/status_provider.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"
#include "tester/windows/upload_field_grid.h"

namespace corvana {

UploadFrame::UploadFrame(Bench& bench, QWidget* parent)
    : GroupFrame(bench, GroupIndex::Upload, "Upload_Frame", "Upload", parent),
      test_(NewButton("Upload_Button", "Test &Upload", [this] { TestUpload(); })),
      document_(bench, *this, PathBox::Kind::File, "Document", "Document", "Browse for Document to Upload"),
      index_(bench, *this, PathBox::Kind::File, "Index", "Index File", "Browse for Index file to Upload"),
      fields_(new UploadFieldGrid(bench, this)) {
    QGridLayout& files = LayOut({test_});
    document_.AddTo(files, 0);
    index_.AddTo(files, 1);
    static_cast<QBoxLayout*>(layout())->addWidget(fields_, 3);

    // The index file can be picked while the frame is disabled. So that button is no child of the frame: it lies over
    // it, and follows the text box.
    index_.Button().setParent(parent);
    // The button now belongs to the frame's parent, so its place after the index box in the Tab
    // order is set by hand.
    setTabOrder(&IndexBox(), &index_.Button());
    // Both are watched because the button's place depends on both: the frame moves within its
    // parent, and the box moves or grows within the frame.
    installEventFilter(this);
    IndexBox().installEventFilter(this);

    document_.OnChange([this] { EnableTestButton(); });
    index_.OnChange([this] { EnableTestButton(); });
}

void UploadFrame::EnableGroup(bool enabled) {
    setEnabled(enabled);
    EnableTestButton();
    if (enabled) fields_->EnableCustomFields(Group().Properties());
}

bool UploadFrame::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The box's geometry is relative to the frame, the button's to the frame's parent, so the
        // frame's position is added. With the frame at (10, 200), the box at (80, 30) and 300
        // wide, and a gap of 6, the button lands at x = 396, y = 230.
        const QRect box = IndexBox().geometry().translated(pos());
        const int gap = layout()->spacing();
        index_.Button().setGeometry(box.x() + box.width() + gap, box.y(), index_.Button().width(), box.height());
    }
    // False passes the event on, so the watched widgets still handle it.
    return false;
}

void UploadFrame::EnableTestButton() {
    test_->setEnabled(fields_->IsLoaded() && document_.Exists() && index_.Exists());
}

void UploadFrame::TestUpload() {
    if (!PrepareTest() || !Remember([&] { fields_->Save(); })) return;

    // Two results are kept apart: CallPlugin tells whether the call came through, prepared whether
    // the rows could be taken.
    bool prepared = false;
    if (!bench_.CallPlugin([&] { prepared = fields_->ReadBack(); })) return ReportFailure();
    if (!prepared) return ShowErrorBox(window(), "Unable to prepare Upload fields", "Upload Failed");
    if (!FilesExist()) return;

    // Starts as true, so a plug-in that returns without setting it counts as a success.
    bool success = true;
    const bool returned = bench_.CallPlugin([&] {
        StatusProvider_Class status;
        Required(bench_.Plugin().UploadInterface())
            .Upload(document_.Text(), index_.Text(), fields_->Fields(), Group().Properties(), status, success);
    });
    if (!returned || !success) return ReportFailure();
    LogSuccess();
}

bool UploadFrame::FilesExist() {
    if (document_.Exists() && index_.Exists()) return true;

    // A blank box is passed over here. With no document chosen and a missing index file named, the
    // message is about the index file.
    for (const PathBox* file : {&document_, &index_}) {
        if (file->IsBlank() || file->Exists()) continue;
        ShowMissing(file->Text());
        return false;
    }
    ShowWarningBox(window(), "Please select a document to upload first", "Select a Document");
    return false;
}

}  // namespace corvana
