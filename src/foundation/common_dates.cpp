#include <optional>

#include <QLocale>

#include "foundation/array_code.h"
#include "foundation/common_functions.h"
#include "foundation/date_text.h"

namespace corvana::Common_Functions {
namespace {

struct DateFields {
    QString year, month, day, hour, minute, second;
    bool afternoon = false;

    /// The field that a letter of a picture stands for, if any.
    QString* Of(QChar letter) {
        switch (letter.toLower().unicode()) {
            case u'y':
                return &year;
            case u'm':
                return &month;
            case u'd':
                return &day;
            case u'h':
                return &hour;
            case u'n':
                return &minute;
            case u's':
                return &second;
            default:
                return nullptr;
        }
    }
};

bool Begins(QStringView text, QStringView start) {
    return text.startsWith(start, Qt::CaseInsensitive);
}

/// Walks text and picture side by side; nothing when they part ways.
std::optional<DateFields> ReadFields(QStringView text, QStringView picture) {
    const QLocale locale;
    DateFields fields;
    QString* lastField = nullptr;

    const auto advance = [&](qsizetype textLength, qsizetype pictureLength) {
        lastField = pictureLength == 1 ? fields.Of(picture.front()) : nullptr;
        text = text.mid(textLength);
        picture = picture.sliced(pictureLength);
    };
    const auto readDesignator = [&](QStringView code, const QString& morning, const QString& afternoon) {
        if (!Begins(picture, code)) return false;
        fields.afternoon = Begins(text, afternoon);
        advance((fields.afternoon ? afternoon : morning).size(), code.size());
        return true;
    };

    while (!text.isEmpty()) {
        if (QString* field = picture.isEmpty() ? nullptr : fields.Of(picture.front())) {
            *field += text.front();
            advance(1, 1);
        } else if (Array_Code::IsWholeNumber(text.front())) {
            // One letter of the picture takes any number of digits.
            if (!lastField) return std::nullopt;
            *lastField += text.front();
            text = text.sliced(1);
        } else if (!readDesignator(u"am/pm", "am", "pm") &&
                   !readDesignator(u"ampm", locale.amText(), locale.pmText()) && !readDesignator(u"a/p", "a", "p")) {
            if (!Begins(picture, text.first(1))) return std::nullopt;
            advance(1, 1);
        }
    }
    return fields;
}

std::optional<QDateTime> MakeDate(const DateFields& fields, bool twelveHours) {
    const auto valueOr = [](const QString& field, const QString& fallback) {
        return field.isEmpty() ? fallback : field;
    };
    const auto year = DateText::ParseYear(valueOr(fields.year, "1900"));
    bool isNumber = false;
    int hour = valueOr(fields.hour, "0").toInt(&isNumber);
    if (!year || !isNumber) return std::nullopt;

    if (fields.afternoon && hour < 12) hour += 12;
    if (!fields.afternoon && twelveHours && hour == 12) hour = 0;
    return DateText::Parse(QString("%1-%2-%3 %4:%5:%6")
                               .arg(QString::number(*year).rightJustified(4, u'0'), valueOr(fields.month, "1"),
                                    valueOr(fields.day, "1"), QString::number(hour), valueOr(fields.minute, "0"),
                                    valueOr(fields.second, "0")));
}

}  // namespace

bool ParseDateWithFormat(const QString& text, const QString& picture, QDateTime& date) {
    // From here on "m" is always the month, and each character of the picture stands for one of the text.
    QString working = ReplaceRegEx(ReplaceRegEx(picture, "(h:?)mm", "$1nn"), "(h:?)m", "$1n");
    working.replace(R"(\/)", "/");

    const auto fields = ReadFields(text, working);
    const auto built = fields ? MakeDate(*fields, StringContainsRegEx(working, "AM/PM|AMPM|A/P")) : std::nullopt;
    if (!built) return false;
    date = *built;

    // A slash is written as itself, not as the locale's separator, unless it belongs to a designator.
    return StringEquals(DateText::Format(date, ReplaceRegEx(working, "/(?!p)", R"(\/)")), text);
}

}  // namespace corvana::Common_Functions
