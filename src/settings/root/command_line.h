#pragma once

#include <QStringList>

namespace corvana {

/// The start modes that the command line asks for, each with its argument.
struct StartModes {
    qint16 AutoStartButtonModeNumber = 0;
    QString AutoStartUploadModeJobType;
    QString AutoStartRouteModeJobType;
    QString AutoStartScanModeJobType;
    QString AutoStartImportModeJobType;
    QString AutoStartViewModeFilename;

    bool RouteMode = false;
    bool ScanMode = false;
    bool UploadMode = false;
    bool ButtonMode = false;
    bool ImportMode = false;
    bool ViewMode = false;
};

/// Reads the program's arguments, without its own name. The debug switches go to the logger: without one it is turned
/// off, and "-DEBUGFILE" starts a log file in `programFolder`.
StartModes ParseCommandLine(const QStringList& arguments, const QString& programFolder);

}  // namespace corvana
