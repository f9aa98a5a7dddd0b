#pragma once

#include "tester/host/contract.h"

namespace corvana {

class CorvanaSettings_Class;

/// Answers a plug-in's key paths from the settings tree. It keeps nothing: each request reaches the job, template or
/// upload that is current at that moment, and every error goes to the plug-in.
class PluginSettings_Class final : public ISystemSettings {
public:
    explicit PluginSettings_Class(CorvanaSettings_Class& root) : root_(root) {}

    QString StringSetting(const QString& keyPath, const QString& defaultValue) override;
    void SaveStringSetting(const QString& keyPath, const QString& newValue) override;
    qint32 IntegerSetting(const QString& keyPath, qint32 defaultValue) override;
    void SaveIntegerSetting(const QString& keyPath, qint32 newValue) override;
    double DoubleSetting(const QString& keyPath, double defaultValue) override;
    void SaveDoubleSetting(const QString& keyPath, double newValue) override;
    QDateTime DateSetting(const QString& keyPath, const QDateTime& defaultValue) override;
    void SaveDateSetting(const QString& keyPath, const QDateTime& newValue) override;
    bool BooleanSetting(const QString& keyPath, bool defaultValue) override;
    void SaveBooleanSetting(const QString& keyPath, bool newValue) override;
    QString EncryptedSetting(const QString& keyPath, const QString& defaultValue) override;
    void SaveEncryptedSetting(const QString& keyPath, const QString& newValue) override;
    QString PathSetting(const QString& keyPath, const QString& defaultValue) override;
    void SavePathSetting(const QString& keyPath, const QString& newValue) override;
    QStringList ArraySetting(const QString& keyPath, const QStringList& defaultValue) override;
    void SaveArraySetting(const QString& keyPath, const QStringList& newValue) override;

private:
    enum class Form { Plain, Encrypted, Path };

    QString ReadSettingPath(const QString& keyPath, const QString& defaultText, Form form = Form::Plain);
    void WriteSettingPath(const QString& keyPath, const QString& text, Form form = Form::Plain);

    CorvanaSettings_Class& root_;
};

}  // namespace corvana
