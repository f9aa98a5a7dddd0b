#pragma once

#include <QString>
#include <QStringList>

/// Paths are joined with "/" and taken apart at both "/" and "\", since stored paths may hold either.
namespace corvana::FileSystem {

/// Folder and name with exactly one separator between them; an empty one of the two gives the other alone.
QString BuildPath(const QString& folder, const QString& name);
/// The path without its last component; empty when there is no folder in it.
QString GetParentFolderName(const QString& path);
QString GetFileName(const QString& path);
/// The last component without its last extension.
QString GetBaseName(const QString& path);
/// What follows the last "." of the last component.
QString GetExtensionName(const QString& path);

/// A folder is no file, and the empty path names nothing.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);
/// Whether both paths lead to one existing file, through whatever links.
bool IsSameFile(const QString& first, const QString& second);
/// The paths of the files directly in a folder, hidden ones too, ordered by name. Throws when it cannot be listed.
QStringList FilesIn(const QString& folder);

/// Deletes a file, read-only or not, and says whether it did.
bool RemoveFile(const QString& path);

}  // namespace corvana::FileSystem
