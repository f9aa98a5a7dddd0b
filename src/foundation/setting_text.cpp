#include "foundation/setting_text.h"

#include <QDateTime>

#include "foundation/array_code.h"
#include "foundation/common_functions.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"

namespace corvana::SettingText {

QString Quoted(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(u'"').append(text).append(u'"');
    return quoted;
}

QString Unquoted(const QString& text) {
    return text.size() > 1 && text.front() == '"' && text.back() == '"' ? text.sliced(1, text.size() - 2) : text;
}

QString FromLong(qint32 value) {
    return QString::number(value);
}

std::optional<qint32> ToLong(const QString& text) {
    return Array_Code::IsWholeNumber(text) ? std::optional(NumberText::ToLong(text)) : std::nullopt;
}

QString FromDouble(double value) {
    return NumberText::FromDouble(value);
}

std::optional<double> ToDouble(const QString& text) {
    return Array_Code::IsPlainNumber(text) ? std::optional(NumberText::ToDouble(text)) : std::nullopt;
}

QString FromDate(const QDateTime& value) {
    return DateText::Format(value, R"(yyyy\/MM\/dd)");
}

std::optional<QDateTime> ToDate(const QString& text) {
    return DateText::Parse(text);
}

QString FromBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool ToBoolean(const QString& text) {
    return Common_Functions::TextToBoolean(text);
}

QString FromArray(const QStringList& values) {
    QStringList elements;
    elements.reserve(values.size());
    for (QString value : values) {
        elements << Quoted(value.replace(u'"', "\"\""));
    }
    return elements.join(u',');
}

QStringList ToArray(const QString& text) {
    return text.isEmpty() ? QStringList() : Array_Code::SplitQuoted(text, ",");
}

QString FromMultiLine(const QString& value, const QString& lineBreak) {
    return FromArray(Array_Code::SplitToStringArray(value, lineBreak, Array_Code::NoLimit, Qt::CaseInsensitive));
}

QString ToMultiLine(const QString& text, const QString& lineBreak) {
    return ToArray(text).join(lineBreak);
}

}  // namespace corvana::SettingText
