#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/code_page.h"
#include "platform/profile_edits.h"

namespace corvana {

/// The bytes of an INI file with an index of its headers; a section is decoded only when it is asked for.
///
/// Where a header is repeated, the first section of that name is the one that is read and written. The others stay
/// as they are until the name is deleted.
class ProfileText {
public:
    explicit ProfileText(QByteArray bytes = {});

    const QByteArray& Bytes() const { return bytes_; }
    QStringList SectionNames() const { return firstSections_.Names(); }
    /// All that stands between the section's header and the next; empty when there is no such section.
    QString SectionLines(QStringView name) const;
    /// The same line by line, without blank lines and comments.
    QStringList SectionContent(QStringView name) const;

    /// The file after the edits. What they do not touch stays byte for byte, unless the file has to become UTF-8.
    QByteArray Edited(const ProfileEdits& edits) const;

private:
    struct Section {
        QString name;
        qsizetype header;
        qsizetype lines;
        qsizetype end;
    };

    void IndexHeaders();
    QByteArrayView Range(qsizetype begin, qsizetype end) const;
    QString Lines(const Section& section) const;
    /// Gives nothing when the file's code page cannot hold a new text.
    std::optional<QByteArray> EditedInOwnCodePage(const ProfileEdits& edits) const;

    QByteArray bytes_;
    CodePage codePage_;
    std::vector<Section> sections_;
    NameTable<size_t> firstSections_;
};

}  // namespace corvana
