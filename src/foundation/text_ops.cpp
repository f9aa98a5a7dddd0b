#include "foundation/text_ops.h"

#include "platform/error.h"

namespace corvana::TextOps {

QString Trim(const QString& text) {
    const QStringView trimmed = Trim(QStringView(text));
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView Trim(QStringView text) {
    while (text.startsWith(u' ')) {
        text = text.sliced(1);
    }
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text;
}

qint32 Search(const QString& text, const QString& what, qint32 start, Qt::CaseSensitivity compare) {
    if (start < 1) throw Errors::InvalidArgument();
    return text.isEmpty() ? 0 : static_cast<qint32>(text.indexOf(what, start - 1, compare) + 1);
}

QString Replace(const QString& text, const QString& find, const QString& replacement, qint32 start, qint32 count,
                Qt::CaseSensitivity compare) {
    if (start < 1 || count < NoLimit) throw Errors::InvalidArgument();
    QStringView rest = QStringView(text).mid(start - 1);
    QString result;
    for (qint32 done = 0; done != count && !find.isEmpty(); ++done) {
        const qsizetype at = rest.indexOf(find, 0, compare);
        if (at < 0) break;
        result.append(rest.first(at)).append(replacement);
        rest = rest.sliced(at + find.size());
    }
    return result.append(rest);
}

}  // namespace corvana::TextOps
