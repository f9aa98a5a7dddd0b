#pragma once

#include <optional>

#include <QSet>
#include <QStringList>

#include "foundation/fast_ini.h"

class QDateTime;

namespace corvana {

/// The typed settings of one INI file; setting_text.h has the stored forms. Errors of the cache reach the caller.
///
/// Each family has a getter, a saver, and a saver that keeps a value only when it differs from the default and removes
/// the key otherwise. A getter gives the default for a missing key, and for a text that is not of its family.
class SettingsStore_Class {
public:
    FastINI_Class& INIFile() { return ini_; }

    const QString& FileName() const { return ini_.FilePath(); }
    /// Starts over with that file. Throws when it exists but cannot be read.
    void SetFileName(const QString& path);

    /// While on, a key that the file lacks is taken from the registry and saved to the file.
    bool UseRegistry() const { return useRegistry_; }
    void SetUseRegistry(bool use) { useRegistry_ = use; }
    bool UseMachineSettings() const { return useMachineSettings_; }
    void SetUseMachineSettings(bool use) { useMachineSettings_ = use; }
    bool UseUserSettings() const { return !useMachineSettings_; }
    void SetUseUserSettings(bool use) { useMachineSettings_ = !use; }

    /// While on, getters give their default and savers do nothing.
    bool DefaultOnlyMode() const { return defaultOnlyMode_; }
    void SetDefaultOnlyMode(bool defaultOnly) { defaultOnlyMode_ = defaultOnly; }

    bool SectionExists(const QString& sectionName) const { return ini_.SectionExists(sectionName); }
    bool SettingExists(const QString& sectionName, const QString& keyName);
    /// The text as it is stored, or nothing; always nothing in default-only mode. The registry is not asked.
    std::optional<QString> FindSetting(QStringView sectionName, QStringView keyName);

    QString StringSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                          bool removeQuotes, bool createNonExisting = false);
    void SaveStringSetting(const QString& sectionName, const QString& keyName, bool appendQuotes,
                           const QString& keyValue);
    void SaveChangedStringSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                                  bool appendQuotes, const QString& keyValue);

    QString MultiLineSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                             bool createNonExisting, const QString& lineBreak);
    void SaveMultiLineSetting(const QString& sectionName, const QString& keyName, const QString& lineBreak,
                              const QString& keyValue);
    void SaveChangedMultiLineSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                                     const QString& lineBreak, const QString& keyValue);

    QStringList ArraySetting(const QString& sectionName, const QString& keyName, const QStringList& defaultValues,
                             bool createNonExisting = false);
    void SaveArraySetting(const QString& sectionName, const QString& keyName, const QStringList& keyValues);
    void SaveChangedArraySetting(const QString& sectionName, const QString& keyName, const QStringList& defaultValues,
                                 const QStringList& keyValues);

    /// The getter expands "%NAME%"; the savers store the path as it is given.
    QString PathSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                        bool createNonExisting = false);
    void SavePathSetting(const QString& sectionName, const QString& keyName, const QString& keyValue);
    void SaveChangedPathSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                                const QString& keyValue);

    QString EncryptedSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                             bool createNonExisting = false);
    void SaveEncryptedSetting(const QString& sectionName, const QString& keyName, const QString& keyValue);
    void SaveChangedEncryptedSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                                     const QString& keyValue);

    /// The getter throws an overflow for a stored number beyond 32 bits.
    qint32 LongSetting(const QString& sectionName, const QString& keyName, qint32 defaultValue,
                       bool createNonExisting = false);
    void SaveLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue);
    void SaveChangedLongSetting(const QString& sectionName, const QString& keyName, qint32 defaultValue,
                                qint32 keyValue);

    double DoubleSetting(const QString& sectionName, const QString& keyName, double defaultValue,
                         bool createNonExisting = false);
    void SaveDoubleSetting(const QString& sectionName, const QString& keyName, double keyValue);
    void SaveChangedDoubleSetting(const QString& sectionName, const QString& keyName, double defaultValue,
                                  double keyValue);

    QDateTime DateSetting(const QString& sectionName, const QString& keyName, const QDateTime& defaultValue,
                          bool createNonExisting = false);
    void SaveDateSetting(const QString& sectionName, const QString& keyName, const QDateTime& keyValue);
    void SaveChangedDateSetting(const QString& sectionName, const QString& keyName, const QDateTime& defaultValue,
                                const QDateTime& keyValue);

    bool BooleanSetting(const QString& sectionName, const QString& keyName, bool defaultValue,
                        bool createNonExisting = false);
    void SaveBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue);
    void SaveChangedBooleanSetting(const QString& sectionName, const QString& keyName, bool defaultValue,
                                   bool keyValue);

    /// Does nothing for a name that is not known.
    void DeleteSection(const QString& sectionName);

    QString GetRegistrySetting(const QString& sectionName, const QString& keyName, const QString& defaultValue) const;

    /// Gives how many different items have been noted by now that this file counts but has no key for.
    qsizetype NoteItemWithoutKeys(const QString& item);

private:
    FastINI_Class ini_;
    QSet<QString> itemsWithoutKeys_;
    bool useRegistry_ = false;
    bool useMachineSettings_ = true;
    bool defaultOnlyMode_ = false;
};

}  // namespace corvana
