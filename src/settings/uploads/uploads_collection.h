#pragma once

#include "settings/model/named_collection.h"
#include "settings/uploads/upload.h"

namespace corvana {

/// The upload destinations of one settings file, listed in [Upload] "UploadNames".
class Uploads_Collection final : public NamedCollection<Upload_Class> {
public:
    Uploads_Collection();

    /// Turns a loaded upload that an older file marks to run an ODBC upload after its own into two chained uploads,
    /// and saves both. It does nothing to any other. False leaves the upload as it was, mark and all.
    bool ConvertSecondODBCRun(const QString& name);

    NameEvent& UploadTransfering = transfering_;
    NameEvent& UploadCopying = copying_;
    NameEvent& UploadLoading = loading_;
    NameEvent& UploadTransfered = transfered_;
    NameEvent& UploadCopied = copied_;

    void RaiseUploadTransfering(QString& name) { Raise(transfering_, name); }
    void RaiseUploadTransfered(QString& name) { Raise(transfered_, name); }
};

}  // namespace corvana
