/*
 * Holds a whole INI file in memory and builds an edited copy of it. The constructor detects the
 * code page and records the byte offsets of each section; these hold because the bytes do not
 * change afterwards. Edited first tries the file's own code page and, if that fails, converts the
 * bytes to UTF-8 and applies the same edits to them.
 */
#include "platform/profile_text.h"

#include <string_view>
#include <utility>

namespace corvana {
namespace {

qsizetype ByteOrderMarkSize(QByteArrayView file) {
    return file.startsWith(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;
}

QByteArray ConvertedToUtf8(QByteArrayView file) {
    const qsizetype mark = ByteOrderMarkSize(file);
    // The mark is copied as bytes, since decoding it as Windows-1252 would turn it into three
    // visible characters.
    return file.first(mark).toByteArray() + Decode(file.sliced(mark), CodePage::Windows1252).toUtf8();
}

/// Puts a file together from old bytes and new lines.
class FileBuilder {
public:
    FileBuilder(CodePage codePage, qsizetype sizeHint) : codePage_(codePage) { bytes_.reserve(sizeHint); }

    void Keep(QByteArrayView bytes) { bytes_ += bytes; }

    void AddLines(QStringView lines) {
        if (lines.isEmpty()) return;
        // New lines must not join an unfinished last line, but an empty file, or one with just a
        // mark, gets no blank line at its top.
        if (bytes_.size() > ByteOrderMarkSize(bytes_) && !bytes_.endsWith('\n')) bytes_ += ProfileLineEnd.toLatin1();
        if (const auto encoded = codePage_ == CodePage::Utf8 ? lines.toUtf8() : EncodeWindows1252(lines)) {
            bytes_ += *encoded;
        } else {
            // One text that does not fit spoils the whole result, even if later ones fit.
            complete_ = false;
        }
    }

    std::optional<QByteArray> Result() const { return complete_ ? std::optional(bytes_) : std::nullopt; }

private:
    CodePage codePage_;
    QByteArray bytes_;
    bool complete_ = true;
};

}  // namespace

ProfileText::ProfileText(QByteArray bytes) : bytes_(std::move(bytes)), codePage_(DetectCodePage(bytes_)) {
    IndexHeaders();
}

// A header is a line that begins, after any blanks, with "[" and has a "]". Leaping from bracket to bracket is much
// faster than walking the lines, and this runs over the whole file at every start.
void ProfileText::IndexHeaders() {
    const std::string_view file(bytes_.constData(), bytes_.size());
    const size_t start = ByteOrderMarkSize(bytes_);
    for (size_t next = start, open; (open = file.find('[', next)) != file.npos;) {
        const size_t lineFeed = file.find('\n', open);
        // The search goes on below this line, so further brackets in it are passed over.
        next = lineFeed == file.npos ? file.size() : lineFeed + 1;

        // In "a=1\n  [B]" the bracket is at 6 and the last character before the blanks at 3, so
        // the header begins at 4, after a line feed. In "a=[x]" the result is 2, after "=", and
        // the line is no header. If nothing comes before, npos + 1 wraps to 0.
        const size_t header = file.substr(0, open).find_last_not_of(" \t") + 1;
        const size_t close = file.substr(0, next).find(']', open);
        if ((header != start && file[header - 1] != '\n') || close == file.npos) continue;

        if (!sections_.empty()) sections_.back().end = qsizetype(header);
        const QString name = Decode(Range(open + 1, close), codePage_);
        // The size is the index of the section about to be added, so this has to come before
        // push_back.
        firstSections_.Add(name, sections_.size());
        // The end is provisional: the next header moves it, and the last section keeps the end of
        // the file.
        sections_.push_back({name, qsizetype(header), qsizetype(next), bytes_.size()});
    }
}

QByteArrayView ProfileText::Range(qsizetype begin, qsizetype end) const {
    return QByteArrayView(bytes_).sliced(begin, end - begin);
}

QString ProfileText::Lines(const Section& section) const {
    return Decode(Range(section.lines, section.end), codePage_);
}

QString ProfileText::SectionLines(QStringView name) const {
    const size_t* index = firstSections_.Find(name);
    return index ? Lines(sections_[*index]) : QString();
}

QStringList ProfileText::SectionContent(QStringView name) const {
    const QString lines = SectionLines(name);
    QStringList content;
    for (QStringView rest = lines; !rest.isEmpty();) {
        if (const ProfileLine line = ProfileLine::TakeFrom(rest); !line.IsNote()) content << line.Content().toString();
    }
    return content;
}

QByteArray ProfileText::Edited(const ProfileEdits& edits) const {
    const std::optional<QByteArray> edited = EditedInOwnCodePage(edits);
    // Windows-1252 bytes that happen to be valid UTF-8 would be read back as other characters.
    if (edited && (codePage_ == CodePage::Utf8 || DetectCodePage(*edited) == codePage_)) return *edited;
    // This goes no deeper than one more call, because UTF-8 can take the new lines and its result
    // is returned at once.
    return ProfileText(ConvertedToUtf8(bytes_)).Edited(edits);
}

std::optional<QByteArray> ProfileText::EditedInOwnCodePage(const ProfileEdits& edits) const {
    constexpr qsizetype roomToGrow = 4096;
    FileBuilder file(codePage_, bytes_.size() + roomToGrow);
    // What precedes the first header, including any byte-order mark, belongs to no section and is
    // kept.
    file.Keep(Range(0, sections_.empty() ? bytes_.size() : sections_.front().header));

    for (const Section& section : sections_) {
        const SectionEdit* edit = edits.Find(section.name);
        if (edit && edit->Deletes()) {
            file.AddLines(ClosingComments(Lines(section)));
        } else if (edit && &section == &sections_[*firstSections_.Find(section.name)]) {
            // The old header line stays as it is spelled, even if the edit's name differs in case.
            file.Keep(Range(section.header, section.lines));
            file.AddLines(edit->Applied(Lines(section)));
        } else {
            file.Keep(Range(section.header, section.end));
        }
    }

    for (const auto& [name, edit] : edits) {
        // Names already handled above are skipped, except those deleted and built anew, which go
        // to the end.
        if (!edit.Creates() || (firstSections_.Find(name) && !edit.Deletes())) continue;
        file.AddLines(QString('[' + name + ']').append(ProfileLineEnd));
        file.AddLines(edit.Applied({}));
    }
    return file.Result();
}

}  // namespace corvana
