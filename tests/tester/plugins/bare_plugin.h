/*
 * Gives the connection interface its emptiest valid answers: null pointers, empty lists and zeros.
 * Reference arguments, such as the flag of Connect, are left as the caller set them, so the
 * caller's starting values decide the outcome. Other test plug-ins derive from it or create it and
 * so need to write only what differs.
 */
#pragma once

#include "interfaces/connection.h"

namespace corvana::test {

/// A plug-in with the connection interface alone, which does nothing.
class BarePlugin : public Corvana_Interfaces::IConnection {
public:
    using PluginPropertyList = Corvana_Interfaces::PluginPropertyList;

    PluginPropertyList ConnectionProperties() override { return {}; }
    // A null pointer says that the plug-in does not offer this optional group.
    Corvana_Interfaces::IImport* ImportInterface() override { return nullptr; }
    Corvana_Interfaces::IOutput* OutputInterface() override { return nullptr; }
    Corvana_Interfaces::IZTRBrowse* ZTRInterface() override { return nullptr; }
    Corvana_Interfaces::IUpload* UploadInterface() override { return nullptr; }
    qint32 UploadValue() override { return 0; }
    void Initialise(Corvana_Interfaces::ISystemSettings&, Corvana_Interfaces::ILogging&, bool&) override {}
    void Connect(PluginPropertyList&, bool&) override {}
    void Disconnect(bool) override {}
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { return 0; }
    void RecentDocumentInfo(qint32, QString&, qint32&) override {}
};

}  // namespace corvana::test
