#pragma once

#include "tester/windows/group_frame.h"
#include "tester/windows/path_box.h"

namespace corvana {

class UploadFieldGrid;

class UploadFrame final : public GroupFrame {
public:
    UploadFrame(Bench& bench, QWidget* parent);

    UploadFieldGrid& FieldGrid() const { return *fields_; }
    QLineEdit& DocumentBox() const { return document_.TextBox(); }
    QLineEdit& IndexBox() const { return index_.TextBox(); }

    void EnableGroup(bool enabled) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableTestButton();
    void TestUpload();
    /// Tells the user of the first file that is missing, if one is.
    bool FilesExist();

    QPushButton* test_;
    PathBox document_;
    PathBox index_;
    UploadFieldGrid* fields_;
};

}  // namespace corvana
