/*
 * Reads the sections of an INI file by byte offset, and rewrites the file as a stream of old bytes
 * and new lines. Reading goes through an index that is reused while the file's stamp stays the
 * same. Writing takes the lock, indexes the file afresh, turns the edits into replaced ranges and
 * copies what lies between them.
 */
#include "platform/profile_file.h"

#include <algorithm>
#include <vector>

#include "platform/profile_syntax.h"

namespace corvana {
namespace {

QString ReadSection(const FileReader& file, const ProfileIndex& index, const ProfileIndex::Section& section) {
    return Decode(file.Read(section.lines, section.end), index.FileCodePage());
}

/// The next version of a file: the old one with some ranges of lines replaced.
class Revision {
public:
    Revision(const FileReader& file, const ProfileEdits& edits) : file_(file), index_(file) {
        // Walking the sections in file order, with additions at the end afterwards, keeps the
        // splices sorted, as WriteText needs.
        for (const ProfileIndex::Section& section : index_.Sections()) {
            if (const SectionEdit* edit = edits.Find(section.name)) Edit(section, *edit);
        }
        for (const auto& [name, edit] : edits) {
            // A section that is deleted and then built anew loses its old place and comes last.
            if (edit.Creates() && (edit.Deletes() || !index_.Find(name))) Append(name, edit);
        }
    }

    bool ChangesAnything() const { return !splices_.empty(); }

    void WriteTo(const ByteSink& sink) const {
        sink(file_.Read(0, index_.TextStart()));
        WriteText(StaysWindows1252() ? CodePage::Windows1252 : CodePage::Utf8, sink);
        file_.RequireUnchanged();
    }

private:
    struct Splice {
        qint64 begin;
        qint64 end;
        QString lines;
    };

    void Edit(const ProfileIndex::Section& section, const SectionEdit& edit) {
        const QString old = ReadSection(file_, index_, section);
        if (edit.Deletes()) {
            // This runs for each section of the name, so repeats go as well.
            splices_.push_back({section.header, section.end, ClosingComments(old).toString()});
        } else if (&section == index_.Find(section.name)) {
            // Equal lines make no splice, so an edit without effect leaves the file unwritten.
            if (const QString lines = edit.Applied(old); lines != old) {
                splices_.push_back({section.lines, section.end, lines});
            }
        }
    }

    void Append(const QString& name, const SectionEdit& edit) {
        const qint64 end = file_.Stamp().size;
        // The range is empty and lies at the end of the file: nothing is replaced, and several new
        // sections follow one another in the order they were added.
        splices_.push_back({end, end, QString('[' + name + ']').append(ProfileLineEnd).append(edit.Applied({}))});
    }

    bool StaysWindows1252() const {
        const auto fits = [](const Splice& splice) { return EncodeWindows1252(splice.lines).has_value(); };
        if (index_.FileCodePage() != CodePage::Windows1252 || !std::ranges::all_of(splices_, fits)) return false;

        // Bytes that all happen to be valid UTF-8 would be read back as other characters.
        bool recognisable = false;
        // A trial run without output: one piece that is not valid UTF-8 is enough to have the file
        // recognised again. If an edit removes the last such character, the answer is false and
        // the file is written as UTF-8.
        WriteText(CodePage::Windows1252,
                  [&](QByteArrayView lines) { recognisable |= DetectCodePage(lines) == CodePage::Windows1252; });
        return recognisable;
    }

    void WriteText(CodePage codePage, const ByteSink& sink) const {
        bool lineIsOpen = false;
        const auto write = [&](QByteArrayView bytes) {
            sink(bytes);
            lineIsOpen = !bytes.endsWith('\n');
        };
        // Bytes pass through unchanged unless a Windows-1252 file is becoming UTF-8.
        const auto keep = [&](QByteArrayView lines) {
            codePage == index_.FileCodePage() ? write(lines) : write(Decode(lines, index_.FileCodePage()).toUtf8());
        };

        qint64 offset = index_.TextStart();
        for (const Splice& splice : splices_) {
            file_.ReadLines(offset, splice.begin, keep);
            offset = splice.end;
            if (splice.lines.isEmpty()) continue;
            // If the old file ends in "x=1" without a line feed, a new "[B]" would otherwise join
            // that line.
            if (lineIsOpen) write(ProfileLineEnd.toLatin1());
            // The value is there because StaysWindows1252 has tried every splice before this code
            // page is used.
            write(codePage == CodePage::Utf8 ? splice.lines.toUtf8() : EncodeWindows1252(splice.lines).value());
        }
        file_.ReadLines(offset, file_.Stamp().size, keep);
    }

    const FileReader& file_;
    // Made afresh: a stamp's clock is too coarse to stake another program's changes on.
    const ProfileIndex index_;
    std::vector<Splice> splices_;  ///< In the order of the file.
};

}  // namespace

QStringList ProfileFile::SectionNames() {
    return IndexOf(FileReader(path_)).Names();
}

QString ProfileFile::SectionLines(QStringView name) {
    // One reader serves both the index and the bytes, so the offsets fit what is read.
    const FileReader file(path_);
    const ProfileIndex& index = IndexOf(file);
    const ProfileIndex::Section* section = index.Find(name);
    return section ? ReadSection(file, index, *section) : QString();
}

QStringList ProfileFile::SectionContent(QStringView name) {
    const QString lines = SectionLines(name);
    QStringList content;
    for (QStringView rest = lines; !rest.isEmpty();) {
        if (const ProfileLine line = ProfileLine::TakeFrom(rest); !line.IsNote()) content << line.Content().toString();
    }
    return content;
}

void ProfileFile::Write(const ProfileEdits& edits) {
    if (IsMissingFile(path_)) {
        if (std::none_of(edits.begin(), edits.end(), [](const auto& edit) { return edit.value.Creates(); })) return;
        MakeFoldersFor(path_);
    }

    // The index describes the file before the write and must not be matched to the new one by its
    // stamp.
    index_.reset();
    const LockedFile target(path_);
    const FileReader file(path_);
    const Revision revision(file, edits);
    if (!revision.ChangesAnything()) return;
    // The old file is still being read while the new one is written, so the reader has to outlive
    // this call.
    target.Replace([&](const ByteSink& sink) { revision.WriteTo(sink); }, NewFileAccess::OwnerOnly);
}

const ProfileIndex& ProfileFile::IndexOf(const FileReader& file) {
    if (!index_ || index_->Stamp() != file.Stamp()) index_.emplace(file);
    return *index_;
}

}  // namespace corvana
