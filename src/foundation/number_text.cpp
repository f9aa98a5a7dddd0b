#include "foundation/number_text.h"

#include <cmath>
#include <optional>

#include <QLocale>

#include "foundation/checked_long.h"
#include "foundation/text_ops.h"
#include "platform/error.h"

namespace corvana::NumberText {
namespace {

struct Decimal {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
};

QStringView TakeDigits(QStringView& text) {
    qsizetype count = 0;
    while (count < text.size() && text[count] >= u'0' && text[count] <= u'9') {
        ++count;
    }
    const QStringView digits = text.first(count);
    text = text.sliced(count);
    return digits;
}

std::optional<Decimal> Scan(QStringView text) {
    text = TextOps::Trim(text);
    Decimal number;
    number.negative = text.startsWith(u'-');
    if (number.negative || text.startsWith(u'+')) text = text.sliced(1);
    number.whole = TakeDigits(text);

    // Asking the locale is slow, and whole numbers, by far the most, never get here.
    if (!text.isEmpty() && (text.front() == u'.' || text.first(1) == QLocale().decimalPoint())) {
        text = text.sliced(1);
        number.fraction = TakeDigits(text);
    }
    if (!text.isEmpty() || (number.whole.isEmpty() && number.fraction.isEmpty())) return std::nullopt;
    return number;
}

double Magnitude(const Decimal& number) {
    if (number.fraction.isEmpty() && number.whole.size() <= std::numeric_limits<double>::digits10) {
        double exact = 0;
        for (const QChar digit : number.whole) {
            exact = exact * 10 + (digit.unicode() - u'0');
        }
        return exact;
    }
    return QString("0%1.%2").arg(number.whole, number.fraction).toDouble();
}

}  // namespace

bool IsNumber(QStringView text) {
    return Scan(text).has_value();
}

double ToDouble(QStringView text) {
    const auto number = Scan(text);
    if (!number) throw Errors::TypeMismatch();
    const double magnitude = Magnitude(*number);
    if (!std::isfinite(magnitude)) throw Errors::Overflow();
    return number->negative ? -magnitude : magnitude;
}

qint32 ToLong(QStringView text) {
    return RoundedLong(ToDouble(text));
}

QString FromDouble(double value) {
    if (!std::isfinite(value)) throw Errors::Overflow();
    return QString::number(value, 'f', QLocale::FloatingPointShortest).replace(u'.', QLocale().decimalPoint());
}

}  // namespace corvana::NumberText
