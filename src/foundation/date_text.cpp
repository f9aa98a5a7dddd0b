#include "foundation/date_text.h"

#include <algorithm>

#include <QLocale>
#include <QRegularExpression>

namespace corvana::DateText {
namespace {

constexpr int NoField = -1;  ///< No date or time that holds it is valid.

int ParseField(const QString& text, qsizetype maxDigits) {
    const bool digits = std::ranges::all_of(text, [](QChar each) { return each >= u'0' && each <= u'9'; });
    return digits && !text.isEmpty() && text.size() <= maxDigits ? text.toInt() : NoField;
}

int MonthNamed(const QString& name, const QLocale& locale) {
    for (int month = 1; month <= 12; ++month) {
        for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (QString known : {locale.monthName(month, form), locale.standaloneMonthName(month, form)}) {
                if (known.remove(u'.').compare(name, Qt::CaseInsensitive) == 0) return month;
            }
        }
    }
    return NoField;
}

/// What the three fields stand for, as "d", "M" and "y".
QString FieldOrder(const QStringList& fields, const QLocale& locale) {
    if (fields[0].front().isLetter()) return "Mdy";
    if (fields[0].size() > 2) return "yMd";
    if (fields[1].front().isLetter()) return "dMy";

    const QString form = locale.dateFormat(QLocale::ShortFormat);
    QString order = "dMy";
    std::ranges::sort(order, {}, [&](QChar field) { return form.indexOf(field); });
    // A year of four digits at the end is plain to see even where years usually come first.
    return order.front() == u'y' && fields[2].size() > 2 ? "Mdy" : order;
}

QDate ParseDay(const QString& text, const QLocale& locale) {
    static const QRegularExpression separators(R"([-/.,\s]+)");
    const QStringList fields = text.split(separators, Qt::SkipEmptyParts);
    if (fields.size() != 3) return {};

    const QString order = FieldOrder(fields, locale);
    const auto year = ParseYear(fields[order.indexOf(u'y')]);
    const QString& month = fields[order.indexOf(u'M')];
    if (!year) return {};
    return {*year, month.front().isLetter() ? MonthNamed(month, locale) : ParseField(month, 2),
            ParseField(fields[order.indexOf(u'd')], 2)};
}

int HourOfDay(int hour, const QString& designator, const QLocale& locale) {
    const auto isOneOf = [&](const QStringList& names) { return names.contains(designator, Qt::CaseInsensitive); };
    if (designator.isEmpty()) return hour;
    if (isOneOf({locale.amText(), "AM", "A"})) return hour <= 12 ? hour % 12 : NoField;
    if (isOneOf({locale.pmText(), "PM", "P"})) return hour < 12 ? hour + 12 : hour;
    return NoField;
}

/// A time that the clocks skip when summer time begins is still shown as it was written.
QDateTime OnTheClock(QDate day, QTime time) {
    const QDateTime local(day, time);
    if (local.isValid() && local.time() == time) return local;
    return {day, time, Qt::OffsetFromUTC, day.addDays(-1).startOfDay().offsetFromUtc()};
}

QDate ZeroDay() {
    return {1899, 12, 30};
}

}  // namespace

QDateTime ZeroDate() {
    return OnTheClock(ZeroDay(), QTime(0, 0));
}

std::optional<QDateTime> Parse(const QString& text) {
    static const QRegularExpression timeAtEnd(R"((?:^|\s)(\d\d?):(\d\d?)(?::(\d\d?))?(\D*)$)");
    const QLocale locale;
    QDate day;
    QTime time(0, 0);
    if (const auto match = timeAtEnd.match(text); match.hasMatch()) {
        const QString before = text.first(match.capturedStart()).trimmed();
        day = before.isEmpty() ? ZeroDay() : ParseDay(before, locale);
        time = QTime(HourOfDay(match.captured(1).toInt(), match.captured(4).trimmed(), locale),
                     match.captured(2).toInt(), match.captured(3).toInt());
    } else {
        day = ParseDay(text, locale);
    }
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    return OnTheClock(day, time);
}

std::optional<qint32> ParseYear(const QString& text) {
    const int year = ParseField(text, 4);
    if (year == NoField) return std::nullopt;
    if (text.size() <= 2) return year + (year < 30 ? 2000 : 1900);
    return year > 0 ? std::optional(year) : std::nullopt;
}

}  // namespace corvana::DateText
