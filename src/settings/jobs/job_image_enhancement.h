#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How a scanned page is turned, trimmed and cleaned.
class JobImageEnhancement : public virtual SettingsObject {
public:
    LongSetting IERotatePagesAdvanced{this, "IERotatePagesAdvanced", 0};
    LongSetting IERotateFirstPageCount{this, "IERotateFirstPageCount", 1};
    BoolSetting IERotateLeft90{this, "IERotateLeft90", false};
    BoolSetting IERotateRight90{this, "IERotateRight90", false};

    BoolSetting IECropBorder{this, "IECropBorder", false};
    LongSetting IECropBorderPixels{this, "IECropBorderPixels", 0};
    BoolSetting IEEraseBorder{this, "IEEraseBorder", false};
    LongSetting IEEraseBorderPixels{this, "IEEraseBorderPixels", 0};
    BoolSetting IEDeskew{this, "IEDeskew", true};
    TextSetting IEDeskewType{this, "IEDeskewType", "Normal"};
    BoolSetting IEDespeckle1{this, "IEDespeckle1", true};
    BoolSetting IEDespeckle3{this, "IEDespeckle3", false};

    BoolSetting IEDeleteBlankPages{this, "IEDeleteBlankPages", false};
    LongSetting BlankPageHorizontalAreaPercent{this, "BlankPageHorizontalAreaPercent", 97};
    LongSetting BlankPageVerticalAreaPercent{this, "BlankPageVerticalAreaPercent", 97};

    BoolSetting IERotateAuto{this, "IERotateAuto", false};
    BoolSetting IERotateAutoBCR{this, "IERotateAutoBCR", false};
    BoolSetting IERotate180{this, "IERotate180", false};
    BoolSetting IEMirror{this, "IEMirror", false};
    LongSetting PageOrder{this, "PageOrder", 0};

    BoolSetting IENegate{this, "IENegate", false};
    BoolSetting IEAutoNegate{this, "IEAutoNegate", false};
    TextSetting IEAutoNegateBlackThresholdPercentage{this, "IEAutoNegateBlackThresholdPercentage", "60"};

    /// 0 for a type that is not known.
    qint32 IEDeskewTypeIndex() const;
};

}  // namespace corvana
