#include "platform/profile_file.h"

namespace corvana {

const ProfileText& ProfileFile::Text() {
    if (stamp_ != FileStamp::Of(path_)) Read();
    return text_;
}

void ProfileFile::Write(const ProfileEdits& edits) {
    if (IsMissingFile(path_)) {
        if (ProfileText().Edited(edits).isEmpty()) return;
        MakeFoldersFor(path_);
    }

    const LockedFile file(path_);
    Read();  // Whatever the stamp says: its clock is too coarse to stake another program's changes on.
    const QByteArray edited = text_.Edited(edits);
    if (edited == text_.Bytes()) return;
    file.Replace(edited, NewFileAccess::OwnerOnly);

    text_ = ProfileText(edited);
    stamp_ = FileStamp::Of(path_);
}

void ProfileFile::Read() {
    // Stamped first, so that a change during the read leads to another read.
    const FileStamp stamp = FileStamp::Of(path_);
    const QByteArray bytes = ReadFileIfExists(path_).value_or(QByteArray());
    if (bytes != text_.Bytes()) text_ = ProfileText(bytes);
    stamp_ = stamp;
}

}  // namespace corvana
