#pragma once

#include <QString>

#include "platform/special_folders.h"

namespace corvana {

/// The special folders of the machine and of the user, looked up anew at every read.
class SystemFolders_Class {
public:
    /// While off, a folder that does not exist yet is given as the empty text.
    bool ReturnNonExistantPaths() const { return returnNonExistantPaths_; }
    void SetReturnNonExistantPaths(bool value) { returnNonExistantPaths_ = value; }

    QString CommonApplicationData() const { return GetSpecialFolder(SpecialFolder::CommonApplicationData); }
    QString UserApplicationData() const { return GetSpecialFolder(SpecialFolder::UserApplicationData); }
    QString UserMyDocuments() const { return GetSpecialFolder(SpecialFolder::UserDocuments); }
    QString ProgramFilesCommonFiles() const { return GetSpecialFolder(SpecialFolder::CommonProgramFiles); }

    /// Creates and deletes a file in the folder, and logs how that went.
    static bool HasWritePermissions(const QString& folderPath);
    /// False for every folder: reading is not probed.
    static bool HasReadPermissions(const QString& folderPath);

private:
    QString GetSpecialFolder(SpecialFolder folder) const;

    bool returnNonExistantPaths_ = true;
};

SystemFolders_Class& SystemFolders();

}  // namespace corvana
