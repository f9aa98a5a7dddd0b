#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The folder of the working files, and the paths below it. Nothing here touches the file system.
class DataFolder : public virtual SettingsObject {
public:
    /// Missing or empty, it is the folder of the settings file.
    PathSetting ApplicationDataPath{
        this,
        "AppDataPath",
        [this] { return SettingsFolder(); },
        {.afterRead = [this](const QString& stored) { return stored.isEmpty() ? SettingsFolder() : stored; },
         .onGet = [this](const QString&) { return SettledDataFolder(); }}};

    /// These three are below the data folder as it is held, so they are bare names until it has been read or set.
    QString ZTRTemplatePath() const;
    QString ZTRLookupPath() const;
    QString DebugPath() const;

    QString CachePath() const;
    QString CacheOutputFolder() const;
    QString PicturesPath() const;
    QString BackupPath() const;
    QString WorkFlowFolder() const;
    QString RoutFlowFolder() const;
    QString RoutingFolder() const;
    /// Below the error folder of the current route; having none is an error.
    QString RoutingRuleErrorsFolder() const;

    /// Files in the cache folder. An extension may be given with or without its ".".
    QString TempFilePath(qint32 index) const;
    QString OCRPageFile(const QString& extension) const;
    QString OCRZoneFile(const QString& extension) const;
    QString OMRPageFile(const QString& extension) const;
    QString OCRTempFile(const QString& extension) const;
    QString ZoneTempFile() const;
    QString UndoFilePath() const;

private:
    QString SettingsFolder() const;
    QString SettledDataFolder();
};

}  // namespace corvana
