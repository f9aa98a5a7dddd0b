#include <algorithm>
#include <array>
#include <vector>

#include <QLocale>
#include <QRegularExpression>

#include "foundation/date_text.h"
#include "foundation/picture_literal.h"
#include "platform/error.h"

namespace corvana::DateText {
namespace {

/// What a picture can ask for. A code stands before those that it begins with.
constexpr auto Codes =
    std::to_array<QStringView>({u"am/pm", u"ampm", u"a/p", u"dddddd", u"ddddd", u"dddd",  u"ddd",  u"dd", u"d", u"ww",
                                u"w",     u"mmmm", u"mmm", u"mm",     u"m",     u"q",     u"yyyy", u"yy", u"y", u"hh",
                                u"h",     u"nn",   u"n",   u"ss",     u"s",     u"ttttt", u"c",    u":",  u"/"});

struct Symbol {
    char16_t code;     ///< The first character of its code, or 0 for literal text.
    QStringView text;  ///< As the picture spells it.
};

bool FollowsHour(const std::vector<Symbol>& symbols) {
    auto last = symbols.rbegin();
    if (last != symbols.rend() && last->code == u':') ++last;
    return last != symbols.rend() && last->code == u'h';
}

std::vector<Symbol> ReadPicture(QStringView picture) {
    std::vector<Symbol> symbols;
    while (!picture.isEmpty()) {
        const auto code = std::ranges::find_if(
            Codes, [&](QStringView each) { return picture.startsWith(each, Qt::CaseInsensitive); });
        if (code == Codes.end()) {
            symbols.push_back({0, TakePictureLiteral(picture)});
            continue;
        }
        const bool isMinute = (*code == u"m" || *code == u"mm") && FollowsHour(symbols);
        symbols.push_back({isMinute ? u'n' : code->front().unicode(), picture.first(code->size())});
        picture = picture.sliced(code->size());
    }
    return symbols;
}

/// The mark that stands between the numbers of one of the locale's forms.
QString SeparatorOf(const QString& form, const QString& usual) {
    static const QRegularExpression mark("[-/.:]");
    const auto match = mark.match(form);
    return match.hasMatch() ? match.captured() : usual;
}

class Writer {
public:
    Writer(const QDateTime& value, bool twelveHours)
        : date_(value.date()), time_(value.time()), twelveHours_(twelveHours) {}

    QString Write(const Symbol& symbol) const {
        const qsizetype width = symbol.text.size();
        switch (symbol.code) {
            case u'd':
                return width <= 2 ? Padded(date_.day(), width) : DayInWords(width);
            case u'w':
                return QString::number(width == 1 ? DaysSinceSunday(date_) + 1 : Week());
            case u'm':
                return width <= 2 ? Padded(date_.month(), width) : locale_.monthName(date_.month(), NameForm(width));
            case u'q':
                return QString::number((date_.month() + 2) / 3);
            case u'y':
                return Padded(width == 1 ? date_.dayOfYear() : width == 2 ? date_.year() % 100 : date_.year(), width);
            case u'h':
                return Padded(twelveHours_ ? (time_.hour() + 11) % 12 + 1 : time_.hour(), width);
            case u'n':
                return Padded(time_.minute(), width);
            case u's':
                return Padded(time_.second(), width);
            case u'a':
                return Designator(symbol.text);
            case u't':
                return Time();
            case u'c':
                return ShortDate() + u' ' + Time();
            case u':':
                return SeparatorOf(locale_.timeFormat(QLocale::ShortFormat), ":");
            case u'/':
                return SeparatorOf(locale_.dateFormat(QLocale::ShortFormat), "/");
            default:
                return symbol.text.toString();
        }
    }

private:
    static QString Padded(int number, qsizetype width) { return QString::number(number).rightJustified(width, u'0'); }
    static QLocale::FormatType NameForm(qsizetype width) {
        return width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    }
    static int DaysSinceSunday(QDate date) { return date.dayOfWeek() % 7; }

    int Week() const { return (date_.dayOfYear() - 1 + DaysSinceSunday(QDate(date_.year(), 1, 1))) / 7 + 1; }

    QString DayInWords(qsizetype width) const {
        if (width <= 4) return locale_.dayName(date_.dayOfWeek(), NameForm(width));
        return width == 5 ? ShortDate() : locale_.toString(date_, QLocale::LongFormat);
    }

    /// With the whole year, so that it reads back in the same century.
    QString ShortDate() const {
        static const QRegularExpression year("y+");
        return locale_.toString(date_, locale_.dateFormat(QLocale::ShortFormat).replace(year, "yyyy"));
    }

    /// The locale's short form lacks the seconds, and its long form names the time zone.
    QString Time() const {
        static const QRegularExpression minutes(R"((\W)mm(\Wss)?)");
        return locale_.toString(time_, locale_.timeFormat(QLocale::ShortFormat).replace(minutes, R"(\1mm\1ss)"));
    }

    QString Designator(QStringView spelling) const {
        const bool afternoon = time_.hour() >= 12;
        const qsizetype slash = spelling.indexOf(u'/');
        if (slash < 0) return afternoon ? locale_.pmText() : locale_.amText();
        return (afternoon ? spelling.sliced(slash + 1) : spelling.first(slash)).toString();
    }

    QLocale locale_;
    QDate date_;
    QTime time_;
    bool twelveHours_;
};

}  // namespace

QString Format(const QDateTime& date, const QString& picture) {
    if (!date.isValid()) throw Errors::InvalidArgument();
    const auto symbols = ReadPicture(picture.isEmpty() ? QStringView(u"c") : picture);
    const Writer writer(date, std::ranges::find(symbols, u'a', &Symbol::code) != symbols.end());
    QString text;
    for (const Symbol& symbol : symbols) {
        text += writer.Write(symbol);
    }
    return text;
}

}  // namespace corvana::DateText
