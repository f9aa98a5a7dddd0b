#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The document stores that a job can file into, and the profile of a filed document.
class JobDocumentStores : public virtual SettingsObject {
public:
    template <typename Slot>
    using CustomField = SlotArray<Slot, 3>;

    TextSetting DocuShareServerURL{this, "DocuShareServerUrl"};  // older files spell this key so
    TextSetting DocuShareUser{this, "DocuShareUser"};
    EncryptedSetting DocuSharePassword{this, "DocuSharePassword"};
    TextSetting DocuShareObjectType{this, "DocuShareObjectType", "Document"};
    TextSetting DefaultDocuShareCollection{this, "DefaultDocuShareCollection"};
    BoolSetting DocuShareAutoSave{this, "DocuShareAutoSave", false};

    PathSetting LastImportSubFolder{this, "LastImportSubFolder"};
    TextSetting FilesToDelete{this, "FilesToDelete"};
    TextSetting FilesToImport{this, "FilesToImport", "*.tif|*.jpg|*.pdf|*.bmp|*.gif|*.png"};
    LongSetting TreatUnsupportedFilesAs{this, "TreatUnsupportedFilesAs", -1};

    CustomField<TextSetting> DocushareCustomName{this, "DocushareCustomName"};
    CustomField<TextSetting> DocushareCustomType{this, "DocushareCustomType", "String"};
    CustomField<TextSetting> DocushareCustomLength{this, "DocushareCustomLength", "0"};
    CustomField<TextSetting> DocushareCustomDefaults{this, "DocushareCustomDefaults"};
    CustomField<BoolSetting> MandatoryDocushareCustomField{this, "MandatoryDocushareCustomField", false};
    CustomField<BoolSetting> ReuseDocushareCustomField{this, "ReuseDocushareCustomField", false};
    CustomField<TextSetting> DocushareCustomValue{this, "DocushareCustomValue"};
    LongSetting LastDocuShareBrowseAction{this, "LastDocuShareBrowseAction", -1};

    TextSetting ProfilePROFILEFORM{this, "ProfilePROFILEFORM"};
    TextSetting ProfileDOCNAME{this, "ProfileDOCNAME"};
    TextSetting ProfileAUTHOR_ID{this, "ProfileAUTHOR_ID"};
    TextSetting ProfileTYPIST_ID{this, "ProfileTYPIST_ID"};
    TextSetting ProfileTYPE_ID{this, "ProfileTYPE_ID"};
    TextSetting ProfileSTORAGE{this, "ProfileSTORAGE"};
    TextSetting ProfileUDF1NAME{this, "ProfileUDF1NAME"};
    TextSetting ProfileUDF1VALUE{this, "ProfileUDF1VALUE"};
    TextSetting ProfileUDF2NAME{this, "ProfileUDF2NAME"};
    TextSetting ProfileUDF2VALUE{this, "ProfileUDF2VALUE"};
    TextSetting ProfileUDF3NAME{this, "ProfileUDF3NAME"};
    TextSetting ProfileUDF3VALUE{this, "ProfileUDF3VALUE"};
    TextSetting ProfileUDF4NAME{this, "ProfileUDF4NAME"};
    TextSetting ProfileUDF4VALUE{this, "ProfileUDF4VALUE"};
    BoolSetting ProfileHIDEFORM{this, "ProfileHIDEFORM", false};
    BoolSetting AllowChangeOfZTR{this, "AllowChangeOfZTR", false};

    TextSetting ODMADestination{this, "ODMADestination"};
    TextSetting WebDAVServerURL{this, "WebDAVServerURL"};
    TextSetting WebDAVUserID{this, "WebDAVUserID"};
    EncryptedSetting WebDAVPassword{this, "WebDAVPassword"};
    BoolSetting WebDAVPromptForFolderURL{this, "WebDAVPromptForFolderURL", false};

    static QString FilesToSkip() { return QStringLiteral("*.bad"); }
};

}  // namespace corvana
