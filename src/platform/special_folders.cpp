#include "platform/special_folders.h"

#include <QStandardPaths>

namespace corvana {

QString SpecialFolderPath(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::CommonApplicationData:
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        case SpecialFolder::UserApplicationData:
            return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        case SpecialFolder::UserDocuments:
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        case SpecialFolder::CommonProgramFiles:
            return "/usr/share";
    }
    return {};
}

}  // namespace corvana
