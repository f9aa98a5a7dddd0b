#pragma once

// What every test file needs: GoogleTest that can print Qt's texts, temporary files and the log.

#include <ostream>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/log_recorder.h"
#include "support/test_files.h"

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

QT_END_NAMESPACE

namespace corvana::test {

/// Matches a QString or QByteArray that contains `part`.
MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}

/// Matches a callable that throws an Error of that number.
inline auto ThrowsError(qint32 number) {
    return testing::Throws<Error>(testing::Property(&Error::Number, number));
}

}  // namespace corvana::test
