/*
 * Takes paths apart as plain text and asks the disk about files and folders. The functions for
 * parent, name, base name and extension all rest on Split, which never touches the disk, so they
 * also work for paths that do not exist. Listing a folder joins its paths with BuildPath.
 */
#include "platform/file_system.h"

#include <filesystem>

#include <QDir>
#include <QFileInfo>

#include "platform/error.h"

namespace corvana::FileSystem {
namespace {

bool IsSeparator(QChar character) {
    return character == u'/' || character == u'\\';
}

QStringView WithoutTrailingSeparators(QStringView path) {
    while (!path.isEmpty() && IsSeparator(path.back())) {
        path.chop(1);
    }
    return path;
}

struct SplitPath {
    QStringView folder;  ///< With the separators that follow it.
    QStringView name;
};

// Splits "a/b\c/" into "a/b\" and "c". Without a separator the search gives -1, so the name starts
// at 0 and the folder is empty. Both parts are views, valid only as long as the text behind the
// path.
SplitPath Split(QStringView path) {
    path = WithoutTrailingSeparators(path);
    const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    return {path.first(nameStart), path.sliced(nameStart)};
}

}  // namespace

QString BuildPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return folder + name;
    // An absolute name is put below the folder too: "/a" and "/b" give "/a/b". Only one leading
    // separator is dropped.
    const QString relative = IsSeparator(name.front()) ? name.sliced(1) : name;
    return IsSeparator(folder.back()) ? folder + relative : folder + u'/' + relative;
}

QString GetParentFolderName(const QString& path) {
    const QStringView folder = Split(path).folder;
    const QStringView bare = WithoutTrailingSeparators(folder);
    // A root keeps its separator: "/usr" gives "/", and "C:\x" gives "C:\", since "C:" alone would
    // mean the current folder of that drive.
    const bool isRoot = bare.isEmpty() || (bare.size() == 2 && bare.back() == u':');
    return (isRoot ? folder : bare).toString();
}

QString GetFileName(const QString& path) {
    return Split(path).name.toString();
}

QString GetBaseName(const QString& path) {
    const QStringView name = Split(path).name;
    // In "a.tar.gz" the base name is "a.tar"; in ".profile" it is empty.
    const qsizetype point = name.lastIndexOf(u'.');
    return (point < 0 ? name : name.first(point)).toString();
}

QString GetExtensionName(const QString& path) {
    const QStringView name = Split(path).name;
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? QString() : name.sliced(point + 1).toString();
}

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool FolderExists(const QString& path) {
    return QFileInfo(path).isDir();
}

// With the error code a path that cannot be examined gives false instead of an exception.
bool IsSameFile(const QString& first, const QString& second) {
    std::error_code missing;
    return std::filesystem::equivalent(QFile::encodeName(first).toStdString(), QFile::encodeName(second).toStdString(),
                                       missing);
}

QStringList FilesIn(const QString& folder) {
    // A missing folder gives an empty list; only one that exists and cannot be opened throws.
    if (!FolderExists(folder)) return {};
    // Qt lists a folder that it cannot open as empty.
    std::error_code failure;
    const std::filesystem::directory_iterator probe(QFile::encodeName(folder).toStdString(), failure);
    if (failure) throw Errors::FileAccess("list", folder, QString::fromStdString(failure.message()));

    QStringList paths = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (QString& path : paths) {
        path = BuildPath(folder, path);
    }
    return paths;
}

bool RemoveFile(const QString& path) {
    // For a link to a file the link goes and its target stays. A link that leads nowhere does not
    // count as a file, so it remains.
    return FileExists(path) && QFile::remove(path);
}

}  // namespace corvana::FileSystem
