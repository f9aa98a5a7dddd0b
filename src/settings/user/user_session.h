/*
 * Binds the sign-in, kiosk, inactivity and numbering options to stored keys with fixed defaults.
 * It holds values alone: signing in, timing out and counting up are left to the code that reads
 * them.
 */
#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How an operator signs in and is signed out, and how batches and documents are numbered.
class UserSession : public virtual SettingsObject {
public:
    // The two login kinds are separate flags, both off at first, and setting one does not change
    // the other.
    BoolSetting LocalLogin{this, "LocalLogin", false};
    BoolSetting LDAPLogin{this, "LDAPLogin", false};
    // Host and port share one text, parted by a colon. The keys of both hosts are all lower case,
    // unlike the members.
    TextSetting LDAPHostPort{this, "ldaphostport", "ldap.example.com:389"};
    TextSetting LDAPHost2Port{this, "ldaphost2port", "ldap.example.com:389"};
    TextSetting LDAPBaseDN{this, "LDAPBaseDN", "cn=users,dc=example,dc=com"};

    BoolSetting UseKioskMode{this, "UseKioskMode", false};
    BoolSetting CloseInactiveSession{this, "CloseInactiveSession", false};
    LongSetting InactivityTimeout{this, "InactivityTimeout", 0};
    BoolSetting DisplayOtherAppOnStartup{this, "DisplayOtherAppOnStartup", false};
    // A raw string, so that the backslashes of the path need no escaping.
    PathSetting OtherAppPath{this, "OtherAppPath", R"(C:\windows\system32\osk.exe)"};

    BoolSetting GenerateBatchIdentifiers{this, "GenerateBatchIdentifiers", false};
    BoolSetting GenerateDocumentIdentifiers{this, "GenerateDocumentIdentifiers", false};
    TextSetting BatchPrefix{this, "BatchPrefix", ""};
    // Texts, so that leading zeros stay.
    TextSetting IncrementingBatchSuffix{this, "IncrementingBatchSuffix", "000001"};
    // Has a key of its own, apart from the batch suffix, though both start at 000001.
    TextSetting IncrementingDocumentIdentifier{this, "IncrementingDocumentIdentifier", "000001"};
};

}  // namespace corvana
