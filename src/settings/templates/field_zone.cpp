#include "settings/templates/field_zone.h"

#include <cstdlib>

#include "foundation/checked_long.h"
#include "foundation/common_functions.h"

namespace corvana {
namespace {

qint32 Distance(qint64 from, qint64 to) {
    return CheckedLong(std::abs(to - from));
}

}  // namespace

qint32 FieldZone::RecognitionType() const {
    if (UseZoneAsBCRZone()) return BarcodeRecognition;
    if (UseZoneAsOCRZone()) return TextRecognition;
    if (UseZoneAsICRZone()) return HandwritingRecognition;
    return UseZoneAsOMRZone() ? MarkRecognition : NoRecognition;
}

void FieldZone::SetRecognitionType(qint32 type) {
    UseZoneAsBCRZone.Set(type == BarcodeRecognition);
    UseZoneAsOCRZone.Set(type == TextRecognition);
    UseZoneAsICRZone.Set(type == HandwritingRecognition);
    UseZoneAsOMRZone.Set(type == MarkRecognition);
}

BoundsRect FieldZone::Bounds() const {
    return Common_Functions::MakeRect(ZoneLeft(), ZoneTop(), ZoneRight(), ZoneBottom());
}

void FieldZone::SetBounds(const BoundsRect& bounds) {
    ZoneLeft.Set(bounds.Left);
    ZoneTop.Set(bounds.Top);
    ZoneRight.Set(bounds.Right);
    ZoneBottom.Set(bounds.Bottom);
}

qint32 FieldZone::ZoneWidth() const {
    return Distance(ZoneLeft(), ZoneRight());
}

qint32 FieldZone::ZoneHeight() const {
    return Distance(ZoneTop(), ZoneBottom());
}

}  // namespace corvana
