#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// Older files describe an upload's fields by twelve slots for each kind of target, in place of one field list.
/// They are read when such a section is loaded and never written: their keys stay in the file, unread, once the upload
/// has been saved with a list.
class UploadLegacyFields : public virtual SettingsObject {
protected:
    /// False from the start of the load of an older section until its fields have been converted.
    bool UseNewFieldStyle = false;

    /// The oldest form of OLD_InputFieldNumber.
    static QStringList InputFieldTextKeys();

private:
    void ChooseFieldStyle();
    LongSetting::Options InputFieldOptions(qint32 slot) const;

    CopyStep fieldStyle_{this,
                         [](SettingsObject& source) { dynamic_cast<UploadLegacyFields&>(source).ChooseFieldStyle(); }};
    const std::function<bool()> legacyLoad_ = [this] { return !UseNewFieldStyle; };

public:
    static constexpr qint16 SlotCount = 12;
    template <typename Slot>
    using Slots = SlotArray<Slot, SlotCount>;

    Slots<TextSetting> OLD_DocuShareFieldLength{this, "DSFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_DocuShareFieldMandatory{this, "DSFieldMandatory", false, {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_DocuShareFieldName{this, "DSFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_DocuShareFieldType{this, "DSFieldType", "", {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_DominoFieldLength{this, "DominoFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_DominoFieldMandatory{this, "DominoFieldMandatory", false, {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_DominoFieldName{this, "DominoFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_DominoFieldType{this, "DominoFieldType", "", {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_VaultaneFieldName{this, "VaultaneFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_VaultaneFieldType{this, "VaultaneFieldType", "String", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_VaultaneFieldLength{this, "VaultaneFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_VaultaneFieldMandatory{this, "VaultaneFieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<LongSetting> OLD_InputFieldNumber{this, "InputFieldNumber", 0,
                                            [this](qint32 slot) { return InputFieldOptions(slot); }};

    Slots<TextSetting> OLD_TRIMFieldLength{this, "TRIMFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_TRIMFieldMandatory{this, "TRIMFieldMandatory", false, {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_TRIMFieldName{this, "TRIMFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_TRIMFieldType{this, "TRIMFieldType", "", {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_MeridioFieldName{this, "MeridioFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_MeridioFieldType{this, "MeridioFieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_MeridioFieldLength{this, "MeridioFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_MeridioFieldMandatory{this, "MeridioFieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_WebDAVFieldName{this, "WebDAVFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_WebDAVFieldType{this, "WebDAVFieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_WebDAVFieldLength{this, "WebDAVFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_WebDAVFieldMandatory{this, "WebDAVFieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_SMTPFieldName{this, "SMTPFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_SMTPFieldType{this, "SMTPFieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_SMTPFieldLength{this, "SMTPFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_SMTPFieldMandatory{
        this, "SMTPFieldMandatory", false, {.defaultsKey = "OLD_SMTPFieldMandatory0", .copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_PowerDOCSFieldName{this, "PowerDOCSFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_PowerDOCSFieldType{this, "PowerDOCSFieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_PowerDOCSFieldLength{this, "PowerDOCSFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_PowerDOCSFieldMandatory{this, "PowerDOCSFieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_Objective63FieldName{this, "Objective63FieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_Objective63FieldType{this, "Objective63FieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_Objective63FieldLength{this, "Objective63FieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_Objective63FieldMandatory{this, "Objective63FieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_Objective70FieldName{this, "Objective70FieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_Objective70FieldType{this, "Objective70FieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_Objective70FieldLength{this, "Objective70FieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_Objective70FieldMandatory{this, "Objective70FieldMandatory", false, {.copyIf = legacyLoad_}};

    Slots<TextSetting> OLD_WorkSite8XFieldName{this, "WorkSite8XFieldName", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_WorkSite8XFieldType{this, "WorkSite8XFieldType", "", {.copyIf = legacyLoad_}};
    Slots<TextSetting> OLD_WorkSite8XFieldLength{this, "WorkSite8XFieldLength", "", {.copyIf = legacyLoad_}};
    Slots<BoolSetting> OLD_WorkSite8XFieldMandatory{this, "WorkSite8XFieldMandatory", false, {.copyIf = legacyLoad_}};

    TextSetting OLD_DocuShareObjectType{this, "DocuShareObjectType", "Document", {.copyIf = legacyLoad_}};
    BoolSetting OLD_ODBCRunAsSecondUpload{this, "ODBCRunAsSecondUpload", false, {.copyIf = legacyLoad_}};
    TextSetting OLD_TRIMObjectType{this, "TRIMObjectType", "Document", {.copyIf = legacyLoad_}};
    TextSetting OLD_SMTPSendersName{this, "SMTPSendersName", "", {.copyIf = legacyLoad_}};
    TextSetting OLD_SMTPReplyAddress{this, "SMTPReplyAddress", "", {.copyIf = legacyLoad_}};
    BoolSetting OLD_SMTPReturnReceipt{this, "SMTPReturnReceipt", false, {.copyIf = legacyLoad_}};
    TextSetting OLD_PowerDOCSAPPID{this, "PowerDOCSAPP_ID", "ACROBAT", {.copyIf = legacyLoad_}};
    TextSetting OLD_Objective63DocType{this, "Objective63DocType", "Document", {.copyIf = legacyLoad_}};
    TextSetting OLD_Objective70DocType{this, "Objective70DocType", "document", {.copyIf = legacyLoad_}};
    TextSetting OLD_Worksite8X_Database{this, "WorkSite8XDatabase", "", {.copyIf = legacyLoad_}};
    TextSetting OLD_WorkSite8XDocType{this, "WorkSite8XDocType", "DOC", {.copyIf = legacyLoad_}};

    static qint32 OLD_MeridioFieldCount() { return SlotCount; }

protected:
    /// Whether the upload's section is missing or has no key, and so is of no style yet.
    bool SectionIsBlank() const;
};

}  // namespace corvana
