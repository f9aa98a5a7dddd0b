#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace corvana::Common_Functions {
namespace {

QString FirstLine(const QString& content) {
    if (content.isEmpty()) throw Error(62, ModuleName, "Input past end of file");
    QString line = content.left(content.indexOf(u'\n'));
    if (line.endsWith(u'\r')) line.chop(1);
    return line;
}

QString WithLineEnd(QString text) {
    return text.append(FileSystem::LineEnd);
}

}  // namespace

bool AppendToFile(const QString& path, const QString& line) {
    return Attempt(ModuleName, "AppendToFile", [&] { FileSystem::AppendToTextFile(path, WithLineEnd(line)); });
}

bool OverwriteFile(const QString& path, const QString& text, bool addLineBreak, CodePage codePage) {
    return Attempt(ModuleName, "OverwriteFile",
                   [&] { FileSystem::WriteTextFile(path, addLineBreak ? WithLineEnd(text) : text, codePage); });
}

QString ReadFromFile(const QString& path, bool wholeFile) {
    return AttemptOr(ModuleName, "ReadFromFile", {}, [&] {
        const QString content = FileSystem::ReadTextFile(path);
        return wholeFile ? content : FirstLine(content);
    });
}

QStringList ReadLinesFromFile(const QString& path, const QString& delimiter) {
    QString content = ReadFromFile(path);
    if (delimiter == FileSystem::LineEnd) return Array_Code::SplitToStringArray(content.replace(delimiter, "\n"), "\n");
    return Array_Code::SplitToStringArray(content, delimiter);
}

bool CopyFileOver(const QString& sourcePath, const QString& targetPath) {
    return Attempt(ModuleName, "CopyFileOver", [&] {
        if (!FileSystem::FileExists(sourcePath)) return false;
        if (!FileSystem::IsSameFile(sourcePath, targetPath)) FileSystem::CopyFileTo(sourcePath, targetPath);
        return true;
    });
}

QString ChangeExtension(const QString& path, const QString& extension) {
    // The folder stays as it is spelt, whichever separator it uses.
    const QString folder = path.left(path.lastIndexOf(FileSystem::GetFileName(path)));
    const QString point = extension.isEmpty() || extension.startsWith(u'.') ? "" : ".";
    return folder + FileSystem::GetBaseName(path) + point + extension;
}

}  // namespace corvana::Common_Functions
