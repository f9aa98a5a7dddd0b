#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How a template's fields reach the document stores.
///
/// Older files hold some of these settings once for each field, under "Index", the key and the field's index. The last
/// of them that is not blank becomes the template's.
class TemplateDocumentStores : public virtual SettingsObject {
public:
    TextSetting DocuShareServerURL{this, "DocuShareServerURL", "", OncePerField("IndexDocuShareServerURL")};
    TextSetting DocuShareUserid{this, "DocuShareUserid", ""};
    EncryptedSetting DocuSharePassword{this, "DocuSharePassword", ""};

    TextSetting MeridioServer{this, "MeridioServer", ""};
    TextSetting MeridioUser{this, "MeridioUser", ""};
    EncryptedSetting MeridioPassword{this, "MeridioPassword", ""};

    TextSetting WebDAVServerURL{this, "WebDAVServerURL", ""};
    TextSetting WebDAVUserID{this, "WebDAVUserID", ""};
    EncryptedSetting WebDAVPassword{this, "WebDAVPassword", ""};

    TextSetting ObjectiveServer{this, "ObjectiveServer", "", OncePerField("IndexObjectiveServer")};
    TextSetting ObjectivePort{this, "ObjectivePort", "8008", OncePerField("IndexObjectivePort")};
    TextSetting ObjectiveUserid{this, "ObjectiveUserid", "", OncePerField("IndexObjectiveUserid")};
    EncryptedSetting ObjectivePassword{this, "ObjectivePassword", "", SecretOncePerField("IndexObjectivePassword")};
    /// Never empty: the default stands in.
    TextSetting ObjectiveVersion{this, "ObjectiveVersion", DefaultObjectiveVersion, ObjectiveVersionOptions()};

    TextSetting TRIMDatabaseName{this, "TRIMDatabase", "", OncePerField("IndexTRIMDatabase")};

    TextSetting Worksite8X_Server{this, "WorkSite8XServer", "", OncePerField("IndexWorkSite8XServer")};
    TextSetting Worksite8X_UserId{this, "WorkSite8XUserid", "", OncePerField("IndexWorkSite8XUserid")};
    EncryptedSetting Worksite8X_Password{this, "WorkSite8XPassword", "", SecretOncePerField("IndexWorkSite8XPassword")};
    TextSetting Worksite8X_Database{this, "WorkSite8XDatabase", "", OncePerField("IndexWorkSite8XDatabase")};

protected:
    TemplateDocumentStores();

private:
    static constexpr char DefaultObjectiveVersion[] = "7.0";

    static TextSetting::Options OncePerField(const char* olderBase);
    static EncryptedSetting::Options SecretOncePerField(const char* olderBase);
    static TextSetting::Options ObjectiveVersionOptions();
};

}  // namespace corvana
