#pragma once

#include "foundation/bounds_rect.h"
#include "settings/templates/field_identity.h"

namespace corvana {

/// Where a field's zone lies, and what is done with its image.
class FieldZone : public virtual FieldIdentity {
public:
    BoolSetting UseZoneAsBCRZone{this, "IndexUseZoneAsBCRZone", false};
    BoolSetting UseZoneAsICRZone{this, "IndexUseZoneAsICRZone", false};
    BoolSetting BlackoutZoneOn1stOutputFile{this, "IndexBlackoutZoneOn1stOutputFile", false};
    BoolSetting BlackoutZoneOn2ndOutputFile{this, "IndexBlackoutZoneOn2ndOutputFile", false};
    BoolSetting UseZoneAsImage{this, "IndexUseZoneAsImage", false};
    TextSetting ZoneImageOutputType{this, "ZoneImageOutputType", "TIF"};
    BoolSetting UseZoneAsOCRZone{this, "IndexUseZoneAsOCRZone", false};
    BoolSetting UseZoneAsOMRZone{this, "IndexUseZoneAsOMRZone", false};
    BoolSetting UseDiscover{this, "UseDiscover", false, {.defaultsKey = "UseDiscover"}};
    BoolSetting UseFormLevelOMRZoneDefaults{this, "IndexUseFormLevelOMRZoneDefaults", false};
    TextSetting ZoneBarcodeType{this, "IndexZoneBarcodeType", "UNKNOWN"};

    LongSetting ZoneBottom{this, "IndexZoneBottom", 0};
    BoolSetting ZoneCoordinates{this, "IndexZoneCoordinates", true};
    LongSetting ZoneDespecklePixels{this, "IndexZoneDespecklePixels", 1};
    LongSetting ResizeZoneHorizontally{this, "ResizeZoneHorizontally", 0};
    LongSetting ResizeZoneVertically{this, "ResizeZoneVertically", 0};

    LongSetting ColourRedStart{this, "ColourRedStart", 1};
    LongSetting ColourRedEnd{this, "ColourRedEnd", 175};
    LongSetting ColourRedReplace{this, "ColourRedReplace", 0};
    LongSetting ColourGreenStart{this, "ColourGreenStart", 1};
    LongSetting ColourGreenEnd{this, "ColourGreenEnd", 175};
    LongSetting ColourGreenReplace{this, "ColourGreenReplace", 0};
    LongSetting ColourBlueStart{this, "ColourBlueStart", 1};
    LongSetting ColourBlueEnd{this, "ColourBlueEnd", 175};
    LongSetting ColourBlueReplace{this, "ColourBlueReplace", 0};

    LongSetting ZoneLeft{this, "IndexZoneLeft", 0};
    LongSetting ZonePageLeftMargin{this, "IndexZonePageLeftMargin", 0};
    LongSetting ZonePageTopMargin{this, "IndexZonePageTopMargin", 0};
    /// Counted from 1.
    LongSetting ZonePageNumber{this, "IndexZonePageNumber", 1};
    LongSetting ZoneMoveToPageNumber{this, "IndexZoneMoveToPageNumber", 0};
    LongSetting ZoneRemoveLineGteLenPixels{this, "IndexZoneRemoveLineGteLenPixels", 64};
    LongSetting ZoneRemoveLineLteWidthPixels{this, "IndexZoneRemoveLineLteWidthPixels", 6};
    LongSetting ZoneRight{this, "IndexZoneRight", 0};
    LongSetting ZoneTop{this, "IndexZoneTop", 0};
    LongSetting ZoneAnchorLeft{this, "IndexZoneAnchorLeft", 0};
    LongSetting ZoneAnchorTop{this, "IndexZoneAnchorTop", 0};

    // Loading, saving and copying pass these over; they reach the store only while a switch is on.
    LongSetting ZoneLeftFinal{this, "IndexZoneLeftFinal", 0, {.copyIf = Never}};
    LongSetting ZoneRightFinal{this, "IndexZoneRightFinal", 0, {.copyIf = Never}};
    LongSetting ZoneTopFinal{this, "IndexZoneTopFinal", 0, {.copyIf = Never}};
    LongSetting ZoneBottomFinal{this, "IndexZoneBottomFinal", 0, {.copyIf = Never}};

    enum Recognition : qint32 {
        NoRecognition,
        BarcodeRecognition,
        TextRecognition,
        HandwritingRecognition,
        MarkRecognition
    };

    /// The first of the four recognition flags that is on.
    qint32 RecognitionType() const;
    void SetRecognitionType(qint32 type);

    BoundsRect Bounds() const;
    void SetBounds(const BoundsRect& bounds);
    /// Never negative; a size beyond 32 bits is an overflow.
    qint32 ZoneWidth() const;
    qint32 ZoneHeight() const;
};

}  // namespace corvana
