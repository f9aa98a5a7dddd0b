#pragma once

#include <exception>
#include <utility>

#include <QByteArray>
#include <QString>

namespace Corvana_Interfaces {

/// Errors of an object's own are numbered from here.
inline constexpr qint32 ObjectErrorBase = static_cast<qint32>(0x80040000);

/// The one error type of the host and its plug-ins; it may be thrown across the boundary in either direction.
class Q_DECL_EXPORT Error : public std::exception {
public:
    Error(qint32 number, QString source, QString description)
        : number_(number),
          source_(std::move(source)),
          description_(std::move(description)),
          what_(description_.toUtf8()) {}

    qint32 Number() const noexcept { return number_; }
    const QString& Source() const noexcept { return source_; }
    const QString& Description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    qint32 number_;
    QString source_;
    QString description_;
    QByteArray what_;
};

}  // namespace Corvana_Interfaces
