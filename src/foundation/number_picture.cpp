#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QLocale>

#include "foundation/number_text.h"
#include "foundation/picture_literal.h"

namespace corvana::NumberText {
namespace {

enum class Role { Literal, WholePlace, Point, FractionPlace, Exponent };

struct Symbol {
    Role role;
    QString text;
};

/// The picture for the values of one sign.
struct Section {
    std::vector<Symbol> symbols;
    QString wholePlaces;  ///< Each a "0" or a "#".
    QString fractionPlaces;
    qsizetype exponentWidth = 0;
    qsizetype percentSigns = 0;
    bool grouped = false;
    bool hasPoint = false;
    bool scientific = false;
};

bool StartsWithPlace(QStringView picture) {
    return picture.startsWith(u'0') || picture.startsWith(u'#');
}

bool StartsWithExponent(QStringView picture) {
    return picture.startsWith(u"e+", Qt::CaseInsensitive) || picture.startsWith(u"e-", Qt::CaseInsensitive);
}

/// Takes the picture up to its next ";".
Section TakeSection(QStringView& picture) {
    Section section;
    const auto take = [&](Role role, qsizetype length) {
        section.symbols.push_back({role, picture.first(length).toString()});
        picture = picture.sliced(length);
    };
    while (!picture.isEmpty() && picture.front() != u';') {
        const QChar first = picture.front();
        if (StartsWithPlace(picture)) {
            (section.hasPoint ? section.fractionPlaces : section.wholePlaces) += first;
            take(section.hasPoint ? Role::FractionPlace : Role::WholePlace, 1);
        } else if (first == u'.') {
            section.hasPoint = true;
            take(Role::Point, 1);
        } else if (first == u',' && !section.wholePlaces.isEmpty() && StartsWithPlace(picture.sliced(1))) {
            section.grouped = true;
            picture = picture.sliced(1);
        } else if (StartsWithExponent(picture)) {
            section.scientific = true;
            take(Role::Exponent, 2);
            for (; StartsWithPlace(picture); picture = picture.sliced(1)) {
                if (picture.front() == u'0') ++section.exponentWidth;
            }
        } else {
            if (first == u'%') ++section.percentSigns;
            section.symbols.push_back({Role::Literal, TakePictureLiteral(picture).toString()});
        }
    }
    picture = picture.mid(1);
    return section;
}

struct Digits {
    QString whole;
    QString fraction;
    qsizetype exponent = 0;
};

/// Moves the point so that the digits fill the section's places, rounding a half up.
Digits InScientificForm(QString digits, const Section& section) {
    if (digits.isEmpty()) return {};
    const qsizetype wholeCount = section.wholePlaces.size();
    const qsizetype kept = std::max<qsizetype>(wholeCount + section.fractionPlaces.size(), 1);
    qsizetype exponent = digits.size() - wholeCount;
    if (digits.size() > kept && digits[kept] >= u'5') {
        digits = QString::number(digits.first(kept).toLongLong() + 1);
        exponent += digits.size() - kept;
    }
    digits = digits.leftJustified(kept, u'0', true);
    return {digits.first(wholeCount), digits.sliced(wholeCount), exponent};
}

/// The digits to be shown: a "0" place is filled, a "#" place only when its digit counts.
Digits DigitsFor(qint64 magnitude, const Section& section) {
    const QString all =
        magnitude == 0 ? QString() : QString::number(magnitude) + QString(2 * section.percentSigns, u'0');
    Digits digits = section.scientific ? InScientificForm(all, section) : Digits{all, {}, 0};

    if (const qsizetype firstZero = section.wholePlaces.indexOf(u'0'); firstZero >= 0) {
        digits.whole = digits.whole.rightJustified(section.wholePlaces.size() - firstZero, u'0');
    }
    while (digits.fraction.endsWith(u'0')) {
        digits.fraction.chop(1);
    }
    digits.fraction = digits.fraction.leftJustified(section.fractionPlaces.lastIndexOf(u'0') + 1, u'0');
    return digits;
}

/// `mark` is the picture's "E+" or "E-", in either case.
QString ExponentText(const QString& mark, qsizetype exponent, qsizetype width) {
    const QString sign = exponent < 0 ? "-" : mark.endsWith(u'+') ? "+" : "";
    return mark.front() + sign + QString::number(std::abs(exponent)).rightJustified(width, u'0');
}

QString Write(qint64 magnitude, const Section& section) {
    const QLocale locale;
    Digits digits = DigitsFor(magnitude, section);
    qsizetype placesLeft = section.wholePlaces.size();
    QString text;

    // Digits for which the picture has no place go in front of its first one.
    const auto writeWholeDigits = [&] {
        while (digits.whole.size() > placesLeft) {
            text += digits.whole.front();
            digits.whole.remove(0, 1);
            if (section.grouped && !digits.whole.isEmpty() && digits.whole.size() % 3 == 0) {
                text += locale.groupSeparator();
            }
        }
    };
    for (const Symbol& symbol : section.symbols) {
        switch (symbol.role) {
            case Role::Literal:
                text += symbol.text;
                break;
            case Role::WholePlace:
                --placesLeft;
                writeWholeDigits();
                break;
            case Role::Point:
                writeWholeDigits();
                text += locale.decimalPoint();
                break;
            case Role::FractionPlace:
                text += digits.fraction.left(1);
                digits.fraction.remove(0, 1);
                break;
            case Role::Exponent:
                text += ExponentText(symbol.text, digits.exponent, section.exponentWidth);
                break;
        }
    }
    return text;
}

}  // namespace

QString Format(qint32 value, const QString& picture) {
    if (picture.isEmpty()) return QString::number(value);
    QStringView rest = picture;
    const Section positive = TakeSection(rest);
    const Section negative = TakeSection(rest);
    const Section zero = TakeSection(rest);

    const qint64 magnitude = std::abs(qint64{value});
    if (value < 0) return negative.symbols.empty() ? u'-' + Write(magnitude, positive) : Write(magnitude, negative);
    return Write(magnitude, value == 0 && !zero.symbols.empty() ? zero : positive);
}

}  // namespace corvana::NumberText
