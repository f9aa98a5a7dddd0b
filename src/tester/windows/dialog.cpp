/*
 * Wraps Qt's file and folder dialogs behind a list of filters, each a description with a mask.
 * OpenFile and SaveFile set up a QFileDialog for their mode and hand it to ChooseFile, which adds
 * the filters and the starting place, runs it and stores the outcome in FilePath and
 * UserCancelled. Filters and a default filter must therefore be set before either call.
 * BrowseForFolder uses neither the filters nor FilePath.
 */
#include "tester/windows/dialog.h"

#include <algorithm>

#include <QFileDialog>

#include "foundation/array_code.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace corvana {
namespace {

/// "*.*" means every file, also one without an extension.
QString Patterns(const QString& mask) {
    // Masks separate patterns with ";" and Qt with spaces: "*.txt;*.*" becomes "*.txt *".
    QStringList patterns = mask.split(';');
    std::ranges::replace(patterns, QString("*.*"), QString("*"));
    return patterns.join(' ');
}

// A single path is returned whole. For a.txt and b.txt in one folder the result is the folder,
// "a.txt" and "b.txt" with NUL between them. The folder is taken from the first path, so all must
// lie in the same one.
QString JoinPaths(const QStringList& paths) {
    if (paths.size() == 1) return paths.first();

    QStringList parts{FileSystem::GetParentFolderName(paths.value(0))};
    for (const QString& path : paths) {
        parts.append(FileSystem::GetFileName(path));
    }
    return parts.join(QChar::Null);
}

}  // namespace

qint32 Dialog_Class::FolderOpenFlags() {
    return DialogFlag::ModernStyle | DialogFlag::KeepLinks | DialogFlag::PathMustExist;
}

void Dialog_Class::SetDefaultFilter(qint32 index) {
    const bool exists = index < FilterCount();
    if (exists) DefaultExtension = '.' + FileSystem::GetExtensionName(FilterAt(index).mask);
    defaultFilter_ = exists ? index : 0;
}

void Dialog_Class::SetDefaultFilterName(const QString& name) {
    SetDefaultFilter(Array_Code::StringArrayIndexOf(FilterList(), name, Qt::CaseInsensitive, 0));
}

QStringList Dialog_Class::FilterList() const {
    QStringList descriptions;
    for (const Filter& filter : filters_) {
        descriptions.append(filter.description);
    }
    return descriptions;
}

bool Dialog_Class::OpenFile(QWidget* owner, qint32 flags) {
    QFileDialog dialog(owner, Title);
    dialog.setOption(QFileDialog::DontResolveSymlinks, flags & DialogFlag::KeepLinks);
    // Multiple selection is tested first and also demands existing files. With neither flag the
    // dialog keeps its default mode, which accepts a name that does not exist yet.
    if (flags & DialogFlag::AllowMultiSelect) {
        dialog.setFileMode(QFileDialog::ExistingFiles);
    } else if (flags & DialogFlag::FileMustExist) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    ChooseFile(dialog);
    return !UserCancelled;
}

bool Dialog_Class::SaveFile(QWidget* owner, bool displayOverwritePrompt) {
    QFileDialog dialog(owner, Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !displayOverwritePrompt);
    // A wildcard cannot serve as a suffix. Qt drops the leading dot that SetDefaultFilter puts in
    // front.
    if (!DefaultExtension.contains('*')) dialog.setDefaultSuffix(DefaultExtension);
    const qint32 filter = ChooseFile(dialog);
    // ChooseFile counts from 0 and this index from 1, so the second filter, 1, is kept as 2. After
    // a cancel the earlier index stays.
    if (!UserCancelled) selectedFilterIndex_ = filter + 1;
    return !UserCancelled;
}

void Dialog_Class::AddFileType(const QString& typeDescription, const QString& filenameMask, bool addMaskToDescription) {
    filters_.append(
        {addMaskToDescription ? typeDescription + " (" + filenameMask + ')' : typeDescription, filenameMask});
}

QString Dialog_Class::FileTypes() {
    AddAllFilesIfNone();
    QString types;
    for (const Filter& filter : filters_) {
        // One filter "Text" with "*.txt" gives Text, NUL, *.txt, NUL, and the return adds the
        // closing NUL.
        types += filter.description + QChar::Null + filter.mask + QChar::Null;
    }
    return types + QChar::Null;
}

QString Dialog_Class::BrowseForFolder(QWidget* owner, const QString& title, const QString& startDir, bool) {
    QString folder = QFileDialog::getExistingDirectory(owner, title, startDir);
    if (folder.isEmpty()) UserCancelled = true;
    return folder;
}

const Dialog_Class::Filter& Dialog_Class::FilterAt(qint32 index) const {
    // Before a successful save the selected index is 0, so its getters ask for -1 and end here.
    if (index < 0 || index >= FilterCount()) throw Errors::SubscriptOutOfRange("Dialog_Class");
    return filters_[index];
}

void Dialog_Class::AddAllFilesIfNone() {
    // The added filter stays in the list, so FilterCount is 1 afterwards and a second call adds
    // nothing.
    if (filters_.isEmpty()) AddFileType("All Files", "*.*", true);
}

qint32 Dialog_Class::ChooseFile(QFileDialog& dialog) {
    AddAllFilesIfNone();
    QStringList nameFilters;
    for (const Filter& filter : filters_) {
        // "Text" with "*.txt;*.log" becomes "Text (*.txt *.log)", the form in which Qt expects a
        // name filter.
        nameFilters.append(filter.description + " (" + Patterns(filter.mask) + ')');
    }
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(defaultFilter_));

    const QString folder = InitialPath.isEmpty() ? FileSystem::GetParentFolderName(FilePath) : InitialPath;
    // The folder is set before the file, which is passed below as a bare name.
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    dialog.selectFile(FileSystem::GetFileName(FilePath));

    UserCancelled = dialog.exec() != QDialog::Accepted;
    // Leaves before FilePath is written, so a cancel keeps the proposed file.
    if (UserCancelled) return -1;
    FilePath = JoinPaths(dialog.selectedFiles());
    // Some choosers answer with the whole filter, others with the description that they show.
    const QString chosen = dialog.selectedNameFilter();
    // indexOf gives -1 for no match, so the larger value is the match: -1 and 2 give 2. If neither
    // list has it, the result is -1.
    return static_cast<qint32>(std::max(nameFilters.indexOf(chosen), FilterList().indexOf(chosen)));
}

}  // namespace corvana
