#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

/// Dates to and from text, under the user's locale. A date is a local date and time, to the second.
namespace corvana::DateText {

/// 30 December 1899 at midnight: the day of a time that has no date.
QDateTime ZeroDate();

/// Writes a date by a picture such as "yyyy\/MM\/dd" or "h:nn AM/PM"; the empty picture writes the locale's general
/// form. Throws for a date that is not valid.
QString Format(const QDateTime& date, const QString& picture);

/// Reads a date, a time, or a date followed by a time. The date is in the locale's order of day, month and year or
/// begins with a year of four digits; its month may be a name.
std::optional<QDateTime> Parse(const QString& text);

/// Reads up to four digits as a year; 00 to 29 are 2000 to 2029, and 30 to 99 are 1930 to 1999.
std::optional<qint32> ParseYear(const QString& text);

}  // namespace corvana::DateText
