#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace corvana {

enum class CodePage { Utf8, Windows1252 };

inline constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";

/// A file that is valid UTF-8 is UTF-8; any other is Windows-1252.
CodePage DetectCodePage(QByteArrayView file);

/// Loses nothing: a byte-order mark is a character like any other, and Windows-1252 has one for each of its 256 bytes.
QString Decode(QByteArrayView bytes, CodePage codePage);

/// The text of a whole file in the code page that it is found to have, without its byte-order mark.
QString DecodeFile(QByteArrayView file);

/// Gives nothing when the text has a character that Windows-1252 lacks.
std::optional<QByteArray> EncodeWindows1252(QStringView text);

}  // namespace corvana
