/*
 * Keeps the list of recent files, which is stored as one text with semicolons between the paths.
 * Counting and adding both go through `HeldRecentFiles()`, which makes a blank list truly empty.
 */
#include "settings/user/viewer_state.h"

#include <algorithm>

#include "foundation/array_code.h"

namespace corvana {

CodedSetting<QStringList>::Options ViewerState::RecentFilesOptions() {
    return {.codec = {.encode = [](const QStringList& files) { return files.join(';'); },
                      .decode = [](const QString& text) { return Array_Code::RemoveDuplicates(text.split(';')); }}};
}

// Splitting an empty text gives one empty entry. Without this step the count would be 1 for no
// files, and the blank would be kept behind the first path added.
QStringList ViewerState::HeldRecentFiles() const {
    return RecentFiles.Held() == QStringList{""} ? QStringList() : RecentFiles.Held();
}

// Capped because decoding does not shorten a stored list that has more than eight entries.
qint32 ViewerState::RecentFileCount() const {
    return std::min(Array_Code::StringArrayCount(HeldRecentFiles()), MostRecentFiles);
}

void ViewerState::AddRecentFile(const QString& recentFilePath) {
    const QString path = TextOps::Trim(recentFilePath);
    if (path.isEmpty()) return;
    // Taking the path out first moves a known file to the front instead of listing it twice. At
    // most seven others are kept, which makes eight with the new one.
    const QStringList others = Array_Code::DeleteValueFromArray(HeldRecentFiles(), path);
    RecentFiles.SetInMemory(QStringList{path} + others.mid(0, MostRecentFiles - 1));
}

}  // namespace corvana
