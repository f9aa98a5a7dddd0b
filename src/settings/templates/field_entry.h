#pragma once

#include "settings/templates/field_identity.h"

namespace corvana {

/// How a field's zone is cleaned up and judged, and how the operator sees and enters its value.
class FieldEntry : public virtual FieldIdentity {
public:
    BoolSetting AcceptNonListEntry{this, "IndexAcceptNonListEntry", false};
    BoolSetting AppendDocushareFile{this, "IndexAppendDocushareFile", false};
    /// A field's number, counted from 1; 0 is none.
    LongSetting IgnoreBasedOnField{this, "IndexBlankZoneNo", 0};
    LongSetting ImageFilename{this, "ZoneImageFilename", 0};
    BoolSetting BrowseDocushareFolder{this, "IndexBrowseDocushareFolder", false};
    BoolSetting BrowseExplorerFolder{this, "IndexBrowseExplorerFolder", false};
    TextSetting DateMask{this, "IndexDateMask", ""};
    TextSetting Default{this, "IndexDefault", ""};
    TextSetting ListDefaultValue{this, "IndexListDefaultValue", ""};

    BoolSetting EnableZoneDespeckle{this, "IndexEnableZoneDespeckle", false};
    BoolSetting EnableZoneDeskew{this, "EnableZoneDeskew", false};
    BoolSetting EnableZoneNegation{this, "EnableZoneNegation", false};
    BoolSetting EnableZoneEnhancementThicker{this, "IndexEnableZoneEnhancementThicker", false};
    BoolSetting EnableZoneEnhancementThinner{this, "IndexEnableZoneEnhancementThinner", false};
    BoolSetting EnableZoneRemoveCombs{this, "IndexEnableZoneRemoveCombs", false};
    BoolSetting EnableZoneRemoveLines{this, "IndexEnableZoneRemoveLines", false};
    BoolSetting EnableDotMatrix{this, "EnableDotMatrix", false};

    LongSetting ExtractItem{this, "IndexExtractItem", 0};
    LongSetting IncrementValueBy{this, "IndexIncrementValueBy", 0};
    LongSetting FillZeros{this, "IndexFillZeros", 0};
    TextSetting Format{this, "IndexFormat", ""};

    BoolSetting HideFieldFromOperator{this, "IndexHideFieldFromOperator", false};
    BoolSetting HideZoneFromOperator{this, "IndexHideZoneFromOperator", false};
    BoolSetting ZoomInOnDynamicZone{this, "ZoomInOnDynamicZone", false};
    BoolSetting ActivateAddZonePen{this, "ActivateAddZonePen", false};
    BoolSetting IgnoreWhenFieldIsBlank{this, "IgnoreOnBlankZone", true};

    LongSetting ZoneOMRBorderPercentage{this, "ZoneOMRBorderPercentage", 0};
    LongSetting HitFillMaximumPercentage{this, "IndexHitFillMaximumPercentage", 100};
    LongSetting HitFillMinimumPercentage{this, "IndexHitFillMinimumPercentage", 5};
    LongSetting HitFillQuestionablePercentage{this, "IndexHitFillQuestionablePercentage", 1};
    TextSetting HitValue{this, "IndexHitValue", "1"};

    LongSetting ICRConfidenceThreshold{this, "IndexICRConfidenceThreshold", 90};
    LongSetting ICRMinimumCharacterHeight{this, "ICRMinimumCharacterHeight", 1};
    LongSetting ICRMaximumCharacterHeight{this, "ICRMaximumCharacterHeight", 200};
    LongSetting ICRZoneRecSet{this, "IndexICRZoneRecSet", 64};

    BoolSetting IsDate{this, "IndexIsDate", false};
    BoolSetting IsMandatory{this, "IndexIsMandatory", false};
    BoolSetting IsNumeric{this, "IndexIsNumeric", false};
    BoolSetting DisableDataEntry{this, "IndexZTRDisableDataEntry", false};
    TextSetting KeepLeftOf{this, "IndexKeepLeftOf", ""};
    TextSetting KeepRightOf{this, "IndexKeepRightOf", ""};
    LongSetting KeepLeftChars{this, "IndexKeepLeftChars", 0};
    LongSetting KeepRightChars{this, "IndexKeepRightChars", 0};

    BoolSetting AutoMoveToNextField{this, "IndexZTRAutoMoveToNextZone", false};
    BoolSetting AutoSubmitDocument{this, "IndexZTRAutoPressSubmitButton", false};
    BoolSetting AutoPressF3{this, "IndexZTRAutoPressF3", false};
    BoolSetting AllowFieldValidationOverride{this, "IndexZTRAllowFieldValidationOverride", false};
};

}  // namespace corvana
