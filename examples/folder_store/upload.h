/*
 * Declares the uploading side of the plug-in, which keeps no state of its own: it works through
 * the session it refers to, and that session must outlive it.
 */
#pragma once

#include "session.h"

namespace folder_store {

/// Files a document with its index file and its fields.
class Uploader final : public IUpload {
public:
    explicit Uploader(Session& session) : session_(session) {}

    bool AllowsCustomFields(PluginPropertyList&) override { return true; }
    qint32 CustomFieldTypes(QStringList& types) override;
    qint32 UploadFields(UploadFieldList& fields) override;
    // Built anew at each call, so the cabinets offered are those of the moment; without a
    // connection just the default is listed.
    PluginPropertyList Properties() override { return {session_.CabinetProperty()}; }
    void Upload(const QString& documentPath, const QString& indexFilePath, UploadFieldList& fields,
                PluginPropertyList& properties, IStatusProvider& status, bool& success) override;
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { return BrowseResult::NothingToDo; }

private:
    Session& session_;
};

}  // namespace folder_store
