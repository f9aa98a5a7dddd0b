#pragma once

#include "settings/templates/field_identity.h"

namespace corvana {

/// How the text or the barcode in a field's zone is read.
class FieldReading : public virtual FieldIdentity {
public:
    BoolSetting CreateDocushareFolder{this, "IndexCreateDocushareFolder", false};

    LongSetting ICROCRType{this, "IndexICROCRType", 0};
    TextSetting ICROCRLanguage{this, "ICROCRLanguage", "English"};
    TextSetting OCRXpressLanguage{this, "OCRXpressLanguage", "English"};

    TextSetting ReadBarcodeNumber{this, "IndexReadBarcodeNumber", "1"};
    TextSetting BarcodeStartsWith{this, "IndexBarcodeStartsWith", ""};
    LongSetting BarcodeMinimumLength{this, "IndexBarcodeMinimumLength", 0};
    LongSetting BarcodeMaximumLength{this, "IndexBarcodeMaximumLength", 0};
    BoolSetting BarcodeLocatedAnywhere{this, "IndexBarcodeLocatedAnywhere", false};

    BoolSetting ZoneLocatedRelativeToCorner{this, "IndexZoneLocatedRelativeToCorner", false};
    BoolSetting RotateAutoBCR{this, "IndexRotateAutoBCR", false};
    LongSetting IndexCase{this, "IndexCase", 0};
    LongSetting RotateZoneBy{this, "RotateZoneBy", 0};
    TextSetting InputCharactersToRemove{this, "IndexZTRRemoveZoneInputCharacters", ""};
};

}  // namespace corvana
