#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The mailbox and the FTP server that a job imports from, and the FTP server that it sends to.
class JobServers : public virtual SettingsObject {
public:
    TextSetting POP3Server{this, "POP3Server"};
    TextSetting POP3User{this, "POP3User"};
    EncryptedSetting POP3Password{this, "POP3Password"};

    // Three of these keys end in a number, though there is only one server.
    BoolSetting ImportFTPFiles{this, "ImportFTPFiles", false};
    TextSetting FTPImportServer{this, "FTPImportServer0"};
    TextSetting FTPImportPort{this, "FTPImportPort", "21"};
    TextSetting FTPImportUser{this, "FTPImportLogin0"};
    EncryptedSetting FTPImportPassword{this, "FTPImportPassword0"};
    TextSetting FTPImportFolder{this, "FTPImportFolder"};

    TextSetting FTPServer{this, "FTPServer"};
    TextSetting FTPPort{this, "FTPPort", "21"};
    TextSetting FTPUser{this, "FTPUser"};
    EncryptedSetting FTPPassword{this, "FTPPassword"};
    TextSetting FTPFolder{this, "FtpFolder"};  // older files spell this key so
};

}  // namespace corvana
