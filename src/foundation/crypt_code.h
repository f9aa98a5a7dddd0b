#pragma once

#include <QByteArray>
#include <QString>

class QCryptographicHash;

/// The MD5 digest of a file, for the names of output files. Failures are reported.
namespace corvana::Crypt_Code {

/// Reads the file only when the token occurs.
QString ReplaceWithFileMD5(const QString& text, const QString& path, const QString& token,
                           Qt::CaseSensitivity compare = Qt::CaseInsensitive);
/// Sixteen bytes; none when the file cannot be read.
QByteArray GetMD5Hash(const QString& path);
/// Adds the whole file to the hash, and says whether it could.
bool CalculateFileHash(const QString& path, QCryptographicHash& hash);
/// A null array, which is a digest that could not be made, is reported.
QString ConvertByteArrayToHexString(const QByteArray& bytes);

}  // namespace corvana::Crypt_Code

namespace corvana::ZTR_Code {

/// 32 upper-case hexadecimal digits; empty when the file is missing or cannot be read.
QString FileMD5Text(const QString& path);

}  // namespace corvana::ZTR_Code
