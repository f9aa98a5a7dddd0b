#pragma once

#include <vector>

#include <QStringList>

#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/name_table.h"

namespace corvana {

/// Where the sections of an INI file lie. Making one takes a single pass, and keeps none of the file in memory.
class ProfileIndex {
public:
    struct Section {
        QString name;
        qint64 header;  ///< The offsets of the header line, of the line below it, and of the next header.
        qint64 lines;
        qint64 end;
    };

    explicit ProfileIndex(const FileReader& file);

    const FileStamp& Stamp() const { return stamp_; }
    CodePage FileCodePage() const { return codePage_; }
    /// The size of the byte-order mark, if there is one.
    qint64 TextStart() const { return textStart_; }

    const std::vector<Section>& Sections() const { return sections_; }
    /// Each name once, as it is first spelled.
    QStringList Names() const { return firstSections_.Names(); }
    /// The first section of that name, or null.
    const Section* Find(QStringView name) const;

private:
    void AddHeaders(QByteArrayView lines, qint64 offset);

    FileStamp stamp_;
    CodePage codePage_ = CodePage::Utf8;
    qint64 textStart_;
    std::vector<Section> sections_;
    NameTable<size_t> firstSections_;
};

}  // namespace corvana
