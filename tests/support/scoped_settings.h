#pragma once

#include <optional>

#include <QByteArray>
#include <QLocale>

namespace corvana::test {

/// The user's locale while it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~ScopedLocale() { QLocale::setDefault(before_); }
    Q_DISABLE_COPY_MOVE(ScopedLocale)

private:
    QLocale before_;
};

/// Sets an environment variable, or unsets it, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QString>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) before_ = qEnvironmentVariable(name);
        Set(value);
    }
    ~ScopedVariable() { Set(before_); }
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    void Set(const std::optional<QString>& value) const {
        value ? qputenv(name_, value->toLocal8Bit()) : qunsetenv(name_);
    }

    const char* name_;
    std::optional<QString> before_;
};

}  // namespace corvana::test
