#pragma once

#include <QList>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace corvana {

namespace DialogFlag {
inline constexpr qint32 AllowMultiSelect = 0x200;
inline constexpr qint32 PathMustExist = 0x800;
inline constexpr qint32 FileMustExist = 0x1000;
inline constexpr qint32 KeepLinks = 0x100000;    ///< A link is given as itself, not as its target.
inline constexpr qint32 ModernStyle = 0x280000;  ///< The only style there is here.

inline constexpr qint32 OpenExistingFile = ModernStyle | KeepLinks | FileMustExist;
}  // namespace DialogFlag

/// The modal choosers for a file or a folder. An object serves one use.
class Dialog_Class {
public:
    QString Title = "Open File";
    /// The proposed file, and afterwards the chosen one. Several come as their folder and names, separated by NUL.
    QString FilePath;
    QString InitialPath;  ///< When empty, the dialog opens in the folder of FilePath.
    QString FileTitle;
    QString DefaultExtension;
    bool UserCancelled = false;

    /// The filter of the last successful SaveFile, counted from 1. Before that, its description and mask throw.
    qint32 SelectedFilterIndex() const { return selectedFilterIndex_; }
    QString SelectedFilter() const { return FilterAt(selectedFilterIndex_ - 1).description; }
    QString SelectedFilterMask() const { return FilterAt(selectedFilterIndex_ - 1).mask; }
    static qint32 FolderOpenFlags();

    /// Counted from 0. Setting it also sets DefaultExtension; a filter that does not exist gives 0.
    qint32 DefaultFilter() const { return defaultFilter_; }
    void SetDefaultFilter(qint32 index);
    QString DefaultFilterName() const { return FilterAt(defaultFilter_).description; }
    void SetDefaultFilterName(const QString& name);

    QStringList FilterList() const;
    qint32 FilterCount() const { return static_cast<qint32>(filters_.size()); }

    bool OpenFiles(QWidget* owner, qint32 flags) { return OpenFile(owner, flags | DialogFlag::AllowMultiSelect); }
    bool OpenFile(QWidget* owner, qint32 flags);
    bool SaveFile(QWidget* owner, bool displayOverwritePrompt);

    /// A mask may hold several patterns, separated by ";".
    void AddFileType(const QString& typeDescription, const QString& filenameMask, bool addMaskToDescription);
    /// Each description and mask followed by NUL, and one more NUL. Without any filter, it first adds "All Files".
    QString FileTypes();

    /// The empty text when it is cancelled. The chooser always shows the content of the start folder.
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& startDir, bool autoExpand);

private:
    struct Filter {
        QString description;
        QString mask;
    };

    const Filter& FilterAt(qint32 index) const;
    void AddAllFilesIfNone();
    /// Gives the index of the filter that was in use, or -1 when it was cancelled.
    qint32 ChooseFile(QFileDialog& dialog);

    QList<Filter> filters_;
    qint32 defaultFilter_ = 0;
    qint32 selectedFilterIndex_ = 0;
};

}  // namespace corvana
