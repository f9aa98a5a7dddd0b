#include "foundation/crypt_code.h"

#include <QCryptographicHash>

#include "foundation/attempt.h"
#include "foundation/text_ops.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace corvana::Crypt_Code {
namespace {

constexpr char Module[] = "Crypt_Code";
constexpr qsizetype ChunkSize = qsizetype{1024} * 1024;

}  // namespace

QString ReplaceWithFileMD5(const QString& text, const QString& path, const QString& token,
                           Qt::CaseSensitivity compare) {
    if (!text.contains(token, compare)) return text;
    return TextOps::Replace(text, token, ZTR_Code::FileMD5Text(path), 1, TextOps::NoLimit, compare);
}

QByteArray GetMD5Hash(const QString& path) {
    Debug_Code::DebugMessage("Getting MD5 hash value", LogLevel::Information);
    return AttemptOr(Module, "GetMD5Hash", QByteArray(""), [&] {
        QCryptographicHash hash(QCryptographicHash::Md5);
        return CalculateFileHash(path, hash) ? hash.result() : QByteArray();
    });
}

bool CalculateFileHash(const QString& path, QCryptographicHash& hash) {
    return Attempt(Module, "CalculateFileHash", [&] {
        FileSystem::ReadInChunks(path, ChunkSize, [&](QByteArrayView chunk) { hash.addData(chunk); });
    });
}

QString ConvertByteArrayToHexString(const QByteArray& bytes) {
    return AttemptOr(Module, "ConvertByteArrayToHexString", {}, [&] {
        if (bytes.isNull()) throw Errors::SubscriptOutOfRange();
        return QString::fromLatin1(bytes.toHex().toUpper());
    });
}

}  // namespace corvana::Crypt_Code

namespace corvana::ZTR_Code {

QString FileMD5Text(const QString& path) {
    Debug_Code::DebugMessage("Using MD5 filepath = " + path, LogLevel::Information);
    if (!FileSystem::FileExists(path)) return {};
    return Crypt_Code::ConvertByteArrayToHexString(Crypt_Code::GetMD5Hash(path));
}

}  // namespace corvana::ZTR_Code
