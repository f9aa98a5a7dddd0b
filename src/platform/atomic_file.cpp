#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <tuple>
#include <utility>

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/error.h"

namespace corvana {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto LockPatience = 30s;
constexpr qint64 PieceSize = 64 * 1024;
constexpr char ChangingReason[] = "Another program is changing it";
constexpr int MaxLinkDepth = 40;

bool MeansMissing(int systemError) {
    return systemError == ENOENT || systemError == ENOTDIR;
}

qint32 ErrorNumber(int systemError) {
    switch (systemError) {
        case ENOENT:
            return 53;
        case ENOSPC:
        case EDQUOT:
            return 61;
        case EACCES:
        case EPERM:
        case EROFS:
            return 70;
        default:
            return Errors::FileAccessNumber;
    }
}

/// Something being done to a file, which words the errors on its way.
struct Operation {
    const char* verb;
    const QString& path;

    [[noreturn]] void Fail(const QString& reason, qint32 number = Errors::FileAccessNumber) const {
        throw Errors::FileAccess(verb, path, reason, number);
    }

    [[noreturn]] void Fail(int systemError) const { Fail(qt_error_string(systemError), ErrorNumber(systemError)); }

    template <typename Result>
    Result Check(Result result) const {
        if (result < 0) Fail(errno);
        return result;
    }

    void RequireRegularFile(const struct stat& status) const {
        if (S_ISDIR(status.st_mode)) Fail(EISDIR);
        if (!S_ISREG(status.st_mode)) Fail("Not a regular file");
    }

    fs::path NativePath() const {
        if (path.contains(QChar::Null)) Fail(EINVAL);
        return QFile::encodeName(path).toStdString();
    }

    /// Follows links one by one, because the last may lead to a file that is yet to be made.
    fs::path Target() const {
        fs::path target = NativePath();
        for (int depth = 0; depth < MaxLinkDepth; ++depth) {
            std::error_code notALink;
            const fs::path next = fs::read_symlink(target, notALink);
            if (notALink) return target;
            target = target.parent_path() / next;
        }
        Fail(ELOOP);
    }
};

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

FileStamp StampFrom(const struct stat& status) {
    return {status.st_ino, status.st_size, status.st_ctim.tv_sec * std::nano::den + status.st_ctim.tv_nsec};
}

FileStamp StampOfOpenFile(const Operation& reading, int file) {
    struct stat status {};
    reading.Check(fstat(file, &status));
    reading.RequireRegularFile(status);
    return StampFrom(status);
}

void WriteAll(const Operation& writing, int file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        bytes = bytes.sliced(writing.Check(TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()))));
    }
}

/// Where a file has an access list, the group bits of its mode are that list's mask: alone they admit the wrong users.
void CopyAccessList(const fs::path& from, int file) {
    constexpr char attribute[] = "system.posix_acl_access";
    std::string list(std::max<ssize_t>(getxattr(from.c_str(), attribute, nullptr, 0), 0), '\0');
    if (list.empty()) {
        fremovexattr(file, attribute);  // The folder may have handed one down.
    } else if (getxattr(from.c_str(), attribute, list.data(), list.size()) == std::ssize(list)) {
        fsetxattr(file, attribute, list.data(), list.size(), 0);
    }
}

void CopyAccess(const Operation& writing, const struct stat& from, int file) {
    // Only root may give a file away; anyone else still tries to keep the group that shares it.
    if (fchown(file, from.st_uid, from.st_gid) != 0) std::ignore = fchown(file, -1, from.st_gid);
    CopyAccessList(writing.NativePath(), file);
    // File systems without permissions refuse the call, and there is nothing to keep on them.
    if (fchmod(file, from.st_mode & ALLPERMS) != 0 && errno != EPERM && errno != ENOTSUP) writing.Fail(errno);
}

}  // namespace

QByteArray ReadWholeFile(const QString& path) {
    std::optional<QByteArray> bytes = ReadFileIfExists(path);
    if (!bytes) Operation{"read", path}.Fail(ENOENT);
    return *std::move(bytes);
}

std::optional<QByteArray> ReadFileIfExists(const QString& path) {
    const FileReader file(path);
    if (!file.Exists()) return std::nullopt;
    // The size is only a hint: some file systems make up a file as it is read.
    QByteArray bytes = file.Read(0, file.Stamp().size);
    for (QByteArray more; !(more = file.Read(bytes.size(), bytes.size() + PieceSize)).isEmpty();) {
        bytes += more;
    }
    return bytes;
}

bool IsMissingFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return access(name.constData(), F_OK) != 0 && MeansMissing(errno);
}

FileStamp FileStamp::Of(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? StampFrom(status) : FileStamp();
}

FileReader::FileReader(const QString& path) : path_(path) {
    const Operation reading{"read", path_};
    const fs::path name = reading.NativePath();
    // Without O_NONBLOCK a named pipe would hold up the call for ever.
    file_ = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file_ < 0 && MeansMissing(errno)) return;
    reading.Check(file_);

    auto closeFile = qScopeGuard([&] { close(file_); });
    stamp_ = StampOfOpenFile(reading, file_);
    closeFile.dismiss();
}

FileReader::~FileReader() {
    if (Exists()) close(file_);
}

void FileReader::RequireUnchanged() const {
    const Operation reading{"read", path_};
    if (Exists() && StampOfOpenFile(reading, file_) != stamp_) reading.Fail(ChangingReason);
}

QByteArray FileReader::Read(qint64 begin, qint64 end) const {
    if (!Exists()) return {};
    const Operation reading{"read", path_};
    QByteArray bytes(end - begin, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pread(file_, bytes.data() + size, bytes.size() - size, begin + size));
        if (reading.Check(count) == 0) break;
        size += count;
    }
    bytes.truncate(size);
    return bytes;
}

void FileReader::ReadLines(qint64 begin, qint64 end, const ByteSink& sink) const {
    for (qint64 pieceSize = PieceSize; begin < end;) {
        const qint64 wanted = std::min(pieceSize, end - begin);
        const QByteArray piece = Read(begin, begin + wanted);
        if (piece.size() < wanted) Operation{"read", path_}.Fail(ChangingReason);

        const qsizetype size = begin + wanted == end ? wanted : piece.lastIndexOf('\n') + 1;
        if (size == 0) {
            pieceSize *= 2;
        } else {
            sink(QByteArrayView(piece).first(size));
            begin += size;
        }
    }
}

void ReplaceFile(const QString& path, QByteArrayView bytes, NewFileAccess access, ReadOnlyFile readOnly) {
    LockedFile(path).Replace([&](const ByteSink& sink) { sink(bytes); }, access, readOnly);
}

void MakeFoldersFor(const QString& path) {
    const Operation writing{"write", path};
    std::error_code error;
    fs::create_directories(FolderOf(writing.Target()), error);
    if (error) writing.Fail(error.value());
}

LockedFile::LockedFile(const QString& path) : path_(path) {
    const Operation writing{"write", path_};
    const fs::path target = writing.Target();
    if (!target.has_filename()) writing.Fail("Not a file name");
    name_ = target.filename();
    folder_ = writing.Check(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    auto closeFolder = qScopeGuard([&] { close(folder_); });

    const QDeadlineTimer deadline(LockPatience);
    while (flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) writing.Fail(errno);
        if (deadline.hasExpired()) writing.Fail("Another program keeps its folder locked");
        std::this_thread::sleep_for(1ms);
    }
    closeFolder.dismiss();
}

LockedFile::~LockedFile() {
    flock(folder_, LOCK_UN);  // A child forked meanwhile would otherwise keep the lock.
    close(folder_);
}

void LockedFile::Replace(const std::function<void(const ByteSink&)>& produce, NewFileAccess access,
                         ReadOnlyFile readOnly) const {
    const Operation writing{"write", path_};
    struct stat old {};
    const bool exists = fstatat(folder_, name_.c_str(), &old, 0) == 0;
    if (exists) {
        writing.RequireRegularFile(old);
        // A rename would pass over the write protection of the file itself.
        if (readOnly == ReadOnlyFile::Refuse) writing.Check(faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS));
    } else if (errno != ENOENT) {
        writing.Fail(errno);
    }

    // Under the lock one name serves every writer, so each clears away what a killed one left behind.
    const char* const draft = ".corvana-draft.tmp";
    const auto removeDraft = [&] { unlinkat(folder_, draft, 0); };
    removeDraft();
    const mode_t mode = exists || access == NewFileAccess::OwnerOnly ? 0600 : 0666;
    const int file = writing.Check(openat(folder_, draft, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    const auto closeFile = qScopeGuard([&] { close(file); });
    auto discard = qScopeGuard(removeDraft);

    produce([&](QByteArrayView bytes) { WriteAll(writing, file, bytes); });
    if (exists) CopyAccess(writing, old, file);
    writing.Check(fsync(file));
    writing.Check(renameat(folder_, draft, folder_, name_.c_str()));
    discard.dismiss();
    // The new file is in place, so the write has not failed even where a folder cannot be synchronised.
    fsync(folder_);
}

}  // namespace corvana
