/*
 * Turns the numbered field slots of older upload settings into a list of field definitions for one
 * target. TargetsOf() describes each target as a row of slot arrays and fixed entries.
 * ConvertLegacyFields() picks the row by name, takes its fixed fields and then appends one field
 * for each slot in use. It works on the values held in memory, so the legacy settings must be
 * loaded first.
 */
#include "settings/uploads/legacy_conversion.h"

#include "foundation/checked_long.h"
#include "foundation/common_functions.h"
#include "foundation/setting_text.h"
#include "foundation/text_ops.h"
#include "settings/uploads/upload_legacy_fields.h"

namespace corvana {
namespace {

using Fields = UploadFieldsSetting::Fields;
using TextSlots = UploadLegacyFields::Slots<TextSetting>;
using BoolSlots = UploadLegacyFields::Slots<BoolSetting>;

// One row of the conversion table. The slot arrays are references into the legacy settings, so a
// row is valid only while that object lives.
struct LegacyTarget {
    const char* name;
    // Not const like the others, because the conversion writes the fixed slot names into it.
    TextSlots& names;
    const TextSlots& types;
    const TextSlots& lengths;
    const BoolSlots& mandatory;
    QStringList fixedSlotNames{};  ///< From slot 1 on.
    // Values that had a setting of their own instead of a slot.
    Fields fixedFields{};
};

// Source index 1 goes with a static value. It cannot clash with an input field, since
// SourceIndexOf() turns those into 2 and up.
UploadFieldDefinition Fixed(const QString& name, const QString& value, const QString& type = "String") {
    return {.FieldName = name, .FieldType = type, .StaticValue = value, .SourceIndex = 1};
}

// The table is built anew on each call because the fixed fields take the values held at that
// moment. Names must be in upper case, as the wanted target is raised to upper case before it is
// compared.
std::vector<LegacyTarget> TargetsOf(UploadLegacyFields& old) {
    // clang-format off
    return {
        {"DOCUSHARE",
         old.OLD_DocuShareFieldName, old.OLD_DocuShareFieldType,
         old.OLD_DocuShareFieldLength, old.OLD_DocuShareFieldMandatory,
         {"DocuShare Folder/File", "Title"}, {Fixed("Object Type", old.OLD_DocuShareObjectType.Held())}},
        {"DOMINO",
         old.OLD_DominoFieldName, old.OLD_DominoFieldType,
         old.OLD_DominoFieldLength, old.OLD_DominoFieldMandatory},
        {"TRIM CONTEXT",
         old.OLD_TRIMFieldName, old.OLD_TRIMFieldType,
         old.OLD_TRIMFieldLength, old.OLD_TRIMFieldMandatory,
         {"Title"}, {Fixed("Record Type", old.OLD_TRIMObjectType.Held())}},
        {"HUMMINGBIRDDM",
         old.OLD_PowerDOCSFieldName, old.OLD_PowerDOCSFieldType,
         old.OLD_PowerDOCSFieldLength, old.OLD_PowerDOCSFieldMandatory,
         {"Title"}, {Fixed("DOCS Application_ID", old.OLD_PowerDOCSAPPID.Held())}},
        {"OBJECTIVE63",
         old.OLD_Objective63FieldName, old.OLD_Objective63FieldType,
         old.OLD_Objective63FieldLength, old.OLD_Objective63FieldMandatory,
         {"Name"}, {Fixed("Document Type", old.OLD_Objective63DocType.Held())}},
        {"OBJECTIVE70",
         old.OLD_Objective70FieldName, old.OLD_Objective70FieldType,
         old.OLD_Objective70FieldLength, old.OLD_Objective70FieldMandatory,
         {"Name"}, {Fixed("Document Type", old.OLD_Objective70DocType.Held())}},
        {"WORKSITE8X",
         old.OLD_WorkSite8XFieldName, old.OLD_WorkSite8XFieldType,
         old.OLD_WorkSite8XFieldLength, old.OLD_WorkSite8XFieldMandatory,
         {"Description"}, {Fixed("Database", old.OLD_Worksite8X_Database.Held()),
                           Fixed("Class", old.OLD_WorkSite8XDocType.Held())}},
        {"CORVANA ARCHIVER",
         old.OLD_VaultaneFieldName, old.OLD_VaultaneFieldType,
         old.OLD_VaultaneFieldLength, old.OLD_VaultaneFieldMandatory},
        {"MERIDIO",
         old.OLD_MeridioFieldName, old.OLD_MeridioFieldType,
         old.OLD_MeridioFieldLength, old.OLD_MeridioFieldMandatory,
         {"Title"}},
        {"WEBDAV",
         old.OLD_WebDAVFieldName, old.OLD_WebDAVFieldType,
         old.OLD_WebDAVFieldLength, old.OLD_WebDAVFieldMandatory,
         {"Name"}},
        {"SMTP",
         old.OLD_SMTPFieldName, old.OLD_SMTPFieldType,
         old.OLD_SMTPFieldLength, old.OLD_SMTPFieldMandatory,
         {"Subject", "To"},
         {Fixed("From", old.OLD_SMTPSendersName.Held()),
          Fixed("Reply To", old.OLD_SMTPReplyAddress.Held()),
          Fixed("Return Receipt", SettingText::FromBoolean(old.OLD_SMTPReturnReceipt.Held()), "Boolean")}},
    };
    // clang-format on
}

// Gives two older names, in whatever case they were typed, the spelling that the fixed SMTP fields
// use. "FROM NAME" becomes "From"; other names pass unchanged.
QString MapSMTPFieldName(const QString& name) {
    if (name.toLower() == "from name") return "From";
    return name.toLower() == "reply address" ? "Reply To" : name;
}

}  // namespace

Fields ConvertLegacyFields(UploadLegacyFields& legacy, const QString& target) {
    const std::vector<LegacyTarget> targets = TargetsOf(legacy);
    const QString wanted = target.toUpper();
    const auto found = std::ranges::find_if(targets, [&](const LegacyTarget& each) { return wanted == each.name; });
    // An unknown target gives an empty list, without even fixed fields.
    if (found == targets.end()) return {};

    // The fixed fields come first in the result, and the slots follow in their order.
    Fields fields = found->fixedFields;
    // Slot 0 is no field: it says where the document's path comes from.
    for (qint32 slot = 1; slot < UploadLegacyFields::SlotCount; ++slot) {
        // This has to come before the name is read below, and it changes the caller's object. For
        // SMTP, slot 1 becomes "Subject" and slot 2 "To", whatever was stored, while slot 3 and
        // later keep their own names.
        if (slot <= found->fixedSlotNames.size()) found->names[slot].SetInMemory(found->fixedSlotNames[slot - 1]);

        const QString& name = found->names[slot].Held();
        // A blank slot is a gap, not the end, so later slots are still converted. Trimming serves
        // only this test; the field keeps its name as stored.
        if (TextOps::Trim(name).isEmpty()) continue;
        // The length was stored as text, and 0 stands in where it gives no number.
        fields.append({
            .FieldName = wanted == "SMTP" ? MapSMTPFieldName(name) : name,
            .FieldType = found->types[slot].Held(),
            .SourceIndex = SourceIndexOf(legacy.OLD_InputFieldNumber[slot].Held()),
            .Mandatory = found->mandatory[slot].Held(),
            .MaxLength = Common_Functions::LongOrDefault(found->lengths[slot].Held(), 0),
        });
    }
    return fields;
}

qint32 SourceIndexOf(qint32 inputField) {
    // Input field 1 becomes 2 and 5 becomes 6, which leaves 1 free for static values. Zero and
    // negative numbers pass unchanged. The sum is made in 64 bits so that the largest input
    // reaches CheckedLong() without overflowing.
    return inputField > 0 ? CheckedLong(qint64{inputField} + 1) : inputField;
}

}  // namespace corvana
