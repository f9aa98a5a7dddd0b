#pragma once

#include <QString>

/// Numbers to and from text, under the user's locale.
namespace corvana::NumberText {

/// Digits with an optional sign, blanks around them and a decimal part after the locale's separator or ".".
/// Exponents and group separators make no number.
bool IsNumber(QStringView text);

/// Both throw a type mismatch for a text that is no number, and an overflow for one beyond the type's range.
double ToDouble(QStringView text);
/// A half is rounded to the even neighbour.
qint32 ToLong(QStringView text);

/// The shortest text that reads back as the same value, with the locale's decimal separator and never an exponent.
/// Throws an overflow for a value that is not finite.
QString FromDouble(double value);

/// Writes a number by a picture such as "000" or "#,##0;(#,##0)"; the empty picture writes plain decimal.
QString Format(qint32 value, const QString& picture);

}  // namespace corvana::NumberText
