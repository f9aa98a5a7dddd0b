#pragma once

#include <memory>

#include <QString>

#include "tester/host/contract.h"

namespace corvana {

/// The plug-in in use, and what it answered when it was loaded.
struct LoadedPlugin {
    QString Name;  ///< Empty when none is loaded.
    std::shared_ptr<IConnection> Connection;

    // Owned by Connection; null where the plug-in does not offer one.
    IZTRBrowse* ZTRBrowse = nullptr;
    IUpload* Upload = nullptr;
    IOutput* Output = nullptr;
    IImport* Import = nullptr;

    PluginPropertyList ConnectionProperties;
    PluginPropertyList ZTRProperties;
    PluginPropertyList UploadProperties;
    UploadFieldList UploadFields;
    qint32 UploadValue = 0;
};

}  // namespace corvana
