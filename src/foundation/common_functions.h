#pragma once

#include <QDateTime>
#include <QStringList>

#include "foundation/bounds_rect.h"
#include "foundation/text_ops.h"
#include "platform/code_page.h"

/// Helpers for text files, texts, patterns and conversions. Positions count from 1.
namespace corvana::Common_Functions {

inline constexpr char ModuleName[] = "Common_Functions";

// Text files. A failure is reported, and gives false or nothing.

bool AppendToFile(const QString& path, const QString& line);
/// When it fails, the old file is still there.
bool OverwriteFile(const QString& path, const QString& text, bool addLineBreak = false,
                   CodePage codePage = CodePage::Utf8);
/// The whole content, or the first line without its line break.
QString ReadFromFile(const QString& path, bool wholeFile = true);
/// The delimiter CR LF also cuts at a lone LF.
QStringList ReadLinesFromFile(const QString& path, const QString& delimiter = "\r\n");
/// When it fails, the old target is still there. A missing source is not reported; a file is not copied onto itself.
bool CopyFileOver(const QString& sourcePath, const QString& targetPath);
/// The extension may be given with or without its "."; the empty one removes the path's.
QString ChangeExtension(const QString& path, const QString& extension);

// Texts and small values

bool StartsWith(const QString& text, const QString& prefix, Qt::CaseSensitivity compare = Qt::CaseInsensitive);
bool EndsWith(const QString& text, const QString& suffix, Qt::CaseSensitivity compare = Qt::CaseInsensitive);
/// An empty text contains nothing, not even the empty text.
bool StringContains(const QString& text, const QString& what, bool ignoreCase = true);
bool StringEquals(const QString& a, const QString& b, Qt::CaseSensitivity compare = Qt::CaseInsensitive);
QString ReplaceStart(const QString& text, const QString& oldStart, const QString& newStart,
                     Qt::CaseSensitivity compare = Qt::CaseInsensitive);
qint32 MaxLong(qint32 a, qint32 b);
qint32 MinLong(qint32 a, qint32 b);
BoundsRect MakeRect(qint32 left, qint32 top, qint32 right, qint32 bottom);

// The running program

/// Whether it runs inside a development environment, which a built program never does.
bool InIDE();
QString AppVersionText();
QString SystemErrorText(qint32 number);

// Marked stretches

/// The position of the first start mark that an end mark follows, with the text between them in `inner`; else 0.
qint32 FindBetween(const QString& text, const QString& startMark, const QString& endMark, QString& inner,
                   Qt::CaseSensitivity compare = Qt::CaseInsensitive, qint32 start = 1);
/// Both replace each token of start mark, format picture and end mark by the value written with that picture.
/// A count of 0 replaces none, any other all. What they write is not searched for tokens again.
QString ReplaceUserSpecifiedDate(const QDateTime& value, const QString& text, const QString& startMark,
                                 const QString& endMark, qint32 count = TextOps::NoLimit,
                                 Qt::CaseSensitivity compare = Qt::CaseInsensitive, qint32 start = 1);
QString ReplaceUserSpecifiedLong(qint32 value, const QString& text, const QString& startMark, const QString& endMark,
                                 qint32 count = TextOps::NoLimit, Qt::CaseSensitivity compare = Qt::CaseInsensitive,
                                 qint32 start = 1);

// ECMAScript regular expressions, and wildcards. An invalid pattern is reported, and matches nothing.

bool StringContainsRegEx(const QString& text, const QString& pattern, bool ignoreCase = true);
/// In the replacement, $1 to $9 stand for the groups, $& for the whole match and $$ for one "$".
QString ReplaceRegEx(const QString& text, const QString& pattern, const QString& replacement, bool ignoreCase = true);
/// "?" is any character, "*" any run of them, and "|" separates alternatives. But for ".", every other character
/// keeps the meaning that it has in a regular expression.
bool TextMatchesWildcard(const QString& text, const QString& wildcard, bool ignoreCase = true);
bool FileNameMatchesWildcard(const QString& path, const QString& wildcard, bool ignoreCase = true);

// Converters

/// Whether the text is exactly what the picture writes for some date. `date` receives the date whenever the fields
/// make one, even if it is then written differently.
bool ParseDateWithFormat(const QString& text, const QString& picture, QDateTime& date);

/// True for a text that begins with "Y", "T" or "1". Every other text is false, whatever the default.
bool TextToBoolean(const QString& text, bool defaultValue = false);
/// Both throw for a number beyond the range of their type.
qint32 LongOrDefault(const QString& text, qint32 defaultValue);
double DoubleOrDefault(const QString& text, double defaultValue);
QDateTime DateOrDefault(const QString& text, const QDateTime& defaultValue);
bool IsValidNumberRanges(const QString& text);

}  // namespace corvana::Common_Functions
