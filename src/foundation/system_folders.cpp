#include "foundation/system_folders.h"

#include "foundation/array_code.h"
#include "foundation/debug_code.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace corvana {
namespace {

QString FreeProbePath(const QString& folderPath) {
    const QString stem = FileSystem::BuildPath(folderPath, "~etf00");
    QString path = stem;
    for (int number = 1; FileSystem::FileExists(path) || FileSystem::FolderExists(path); ++number) {
        path = stem + QString::number(number);
    }
    return path;
}

bool LogPermission(bool granted, const QString& kind, const QString& folderPath) {
    const QString verdict = granted ? "Has" : "Does not have";
    Debug_Code::DebugMessage(QString("%1 %2 permissions on %3").arg(verdict, kind, folderPath),
                             granted ? LogLevel::Detail : LogLevel::Warning);
    return granted;
}

}  // namespace

bool SystemFolders_Class::HasWritePermissions(const QString& folderPath) {
    if (!FileSystem::FolderExists(folderPath)) return false;
    const QString probe = FreeProbePath(folderPath);
    try {
        FileSystem::CreateEmptyFile(probe);
    } catch (const Error& error) {
        Debug_Code::ReportError("SystemFolders_Class", "HasWritePermissions", error.Description() + " - " + folderPath);
        return LogPermission(false, "write", folderPath);
    }
    LogPermission(true, "write", folderPath);
    Array_Code::DeleteFileIfExists(probe);
    return LogPermission(!FileSystem::FileExists(probe), "modify", folderPath);
}

bool SystemFolders_Class::HasReadPermissions(const QString& /*folderPath*/) {
    return false;
}

QString SystemFolders_Class::GetSpecialFolder(SpecialFolder folder) const {
    const QString path = SpecialFolderPath(folder);
    return returnNonExistantPaths_ || FileSystem::FolderExists(path) ? path : QString();
}

SystemFolders_Class& SystemFolders() {
    static SystemFolders_Class folders;
    return folders;
}

}  // namespace corvana
