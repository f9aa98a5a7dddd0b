#pragma once

#include <optional>

#include <QString>

#include "platform/name_table.h"
#include "platform/profile_entries.h"

namespace corvana {

/// What is to become of one section of a file. The names and values must be storable.
class SectionEdit {
public:
    /// Sets the line of one key or, without a value, removes it. A rewrite, earlier or later, overrules this.
    void SetKey(const QString& key, std::optional<QString> value);
    /// Replaces all entries. They are not copied: they must outlive the edit, and count as they are when it is applied.
    void Rewrite(const ProfileEntries& entries);
    /// Deletes the section. Later calls build it anew.
    void Delete();

    bool Rewrites() const { return entries_ != nullptr; }
    bool Deletes() const { return deletes_; }
    /// Whether the section is to be added to a file that lacks it.
    bool Creates() const;

    /// The new lines of a section, given those that stand below its header now.
    QString Applied(QStringView lines) const;

private:
    bool deletes_ = false;
    const ProfileEntries* entries_ = nullptr;
    NameTable<std::optional<QString>> keys_;
};

/// The edits of one file by section name.
using ProfileEdits = NameTable<SectionEdit>;

/// The comments that end a section, which speak of the header below them and so outlast it.
QStringView ClosingComments(QStringView lines);

}  // namespace corvana
