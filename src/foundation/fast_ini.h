#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QScopedValueRollback>
#include <QStringList>

#include "foundation/ini_errors.h"
#include "foundation/ini_section.h"
#include "platform/profile_edits.h"

namespace corvana {

/// One INI file in memory. Section names and keys ignore case.
///
/// A save changes the cache and then, outside bulk mode, that key in the file. A write that fails throws one of the
/// errors of ini_errors.h and leaves the file whole. A name or value that would read back as something else (a line
/// break, "=" in a key, "]" in a section name) is refused in the same way, before anything changes.
class FastINI_Class {
public:
    class Batch;
    class BulkMode;

    FastINI_Class();
    Q_DISABLE_COPY_MOVE(FastINI_Class)

    const QString& FilePath() const;
    /// Throws away all that is cached and loads the section names. If the file exists but cannot be read, this throws,
    /// and so does every look-up until it has been loaded: such a file never passes for an empty one.
    void SetFilePath(const QString& path);
    /// Adds the file's sections to the cache. Reports a failure and gives false.
    bool Load();

    /// While on, saves change the cache only, until SaveSection.
    bool BulkSave() const { return bulkSave_; }
    void SetBulkSave(bool bulkSave) { bulkSave_ = bulkSave; }

    bool InBatch() const { return !openBatches_.empty(); }
    /// How many batches have been rolled back. While this stays the same, nothing saved in a batch has been undone.
    qint64 RollBacks() const { return rollBacks_; }

    /// Why the last write failed or was refused, with the name of the file. It is logged too.
    const QString& LastFailure() const { return lastFailure_; }

    QStringList SectionNames();
    /// Whether SectionNames has the name.
    bool ListsSection(const QString& sectionName);
    bool SectionExists(const QString& sectionName) const { return sections_.Find(sectionName) != nullptr; }
    bool Contains(const QString& sectionName) const { return SectionExists(sectionName); }
    /// The cached section, loaded or not, or null. It lives until it is deleted, the path is set, or the batch that
    /// added it is rolled back.
    INISection_Class* INISection(QStringView sectionName);

    /// Straight from the file, past the cache: the lines of a section separated by NUL, and its entries.
    QString GetSection(const QString& sectionName);
    ProfileEntries Section(const QString& sectionName);

    /// The stored text, if there is one. Creates nothing.
    std::optional<QString> FindSetting(QStringView sectionName, QStringView keyName);
    bool SettingExists(const QString& sectionName, const QString& keyName);

    /// A key that a getter creates is in the cache only, until its section is saved.
    QString GetSetting(const QString& sectionName, const QString& keyName, const QString& defaultValue,
                       bool createNonExisting = false);
    qint32 GetLongSetting(const QString& sectionName, const QString& keyName, qint32 defaultValue,
                          bool createNonExisting = false);
    bool GetBooleanSetting(const QString& sectionName, const QString& keyName, bool defaultValue,
                           bool createNonExisting = false);

    void SaveSetting(const QString& sectionName, const QString& keyName, const QString& keyValue);
    void SaveLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue);
    void SaveBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue);

    /// These save a value that differs from the default, and remove the key otherwise.
    void SaveChangedSetting(const QString& sectionName, const QString& keyName, const QString& keyValue,
                            const QString& defaultValue);
    void SaveChangedLongSetting(const QString& sectionName, const QString& keyName, qint32 keyValue, qint32 keyDefault);
    void SaveChangedBooleanSetting(const QString& sectionName, const QString& keyName, bool keyValue, bool keyDefault);

    /// Removes the key from the cache only, until its section is saved.
    void RemoveSetting(const QString& sectionName, const QString& keyName);

    /// Replaces the section's entries in the file by the cached ones, if these have ever changed.
    void SaveSection(const QString& sectionName);
    /// Deletes the section from the file, also in bulk mode, and then from the cache.
    void DeleteSection(const QString& sectionName);

    /// No setting has this text: where it is stored, the key counts as missing.
    static constexpr QStringView MissingKeyText = u"!_KEY_1_not_THeRe_7)";

private:
    INISection_Class* FindSection(QStringView sectionName);
    INISection_Class* AddSection(const QString& sectionName);
    INISection_Class* FindOrAddSection(const QString& sectionName);
    /// Saves a value or, without one, removes the key.
    void SaveKey(const QString& sectionName, const QString& keyName, const std::optional<QString>& keyValue);

    /// Writes what is pending, unless a batch is open.
    bool Flush();
    /// Comes before every change to a section, so that the open batches can undo it.
    void RememberForRollBack(QStringView sectionName);
    void NoteFailure(const QString& reason);

    std::shared_ptr<ProfileFile> file_;
    NameTable<INISection_Class> sections_;
    std::optional<Error> loadFailure_;
    bool bulkSave_ = false;
    ProfileEdits pending_;
    std::vector<Batch*> openBatches_;
    qint64 rollBacks_ = 0;
    QString lastFailure_;
};

/// Gathers every write to the file into one atomic replacement, which the Commit of the outermost batch makes.
/// A batch that ends without Commit, or whose Commit fails, is rolled back: the cache is as it was at its start, so
/// that no later save carries a piece of it into the file. For that it copies each section that it changes.
///
/// A saved section is written as it stands at the commit, so saving it many times costs no more than saving it once.
class FastINI_Class::Batch {
public:
    [[nodiscard]] explicit Batch(FastINI_Class& ini);
    ~Batch();
    Q_DISABLE_COPY_MOVE(Batch)

    /// Ends the batch. Throws the section-write error when the file cannot be replaced.
    void Commit();
    /// The same for a batch that stands for key writes, each of which would have reached the file at once: the error
    /// is theirs, the key-write error.
    void CommitKeys();

private:
    friend FastINI_Class;

    struct SectionState {
        std::optional<INISection_Class> cached;
        std::optional<SectionEdit> pending;
    };

    /// False when the file could not be replaced; the batch is then rolled back.
    bool Ended();
    void RollBack();

    FastINI_Class& ini_;
    NameTable<SectionState> before_;
};

/// Sets bulk mode for a scope, and then restores what it was.
class FastINI_Class::BulkMode {
public:
    [[nodiscard]] explicit BulkMode(FastINI_Class& ini, bool bulkSave = true) : rollback_(ini.bulkSave_, bulkSave) {}

private:
    QScopedValueRollback<bool> rollback_;
};

}  // namespace corvana
