#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "platform/profile_entries.h"

namespace corvana {

class ProfileFile;

/// One cached section of an INI file. Its keys are read on first use, and then kept; a file that cannot be read
/// then is an error. Keys ignore case.
class INISection_Class {
public:
    INISection_Class(QString name, std::shared_ptr<ProfileFile> file);

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    const QString& FilePath() const;
    void SetFilePath(const QString& path);

    /// Set by every save and removal, and never reset.
    bool HasChanged() const { return changed_; }

    bool HasSettings() { return !LoadedEntries().Entries().empty(); }
    std::optional<QString> FindSetting(QStringView keyName);
    /// A default that no file could hold is given, but not created.
    QString StringSetting(const QString& settingName, const QString& defaultValue, bool createNonExisting = false);
    /// Makes the key the last of the section. Throws the key-write error for an entry that no file could hold.
    void SaveStringSetting(const QString& keyName, const QString& keyValue);
    void RemoveSetting(QStringView keyName);

    /// The entries cached so far; this does not load the section.
    const ProfileEntries& SettingsCollection() const { return entries_; }

    /// Adds the entries among lines that are separated by NUL. The first occurrence of a key wins.
    bool Load(const QString& sectionName, const QString& sectionString);
    /// The entries as lines separated by NUL, followed by two empty ones.
    QString SectionString() const;
    /// The lines that a section has in the file now, without comments, separated by NUL.
    QString GetSection(const QString& sectionName) const;

private:
    ProfileEntries& LoadedEntries();

    QString name_;
    std::shared_ptr<ProfileFile> file_;
    ProfileEntries entries_;
    bool loaded_ = false;
    bool changed_ = false;
};

}  // namespace corvana
