#pragma once

#include <QString>

/// The text operations whose edge rules differ from Qt's. Positions count from 1.
namespace corvana::TextOps {

/// As a count or a limit: all of them.
inline constexpr qint32 NoLimit = -1;

/// Removes spaces, and no other white space, at both ends.
QString Trim(const QString& text);
QStringView Trim(QStringView text);

/// The position of `what` at or after `start`, else 0. An empty text holds nothing, not even the empty text.
qint32 Search(const QString& text, const QString& what, qint32 start = 1,
              Qt::CaseSensitivity compare = Qt::CaseSensitive);

/// The text from `start` on, with the first `count` occurrences of `find` replaced. An empty `find` changes nothing.
QString Replace(const QString& text, const QString& find, const QString& replacement, qint32 start = 1,
                qint32 count = NoLimit, Qt::CaseSensitivity compare = Qt::CaseSensitive);

}  // namespace corvana::TextOps
