#pragma once

// Whole files in and out. Every failure is an Error whose description names the file and the reason.

#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

namespace corvana {

QByteArray ReadWholeFile(const QString& path);

/// Gives nothing when there is no such file. One that exists and cannot be read is an error.
std::optional<QByteArray> ReadFileIfExists(const QString& path);

/// Whether there is certainly no such file. One in a folder that may not be entered is not known to be missing.
bool IsMissingFile(const QString& path);

/// Tells cheaply whether a file has changed since it was last looked at. All zero for one that cannot be reached.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changedNanoseconds = 0;

    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};

using ByteSink = std::function<void(QByteArrayView)>;

/// One version of a file, open for reading: replacing the file does not affect it. A missing file reads as empty.
class FileReader {
public:
    explicit FileReader(const QString& path);
    ~FileReader();
    Q_DISABLE_COPY_MOVE(FileReader)

    bool Exists() const { return file_ >= 0; }
    /// As it was at the opening.
    const FileStamp& Stamp() const { return stamp_; }
    /// Throws if someone has changed the file since.
    void RequireUnchanged() const;

    /// The bytes of a range, as far as the file reaches.
    QByteArray Read(qint64 begin, qint64 end) const;
    /// Hands over a range in pieces of whole lines. Fresh memory for a large file would cost more than reading it.
    void ReadLines(qint64 begin, qint64 end, const ByteSink& sink) const;

private:
    QString path_;
    int file_;
    FileStamp stamp_;
};

/// Who may use a file that did not exist before. An existing one keeps its permissions.
enum class NewFileAccess { Usual, OwnerOnly };

enum class ReadOnlyFile { Refuse, Replace };

/// Replaces a file atomically and durably: whatever happens, the old bytes or the new ones are there, whole.
/// A symbolic link is followed. The folder must exist.
void ReplaceFile(const QString& path, QByteArrayView bytes, NewFileAccess access = NewFileAccess::Usual,
                 ReadOnlyFile readOnly = ReadOnlyFile::Refuse);

/// Makes the folders on the way to a file.
void MakeFoldersFor(const QString& path);

/// The sole right to replace a file, for a writer that starts from what the file holds.
///
/// The kernel holds the lock, so it ends with its process. It is taken on the folder, since the file itself is
/// swapped; a thread that holds one must therefore not ask for another in the same folder.
class LockedFile {
public:
    explicit LockedFile(const QString& path);
    ~LockedFile();
    Q_DISABLE_COPY_MOVE(LockedFile)

    /// As ReplaceFile, with the bytes that `produce` hands to its sink. If that throws, the old file stays.
    void Replace(const std::function<void(const ByteSink&)>& produce, NewFileAccess access,
                 ReadOnlyFile readOnly = ReadOnlyFile::Refuse) const;

private:
    QString path_;
    std::string name_;  ///< Within the folder to which the symbolic links lead.
    int folder_;
};

}  // namespace corvana
