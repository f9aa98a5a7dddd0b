#pragma once

#include <optional>
#include <utility>

#include <QStringList>

#include "platform/profile_edits.h"
#include "platform/profile_index.h"

namespace corvana {

/// An INI file on disk, which other programs may be writing too. Every call sees the file as it is now. A missing
/// file is an empty one; every other failure is thrown.
///
/// Where a header is repeated, the first section of that name is the one that is read and written. The others stay
/// as they are until the name is deleted.
class ProfileFile {
public:
    explicit ProfileFile(QString path = {}) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    QStringList SectionNames();
    /// All that stands between the section's header and the next; empty when there is no such section.
    QString SectionLines(QStringView name);
    /// The same line by line, without blank lines and comments.
    QStringList SectionContent(QStringView name);

    /// Applies the edits in one atomic replacement, or in none when they change nothing. What they do not touch stays
    /// byte for byte, unless the file has to become UTF-8.
    void Write(const ProfileEdits& edits);

private:
    const ProfileIndex& IndexOf(const FileReader& file);

    QString path_;
    std::optional<ProfileIndex> index_;
};

}  // namespace corvana
