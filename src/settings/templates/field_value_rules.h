#pragma once

#include "settings/templates/field_identity.h"
#include "settings/templates/field_shared_key.h"

namespace corvana {

/// The limits of a field's value, what is put around it or replaced in it, and the fields on which it builds.
class FieldValueRules : public virtual FieldIdentity {
public:
    TextSetting CharactersToRemove{this, "IndexZTRRemoveZoneCharacters", ""};
    BoolSetting ZTRReusePreviousFieldValue{this, "IndexZTRReusePreviousFieldValue", false};
    LongSetting ZTRRowsInZone{this, "IndexZTRRowsInZone", 0};
    TextSetting ZTRRowsInZoneDelimiter{this, "IndexZTRRowsInZoneDelimiter", ""};
    BoolSetting UseFieldinPDFKeyword{this, "IndexUseFieldinPDFKeyword", false};
    BoolSetting UseFieldinPDFBookmark{this, "UseFieldinPDFBookmark", false};
    TextSetting PrefixCharacters{this, "IndexZTRZonePrefixCharacters", ""};
    TextSetting SuffixCharacters{this, "IndexZTRZoneSuffixCharacters", "", {.createsDefault = false}};

    LongSetting Length{this, "IndexLength", 0};
    LongSetting MaskEndColumn{this, "IndexMaskEndColumn", 255, AsFirstOf(this, &MaskEndColumn, &MaskEndColumn1)};
    LongSetting MaskEndColumn1{this, "IndexMaskEndColumn1", 255, AsSecondOf(this, &MaskEndColumn, &MaskEndColumn1)};
    LongSetting MaskStartColumn{this, "IndexMaskStartColumn", 1, AsFirstOf(this, &MaskStartColumn, &MaskStartColumn1)};
    LongSetting MaskStartColumn1{this, "IndexMaskStartColumn1", 1,
                                 AsSecondOf(this, &MaskStartColumn, &MaskStartColumn1)};
    LongSetting MaxLength{
        this, "IndexMaxLength", 50, {.afterRead = [this](qint32 stored) { return OrLength(stored); }}};
    LongSetting MinLength{this, "IndexMinLength", 1};
    TextSetting MissValue{this, "IndexMissValue", "0"};
    LongSetting OCRConfidenceThreshold{this, "IndexOCRConfidenceThreshold", 90};

    BoolSetting PrependDocushareFile{this, "IndexPrependDocushareFile", false};
    LongSetting GlobalVariableNumber{this, "IndexGlobalVariableNumber", 0};
    /// A field's number, counted from 1; 0 is none.
    LongSetting PreviousValueField{this, "IndexPrevZoneNumber", 0};
    LongSetting FieldToAddToReusePreviousValue{this, "FieldToAddToReusePreviousValue", 0};
    BoolSetting EnablePositionIsRelativeTo{this, "EnablePositionIsRelativeTo", false};
    /// A field's number too, but one that stays as it is when the fields are renumbered.
    LongSetting PositionRelativeToZone{this, "PositionRelativeToZone", 0};

    TextSetting RangeFrom{this, "IndexRangeFrom", ""};
    TextSetting RangeTo{this, "IndexRangeTo", ""};
    BoolSetting Retain{this, "Retain", false, {.rule = NotStored}};
    TextSetting RetainedValue{this, "IndexRetain", ""};

    TextSetting ReplaceInputStringFrom{
        this, "IndexZTRReplaceZoneInputStringFrom", "", {.codec = LineBreaksAs("\\0x13")}};
    TextSetting ReplaceInputStringTo{this, "IndexZTRReplaceZoneInputStringTo", ""};
    TextSetting ReplaceOutputStringFrom{this, "IndexZTRReplaceZoneOutputStringFrom", ""};
    TextSetting ReplaceOutputStringTo{this, "IndexZTRReplaceZoneOutputStringTo", ""};

    TextSetting InputValidationMask{this, "IndexZTRZoneInputValidationMask", ""};
    TextSetting TooltipMessage{this, "IndexZTRZoneToolTipMessage", ""};
    TextSetting SetErrorWhenInputStringEquals{this, "SetErrorWhenInputStringEquals", ""};
    TextSetting ErrorSubstitutionText{this, "ErrorSubstitutionText", ""};

    QString CleansedReplaceInputStringFrom() const { return ReplaceInputStringFrom().replace("\r\n", " "); }
    /// Whether the prefix or the suffix in memory has field tokens.
    bool UsesOtherIndexValue() const;

private:
    qint32 OrLength(qint32 maxLength) const { return maxLength == 0 && Length.Held() > 0 ? Length.Held() : maxLength; }
};

}  // namespace corvana
