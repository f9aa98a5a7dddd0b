#include "foundation/common_functions.h"

#include <algorithm>

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/product.h"
#include "platform/system_error.h"

namespace corvana::Common_Functions {

bool StartsWith(const QString& text, const QString& prefix, Qt::CaseSensitivity compare) {
    return prefix.isEmpty() || text.startsWith(prefix, compare);
}

bool EndsWith(const QString& text, const QString& suffix, Qt::CaseSensitivity compare) {
    return suffix.isEmpty() || text.endsWith(suffix, compare);
}

bool StringContains(const QString& text, const QString& what, bool ignoreCase) {
    return TextOps::Search(text, what, 1, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0;
}

bool StringEquals(const QString& a, const QString& b, Qt::CaseSensitivity compare) {
    return a.compare(b, compare) == 0;
}

QString ReplaceStart(const QString& text, const QString& oldStart, const QString& newStart,
                     Qt::CaseSensitivity compare) {
    return !oldStart.isEmpty() && text.startsWith(oldStart, compare) ? newStart + text.sliced(oldStart.size()) : text;
}

qint32 MaxLong(qint32 a, qint32 b) {
    return std::max(a, b);
}

qint32 MinLong(qint32 a, qint32 b) {
    return std::min(a, b);
}

BoundsRect MakeRect(qint32 left, qint32 top, qint32 right, qint32 bottom) {
    return {.Left = left, .Right = right, .Top = top, .Bottom = bottom};
}

bool InIDE() {
    return false;
}

QString AppVersionText() {
    return Product::Version;
}

QString SystemErrorText(qint32 number) {
    return SystemError::Text(number);
}

bool TextToBoolean(const QString& text, bool /*defaultValue*/) {
    return !text.isEmpty() && QStringView(u"YyTt1").contains(text.front());
}

qint32 LongOrDefault(const QString& text, qint32 defaultValue) {
    return Array_Code::IsWholeNumber(text) ? NumberText::ToLong(text) : defaultValue;
}

double DoubleOrDefault(const QString& text, double defaultValue) {
    return Array_Code::IsPlainNumber(text) ? NumberText::ToDouble(text) : defaultValue;
}

QDateTime DateOrDefault(const QString& text, const QDateTime& defaultValue) {
    return DateText::Parse(text).value_or(defaultValue);
}

bool IsValidNumberRanges(const QString& text) {
    return AttemptQuietly([&] { Array_Code::NumberRangeEnds(text); });
}

}  // namespace corvana::Common_Functions
