#include "tester/windows/import_frame.h"

#include <QPushButton>

#include "foundation/debug_code.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"

namespace corvana {

ImportFrame::ImportFrame(Bench& bench, QWidget* parent)
    : GroupFrame(bench, GroupIndex::Import, "Import_Frame", "Import", parent),
      test_(NewButton("Import_Button", "Test &Import", [this] { TestImport(); })),
      folder_(bench, *this, PathBox::Kind::Folder, "ImportFolder", "Target Folder", "Browse for Folder") {
    folder_.AddTo(LayOut({test_}), 0);
    folder_.OnChange([this] { EnableGroup(isEnabled()); });
}

void ImportFrame::EnableGroup(bool enabled) {
    setEnabled(enabled);
    test_->setEnabled(folder_.Exists());
}

void ImportFrame::TestImport() {
    if (!PrepareTest()) return;
    if (!folder_.Exists()) {
        if (!folder_.IsBlank()) return ShowMissing("Folder " + folder_.Text());
        return ShowWarningBox(window(), "Please select a target folder to receive the imported file",
                              "Select a Target Folder");
    }

    QString document;
    const auto fetch = [&] {
        return Required(bench_.Plugin().ImportInterface()).Import(folder_.Text(), Group().Properties(), document);
    };
    if (!Transfer(fetch)) return;

    if (FileSystem::FileExists(document)) {
        LogSuccess();
    } else {
        Debug_Code::DebugMessage("Import Failed - returned document does not exist", LogLevel::Information);
    }
    Debug_Code::DebugMessage("Returned Document Path: " + document, LogLevel::Information);
}

}  // namespace corvana
