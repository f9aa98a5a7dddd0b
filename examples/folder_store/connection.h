/*
 * Gives the host its interfaces by handing out pointers to members of the Connection itself, so
 * the host must neither delete them nor use them after the Connection is gone.
 */
#pragma once

#include "field_browse.h"
#include "import.h"
#include "output.h"
#include "session.h"
#include "upload.h"

namespace folder_store {

/// The plug-in object: a document store in a local folder.
class Connection final : public IConnection {
public:
    PluginPropertyList ConnectionProperties() override;
    IImport* ImportInterface() override { return &import_; }
    IOutput* OutputInterface() override { return &output_; }
    IZTRBrowse* ZTRInterface() override { return &fieldBrowse_; }
    IUpload* UploadInterface() override { return &upload_; }
    qint32 UploadValue() override { return 1; }
    void Initialise(ISystemSettings& settings, ILogging& log, bool& loadedThroughLoader) override;
    void Connect(PluginPropertyList& properties, bool& connected) override;
    void Disconnect(bool full) override;
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { return BrowseResult::NothingToDo; }
    void RecentDocumentInfo(qint32 item, QString& value, qint32& status) override;

private:
    // Declared first because members are built in the order of declaration and destroyed in
    // reverse: the four below refer to it, so it has to outlive them.
    Session session_;
    FieldBrowser fieldBrowse_{session_};
    Uploader upload_{session_};
    Outputter output_{session_};
    Importer import_{session_};
};

}  // namespace folder_store
