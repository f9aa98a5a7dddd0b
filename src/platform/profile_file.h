#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/profile_text.h"

namespace corvana {

/// An INI file on disk, which other programs may be writing too. Every failure is thrown.
class ProfileFile {
public:
    explicit ProfileFile(QString path = {}) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    /// What the file holds now; it is read again only when it has changed. A missing file is an empty one.
    /// The reference is good until the next call on this object.
    const ProfileText& Text();

    /// Applies the edits to what is on disk, in one atomic replacement, or in none when they change nothing.
    void Write(const ProfileEdits& edits);

private:
    void Read();

    QString path_;
    ProfileText text_;
    std::optional<FileStamp> stamp_;
};

}  // namespace corvana
