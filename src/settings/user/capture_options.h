/*
 * Declares the capture preferences as settings with a key and a default each; the one computed
 * default is the folder for deleted documents, placed below the data folder.
 */
#pragma once

#include "platform/file_system.h"
#include "settings/model/setting.h"
#include "settings/user/data_folder.h"

namespace corvana {

/// How documents are captured, saved and deleted.
class CaptureOptions : public virtual DataFolder {
public:
    BoolSetting AutoCloseImportExportProgress{this, "AutoCloseImportExportProgress", false};
    TextSetting BarcodeText{this, "Barcode", ""};
    BoolSetting CorrectOCRDuringSave{this, "CorrectOCRDuringSave", false};
    BoolSetting UsePDFA{this, "UsePDFA", false};
    // The default is a lambda, so the data folder is looked up when the lambda runs and not while
    // this member is built: D:/Data gives D:/Data/deleted.
    PathSetting DeleteDirectory{this, "DeleteDirectory", [this] { return DefaultDeleteDirectory(); }};
    BoolSetting DisplaySetup{this, "DisplaySetup", true};
    BoolSetting FitToWindow{this, "FitToWindow", false};

private:
    QString DefaultDeleteDirectory() const { return FileSystem::BuildPath(ApplicationDataPath(), "deleted"); }
};

}  // namespace corvana
