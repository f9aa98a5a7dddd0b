#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How the viewer was left, and the files that it showed last.
class ViewerState : public virtual SettingsObject {
public:
    static constexpr qint32 MostRecentFiles = 8;

    LongSetting ZoomToFit{this, "ZoomToFit", 2};
    LongSetting ModuleState{this, "ModuleState", 0};
    BoolSetting HideSplashScreen{this, "Hide Splash Screen", false};

    /// The newest comes first. An empty list reads back as one empty entry.
    CodedSetting<QStringList> RecentFiles{this, "RecentFiles", "", RecentFilesOptions()};
    LongSetting RecentFilesToShow{this, "RecentFilesToShow", 0, {.onSet = AtMost<MostRecentFiles>}};

    /// Both work on memory alone.
    qint32 RecentFileCount() const;
    void AddRecentFile(const QString& recentFilePath);

private:
    static CodedSetting<QStringList>::Options RecentFilesOptions();
    QStringList HeldRecentFiles() const;
};

}  // namespace corvana
