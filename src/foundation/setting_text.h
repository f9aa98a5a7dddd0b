#pragma once

#include <optional>

#include <QStringList>

class QDateTime;

/// How each family of values stands in a settings file. A reader gives nothing for a text that is not of its family.
namespace corvana::SettingText {

/// Quotes within the text are left as they are.
QString Quoted(const QString& text);
/// Removes one pair of surrounding quotes, if there is one.
QString Unquoted(const QString& text);

QString FromLong(qint32 value);
/// Throws an overflow for a whole number beyond 32 bits.
std::optional<qint32> ToLong(const QString& text);

QString FromDouble(double value);
std::optional<double> ToDouble(const QString& text);

/// The time of day is dropped.
QString FromDate(const QDateTime& value);
std::optional<QDateTime> ToDate(const QString& text);

QString FromBoolean(bool value);
/// True for a text that begins with T, Y or 1.
bool ToBoolean(const QString& text);

/// Each element between quotes, its own quotes doubled.
QString FromArray(const QStringList& values);
QStringList ToArray(const QString& text);

QString FromMultiLine(const QString& value, const QString& lineBreak);
QString ToMultiLine(const QString& text, const QString& lineBreak);

}  // namespace corvana::SettingText
