#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// Older files describe an upload's fields by twelve slots for each kind of target, in place of one field list.
/// They are read when such a section is loaded and never written: their keys stay in the file, unread, once the upload
/// has been saved with a list.
class UploadLegacyFields : public virtual SettingsObject {
    CopyStep legacyBlock_{this, [this](SettingsObject&) { LoadIfLegacy(); }};

public:
    static constexpr qint16 SlotCount = 12;
    template <typename Slot>
    using Slots = SlotArray<Slot, SlotCount>;

    Slots<TextSetting> OLD_DocuShareFieldLength{this, "DSFieldLength", ""};
    Slots<BoolSetting> OLD_DocuShareFieldMandatory{this, "DSFieldMandatory", false};
    Slots<TextSetting> OLD_DocuShareFieldName{this, "DSFieldName", ""};
    Slots<TextSetting> OLD_DocuShareFieldType{this, "DSFieldType", ""};

    Slots<TextSetting> OLD_DominoFieldLength{this, "DominoFieldLength", ""};
    Slots<BoolSetting> OLD_DominoFieldMandatory{this, "DominoFieldMandatory", false};
    Slots<TextSetting> OLD_DominoFieldName{this, "DominoFieldName", ""};
    Slots<TextSetting> OLD_DominoFieldType{this, "DominoFieldType", ""};

    Slots<TextSetting> OLD_VaultaneFieldName{this, "VaultaneFieldName", ""};
    Slots<TextSetting> OLD_VaultaneFieldType{this, "VaultaneFieldType", "String"};
    Slots<TextSetting> OLD_VaultaneFieldLength{this, "VaultaneFieldLength", ""};
    Slots<BoolSetting> OLD_VaultaneFieldMandatory{this, "VaultaneFieldMandatory", false};

    Slots<LongSetting> OLD_InputFieldNumber{this, "InputFieldNumber", 0, InputFieldOptions};

    Slots<TextSetting> OLD_TRIMFieldLength{this, "TRIMFieldLength", ""};
    Slots<BoolSetting> OLD_TRIMFieldMandatory{this, "TRIMFieldMandatory", false};
    Slots<TextSetting> OLD_TRIMFieldName{this, "TRIMFieldName", ""};
    Slots<TextSetting> OLD_TRIMFieldType{this, "TRIMFieldType", ""};

    Slots<TextSetting> OLD_MeridioFieldName{this, "MeridioFieldName", ""};
    Slots<TextSetting> OLD_MeridioFieldType{this, "MeridioFieldType", ""};
    Slots<TextSetting> OLD_MeridioFieldLength{this, "MeridioFieldLength", ""};
    Slots<BoolSetting> OLD_MeridioFieldMandatory{this, "MeridioFieldMandatory", false};

    Slots<TextSetting> OLD_WebDAVFieldName{this, "WebDAVFieldName", ""};
    Slots<TextSetting> OLD_WebDAVFieldType{this, "WebDAVFieldType", ""};
    Slots<TextSetting> OLD_WebDAVFieldLength{this, "WebDAVFieldLength", ""};
    Slots<BoolSetting> OLD_WebDAVFieldMandatory{this, "WebDAVFieldMandatory", false};

    Slots<TextSetting> OLD_SMTPFieldName{this, "SMTPFieldName", ""};
    Slots<TextSetting> OLD_SMTPFieldType{this, "SMTPFieldType", ""};
    Slots<TextSetting> OLD_SMTPFieldLength{this, "SMTPFieldLength", ""};
    Slots<BoolSetting> OLD_SMTPFieldMandatory{
        this, "SMTPFieldMandatory", false, {.defaultsKey = "OLD_SMTPFieldMandatory0"}};

    Slots<TextSetting> OLD_PowerDOCSFieldName{this, "PowerDOCSFieldName", ""};
    Slots<TextSetting> OLD_PowerDOCSFieldType{this, "PowerDOCSFieldType", ""};
    Slots<TextSetting> OLD_PowerDOCSFieldLength{this, "PowerDOCSFieldLength", ""};
    Slots<BoolSetting> OLD_PowerDOCSFieldMandatory{this, "PowerDOCSFieldMandatory", false};

    Slots<TextSetting> OLD_Objective63FieldName{this, "Objective63FieldName", ""};
    Slots<TextSetting> OLD_Objective63FieldType{this, "Objective63FieldType", ""};
    Slots<TextSetting> OLD_Objective63FieldLength{this, "Objective63FieldLength", ""};
    Slots<BoolSetting> OLD_Objective63FieldMandatory{this, "Objective63FieldMandatory", false};

    Slots<TextSetting> OLD_Objective70FieldName{this, "Objective70FieldName", ""};
    Slots<TextSetting> OLD_Objective70FieldType{this, "Objective70FieldType", ""};
    Slots<TextSetting> OLD_Objective70FieldLength{this, "Objective70FieldLength", ""};
    Slots<BoolSetting> OLD_Objective70FieldMandatory{this, "Objective70FieldMandatory", false};

    Slots<TextSetting> OLD_WorkSite8XFieldName{this, "WorkSite8XFieldName", ""};
    Slots<TextSetting> OLD_WorkSite8XFieldType{this, "WorkSite8XFieldType", ""};
    Slots<TextSetting> OLD_WorkSite8XFieldLength{this, "WorkSite8XFieldLength", ""};
    Slots<BoolSetting> OLD_WorkSite8XFieldMandatory{this, "WorkSite8XFieldMandatory", false};

    TextSetting OLD_DocuShareObjectType{this, "DocuShareObjectType", "Document"};
    BoolSetting OLD_ODBCRunAsSecondUpload{this, "ODBCRunAsSecondUpload", false};
    TextSetting OLD_TRIMObjectType{this, "TRIMObjectType", "Document"};
    TextSetting OLD_SMTPSendersName{this, "SMTPSendersName", ""};
    TextSetting OLD_SMTPReplyAddress{this, "SMTPReplyAddress", ""};
    BoolSetting OLD_SMTPReturnReceipt{this, "SMTPReturnReceipt", false};
    TextSetting OLD_PowerDOCSAPPID{this, "PowerDOCSAPP_ID", "ACROBAT"};
    TextSetting OLD_Objective63DocType{this, "Objective63DocType", "Document"};
    TextSetting OLD_Objective70DocType{this, "Objective70DocType", "document"};
    TextSetting OLD_Worksite8X_Database{this, "WorkSite8XDatabase", ""};
    TextSetting OLD_WorkSite8XDocType{this, "WorkSite8XDocType", "DOC"};

    static qint32 OLD_MeridioFieldCount() { return SlotCount; }

protected:
    UploadLegacyFields() { legacyBlock_.EncloseLaterMembers(); }

    /// The oldest form of OLD_InputFieldNumber.
    static QStringList InputFieldTextKeys(const OwnKeys& keys);
    /// Whether the upload's section is missing or has no key, and so is of no style yet.
    bool SectionIsBlank() const;

    /// False from the start of the load of an older section until its fields have been converted.
    bool UseNewFieldStyle = false;

private:
    void LoadIfLegacy();
    static LongSetting::Options InputFieldOptions(qint32 slot);
};

}  // namespace corvana
