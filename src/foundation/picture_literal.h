#pragma once

#include <QString>

namespace corvana {

/// Takes the literal text at the front of a date or number picture that is not empty: the character after a "\",
/// a text in double quotes, or else the first character itself.
inline QStringView TakePictureLiteral(QStringView& picture) {
    QStringView literal = picture.first(1);
    qsizetype length = 1;
    if (literal == u"\\") {
        literal = picture.mid(1, 1);
        length = 2;
    } else if (literal == u"\"") {
        const qsizetype close = picture.indexOf(u'"', 1);
        literal = close < 0 ? picture.sliced(1) : picture.sliced(1, close - 1);
        length = literal.size() + 2;
    }
    picture = picture.mid(length);
    return literal;
}

}  // namespace corvana
