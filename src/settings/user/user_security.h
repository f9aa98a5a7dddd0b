/*
 * Binds the audit options, the local accounts and the module passwords to stored keys. The audit
 * directory falls back on the data folder that the base class supplies, and the path of the audit
 * database is built from it.
 */
#pragma once

#include "settings/model/setting.h"
#include "settings/user/data_folder.h"

namespace corvana {

/// The audit database, the local accounts and the passwords of the modules.
class UserSecurity : public virtual DataFolder {
public:
    // The default is a function that asks the base class for its path, so no folder is fixed here.
    PathSetting AuditDirectory{this, "AuditDirectory", [this] { return ApplicationDataPath(); }};
    BoolSetting AuditUseODBC{this, "Audit Use ODBC", false};
    TextSetting AuditODBC_DSN{this, "Audit ODBC DSN", ""};
    TextSetting AuditODBC_User{this, "Audit ODBC User", ""};
    EncryptedSetting AuditODBC_Password{this, "Audit ODBC Password", ""};
    BoolSetting AuditODBC_UsingAccessDatabase{this, "Audit ODBC UsingAccessDatabase", false};

    // The logins are plain text, while the passwords and mail addresses that go with them are
    // encrypted.
    TextSetting LocalLogins{this, "LocalLogins", ""};
    EncryptedSetting LocalPasswords{this, "LocalPasswords", ""};
    EncryptedSetting LocalEmailAddresses{this, "LocalEmailAddresses", ""};

    EncryptedSetting AdminPassword{this, "AdminPassword", ""};
    // From here on the keys name the module and not a password: `ScanPassword` is stored as
    // `ScanModule`, and the next four follow the same pattern.
    EncryptedSetting ScanPassword{this, "ScanModule", ""};
    EncryptedSetting ZTRPassword{this, "ZTRModule", ""};
    EncryptedSetting UploadPassword{this, "UploadModule", ""};
    EncryptedSetting RoutingPassword{this, "RoutingModule", ""};
    EncryptedSetting ReportingPassword{this, "ReportingModule", ""};

    QString AuditDatabasePath() const;
    QString AuditTemplatePath() const;
};

}  // namespace corvana
