#pragma once

// What the host implements for plug-ins. The order of the operations is part of the binary contract.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "interfaces/log_level.h"

namespace Corvana_Interfaces {

/// Values named by a key path "base\scope\name". The base "system" is read-only; "plugin" keeps a plug-in's own values
/// in the scope "global", "job", "ztr" or "upload". A path that names nothing throws Error.
class ISystemSettings {
public:
    static constexpr char Id[] = "{117E1500-9C31-48F9-9022-81CAFFD02A5C}";
    virtual ~ISystemSettings() = default;

    virtual QString StringSetting(const QString& keyPath, const QString& defaultValue) = 0;
    virtual void SaveStringSetting(const QString& keyPath, const QString& newValue) = 0;
    virtual qint32 IntegerSetting(const QString& keyPath, qint32 defaultValue) = 0;
    virtual void SaveIntegerSetting(const QString& keyPath, qint32 newValue) = 0;
    virtual double DoubleSetting(const QString& keyPath, double defaultValue) = 0;
    virtual void SaveDoubleSetting(const QString& keyPath, double newValue) = 0;
    virtual QDateTime DateSetting(const QString& keyPath, const QDateTime& defaultValue) = 0;
    virtual void SaveDateSetting(const QString& keyPath, const QDateTime& newValue) = 0;
    virtual bool BooleanSetting(const QString& keyPath, bool defaultValue) = 0;
    virtual void SaveBooleanSetting(const QString& keyPath, bool newValue) = 0;
    /// Scrambled without a key: hidden from a glance, not from someone who can read the settings file.
    virtual QString EncryptedSetting(const QString& keyPath, const QString& defaultValue) = 0;
    virtual void SaveEncryptedSetting(const QString& keyPath, const QString& newValue) = 0;
    /// Stored with its leading folder as an environment variable, where one fits.
    virtual QString PathSetting(const QString& keyPath, const QString& defaultValue) = 0;
    virtual void SavePathSetting(const QString& keyPath, const QString& newValue) = 0;
    virtual QStringList ArraySetting(const QString& keyPath, const QStringList& defaultValue) = 0;
    virtual void SaveArraySetting(const QString& keyPath, const QStringList& newValue) = 0;
};

class ILogging {
public:
    static constexpr char Id[] = "{D70D0626-BC71-47CC-9B8A-8B67F59C84C5}";
    virtual ~ILogging() = default;

    virtual void LogPluginMessage(const QString& logMessage, qint32 logLevel) = 0;
    /// Kept for the error box that the host shows after the next failed operation.
    virtual void LogUserErrorMessage(const QString& errorMessage) = 0;
};

/// The progress of one upload; it lives only as long as that call.
class IStatusProvider {
public:
    static constexpr char Id[] = "{036A4D43-0337-4D2B-ABF7-E664DBA5CB50}";
    virtual ~IStatusProvider() = default;

    // "Progess" is the contract's spelling.
    virtual qint32 ProgessIncrements() = 0;
    virtual void SetProgessIncrements(qint32 increments) = 0;
    virtual qint32 ProgressPosition() = 0;
    virtual void SetProgressPosition(qint32 position) = 0;
    virtual QString StatusMessage() = 0;
    virtual void IncrementStatus(const QString& statusMessage) = 0;
    virtual void SetStatus(const QString& statusMessage, qint32 progressPosition) = 0;
};

}  // namespace Corvana_Interfaces
