/*
 * Builds the paths of the working folders and files from the data folder. Most go through
 * ApplicationDataPath(), whose getter calls SettledDataFolder and fills an empty folder from the
 * location of the settings file. The cache files in turn hang below CachePath(), so changing that
 * one moves them all.
 */
#include "settings/user/data_folder.h"

#include "foundation/common_functions.h"
#include "foundation/settings_store.h"
#include "platform/file_system.h"
#include "settings/model/settings_context.h"

namespace corvana {

using Common_Functions::ChangeExtension;
using FileSystem::BuildPath;

QString DataFolder::SettingsFolder() const {
    return FileSystem::GetParentFolderName(Store().FileName());
}

QString DataFolder::SettledDataFolder() {
    // Without a store there is no file to take the folder from, so the result stays empty and a
    // later call tries again. Once filled, the held value is reused.
    if (ApplicationDataPath.Held().isEmpty() && SettingsStore()) ApplicationDataPath.SetInMemory(SettingsFolder());
    return ApplicationDataPath.Held();
}

// Held() bypasses the getter that settles the folder. After a call such as CachePath() has settled
// it, this path is complete too.
QString DataFolder::ZTRTemplatePath() const {
    return BuildPath(ApplicationDataPath.Held(), "Templates");
}

QString DataFolder::ZTRLookupPath() const {
    return BuildPath(ApplicationDataPath.Held(), "Lookups");
}

QString DataFolder::DebugPath() const {
    return BuildPath(ApplicationDataPath.Held(), "Debug");
}

QString DataFolder::CachePath() const {
    return BuildPath(ApplicationDataPath(), "Cache");
}

QString DataFolder::CacheOutputFolder() const {
    return BuildPath(CachePath(), "Output");
}

QString DataFolder::PicturesPath() const {
    return BuildPath(ApplicationDataPath(), "Pictures");
}

QString DataFolder::BackupPath() const {
    return BuildPath(ApplicationDataPath(), "Backups");
}

QString DataFolder::WorkFlowFolder() const {
    return BuildPath(ApplicationDataPath(), "WorkFlow");
}

QString DataFolder::RoutFlowFolder() const {
    return BuildPath(ApplicationDataPath(), "RoutFlow");
}

QString DataFolder::RoutingFolder() const {
    return BuildPath(ApplicationDataPath(), "Routing");
}

QString DataFolder::RoutingRuleErrorsFolder() const {
    // The base comes from the current settings context, not from this object's data folder.
    return BuildPath(SettingsContext::Current().CurrentRouteErrorPath(), "Rule_Errors");
}

QString DataFolder::TempFilePath(qint32 index) const {
    // Index 0 gives "Corvanatmp.tif" and index 3 gives "~Corvanatmp3.tif"; only the numbered names
    // start with "~".
    return BuildPath(CachePath(), index == 0 ? "Corvanatmp.tif" : QString("~Corvanatmp%1.tif").arg(index));
}

QString DataFolder::OCRPageFile(const QString& extension) const {
    return BuildPath(CachePath(), ChangeExtension("~ocrpage", extension));
}

QString DataFolder::OCRZoneFile(const QString& extension) const {
    return BuildPath(CachePath(), ChangeExtension("~ocrzone", extension));
}

QString DataFolder::OMRPageFile(const QString& extension) const {
    return BuildPath(CachePath(), ChangeExtension("~omrpage", extension));
}

QString DataFolder::OCRTempFile(const QString& extension) const {
    return BuildPath(CachePath(), ChangeExtension("~ocrtemp", extension));
}

QString DataFolder::ZoneTempFile() const {
    // The same file as OCRZoneFile("tif"), so one use overwrites the other.
    return BuildPath(CachePath(), "~ocrzone.tif");
}

QString DataFolder::UndoFilePath() const {
    // The name of TempFilePath(0) with "~" added at the end, so the two files lie side by side.
    return BuildPath(CachePath(), "Corvanatmp.tif~");
}

}  // namespace corvana
