#include "platform/profile_index.h"

#include <string_view>

namespace corvana {

ProfileIndex::ProfileIndex(const FileReader& file)
    : stamp_(file.Stamp()),
      textStart_(file.Read(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark ? Utf8ByteOrderMark.size() : 0) {
    qint64 offset = textStart_;
    file.ReadLines(offset, stamp_.size, [&](QByteArrayView lines) {
        if (codePage_ == CodePage::Utf8) codePage_ = DetectCodePage(lines);
        AddHeaders(lines, offset);
        offset += lines.size();
    });

    firstSections_.Reserve(std::ssize(sections_));
    for (size_t index = 0; index < sections_.size(); ++index) {
        QString& name = sections_[index].name;
        name = Decode(name.toLatin1(), codePage_);
        firstSections_.Add(name, index);
    }
}

const ProfileIndex::Section* ProfileIndex::Find(QStringView name) const {
    const size_t* index = firstSections_.Find(name);
    return index ? &sections_[*index] : nullptr;
}

// A header is a line that begins, after any blanks, with "[" and has a "]". Leaping from bracket to bracket is much
// faster than walking the lines, and this runs over the whole file at every start.
void ProfileIndex::AddHeaders(QByteArrayView lines, qint64 offset) {
    const std::string_view text(lines.data(), lines.size());
    for (size_t next = 0, open; (open = text.find('[', next)) != text.npos;) {
        const size_t lineFeed = text.find('\n', open);
        next = lineFeed == text.npos ? text.size() : lineFeed + 1;

        const size_t header = text.substr(0, open).find_last_not_of(" \t") + 1;
        const size_t close = text.substr(0, next).find(']', open);
        if ((header > 0 && text[header - 1] != '\n') || close == text.npos) continue;

        if (!sections_.empty()) sections_.back().end = offset + qint64(header);
        // The name is held byte for byte until the end of the file has settled the code page.
        const QString name = QString::fromLatin1(lines.sliced(open + 1, close - open - 1));
        sections_.push_back({name, offset + qint64(header), offset + qint64(next), stamp_.size});
    }
}

}  // namespace corvana
