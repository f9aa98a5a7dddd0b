#include "platform/text_file.h"

#include <algorithm>

#include <QFile>

#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/error.h"

namespace corvana::FileSystem {
namespace {

void Check(bool worked, const char* verb, const QFile& file) {
    if (!worked) throw Errors::FileAccess(verb, file.fileName(), file.errorString());
}

void AppendBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Check(file.open(QIODevice::Append | QIODevice::Unbuffered) && file.write(bytes) == bytes.size(), "write", file);
}

bool IsAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace

QString ReadTextFile(const QString& path) {
    return DecodeFile(ReadWholeFile(path));
}

void WriteTextFile(const QString& path, const QString& text, CodePage codePage) {
    const std::optional<QByteArray> bytes = codePage == CodePage::Utf8 ? text.toUtf8() : EncodeWindows1252(text);
    if (!bytes) throw Errors::FileAccess("write", path, "The text has a character that Windows-1252 lacks");
    ReplaceFile(path, *bytes, NewFileAccess::Usual, ReadOnlyFile::Replace);
}

void AppendToTextFile(const QString& path, const QString& text) {
    // ASCII is the same in both code pages, so the file need not be read for it.
    const QByteArray old = IsAscii(text) ? QByteArray() : ReadFileIfExists(path).value_or(QByteArray());
    if (DetectCodePage(old) == CodePage::Utf8) {
        AppendBytes(path, text.toUtf8());
    } else if (const auto bytes = EncodeWindows1252(text)) {
        AppendBytes(path, *bytes);
    } else {
        ReplaceFile(path, (DecodeFile(old) + text).toUtf8());
    }
}

void CreateEmptyFile(const QString& path) {
    QFile file(path);
    Check(file.open(QIODevice::NewOnly), "create", file);
}

void CopyFileTo(const QString& source, const QString& target) {
    const bool isPrivate = !QFile::permissions(source).testFlag(QFile::ReadOther);
    ReplaceFile(target, ReadWholeFile(source), isPrivate ? NewFileAccess::OwnerOnly : NewFileAccess::Usual,
                ReadOnlyFile::Replace);
}

void ReadInChunks(const QString& path, qsizetype chunkSize, const std::function<void(QByteArrayView)>& take) {
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "read", file);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    while (const qint64 size = file.read(chunk.data(), chunkSize)) {
        Check(size > 0, "read", file);
        take(QByteArrayView(chunk).first(size));
    }
}

}  // namespace corvana::FileSystem
