/*
 * Binds the scanner limits and the details of each document store to keys of the settings store.
 * Servers and users are plain texts, while the passwords are encrypted settings. The Objective
 * port is the exception among the defaults: it is looked up in another section instead of being
 * fixed here.
 */
#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// What the user's scanners cannot do, and how the document stores are reached.
class UserConnections : public virtual SettingsObject {
public:
    // Both scanner settings are texts and not flags, although their names read like a yes or no.
    TextSetting ScannerDoesNotSupportTWAINMemoryTransferMode{this, "ScannerDoesNotSupportTWAINMemoryTransferMode", ""};
    TextSetting ScannerDoesNotSupportScanAhead{this, "ScannerDoesNotSupportScanAhead", ""};

    TextSetting EDRMSIntegrationType{this, "EDRMSIntegrationType", "(None)"};

    TextSetting DocuShareServerURL{this, "DocuShareServerURL", ""};
    TextSetting DocuShareUserid{this, "DocuShareUserid", ""};
    EncryptedSetting DocuSharePassword{this, "DocuSharePassword", ""};

    TextSetting MeridioServer{this, "MeridioServer", ""};
    TextSetting MeridioUser{this, "MeridioUser", ""};
    EncryptedSetting MeridioPassword{this, "MeridioPassword", ""};

    TextSetting WebDAVServerURL{this, "WebDAVServerURL", ""};
    TextSetting WebDAVUserID{this, "WebDAVUserID", ""};
    EncryptedSetting WebDAVPassword{this, "WebDAVPassword", ""};

    TextSetting ObjectiveServer{this, "ObjectiveServer", "objective.example.com"};
    // The default is a function because it needs this object's store, which a constant could not
    // reach.
    TextSetting ObjectivePort{this, "ObjectivePort", [this] { return TemplatesObjectivePort(); }};
    TextSetting ObjectiveUserid{this, "ObjectiveUserid", ""};
    EncryptedSetting ObjectivePassword{this, "ObjectivePassword", ""};
    TextSetting ObjectiveVersion{this, "ObjectiveVersion", "7.0"};

    TextSetting TRIMDatabaseName{this, "TRIMDatabase", "45"};

    // These keys spell `WorkSite8X` with a capital S and no underscore. Stored values are found by
    // the key, so the member's spelling must not be carried over to it.
    TextSetting Worksite8X_Server{this, "WorkSite8XServer", ""};
    TextSetting Worksite8X_UserId{this, "WorkSite8XUserid", ""};
    EncryptedSetting Worksite8X_Password{this, "WorkSite8XPassword", ""};
    TextSetting Worksite8X_Database{this, "WorkSite8XDatabase", ""};

private:
    // Reads `ObjectivePort` from the section `ZTR DEFAULTS`, not from the section of the other
    // settings, with 8008 as the fallback.
    QString TemplatesObjectivePort() const {
        return TextFamily::Read({Store(), "ZTR DEFAULTS", "ObjectivePort"}, "8008", /*create=*/true);
    }
};

}  // namespace corvana
