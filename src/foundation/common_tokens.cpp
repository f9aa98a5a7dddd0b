#include <functional>

#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"

namespace corvana::Common_Functions {
namespace {

struct TokenSearch {
    QString startMark;
    QString endMark;
    qint32 count;
    Qt::CaseSensitivity compare;
    qint32 start;
};

/// After a failure the text is given as far as it has got.
QString ReplaceTokens(QAnyStringView procedure, QString text, const TokenSearch& search,
                      const std::function<QString(const QString& picture)>& format) {
    if (search.count == 0) return text;
    Attempt(ModuleName, procedure, [&] {
        QString picture;
        qint32 from = search.start;
        while (const qint32 at = FindBetween(text, search.startMark, search.endMark, picture, search.compare, from)) {
            const qsizetype length = search.startMark.size() + picture.size() + search.endMark.size();
            if (length == 0) break;
            const QString written = format(picture);
            text.replace(at - 1, length, written);
            from = at + static_cast<qint32>(written.size());
        }
    });
    return text;
}

}  // namespace

qint32 FindBetween(const QString& text, const QString& startMark, const QString& endMark, QString& inner,
                   Qt::CaseSensitivity compare, qint32 start) {
    const qint32 at = TextOps::Search(text, startMark, start, compare);
    if (at == 0) return 0;
    const qint32 innerStart = at + static_cast<qint32>(startMark.size());
    const qint32 innerEnd = TextOps::Search(text, endMark, innerStart, compare);
    if (innerEnd == 0) return 0;
    inner = text.sliced(innerStart - 1, innerEnd - innerStart);
    return at;
}

QString ReplaceUserSpecifiedDate(const QDateTime& value, const QString& text, const QString& startMark,
                                 const QString& endMark, qint32 count, Qt::CaseSensitivity compare, qint32 start) {
    return ReplaceTokens("ReplaceUserSpecifiedDate", text, {startMark, endMark, count, compare, start},
                         [&](const QString& picture) { return DateText::Format(value, picture); });
}

QString ReplaceUserSpecifiedLong(qint32 value, const QString& text, const QString& startMark, const QString& endMark,
                                 qint32 count, Qt::CaseSensitivity compare, qint32 start) {
    return ReplaceTokens("ReplaceUserSpecifiedLong", text, {startMark, endMark, count, compare, start},
                         [&](const QString& picture) { return NumberText::Format(value, picture); });
}

}  // namespace corvana::Common_Functions
