#pragma once

#include "foundation/bounds_rect.h"
#include "settings/model/numbered_settings.h"
#include "settings/model/setting.h"

namespace corvana {

class ZTR_Point_Collection;

/// A registration point of a template page. Its keys stand in the page's section, over [ZTR POINT DEFAULTS].
class ZTR_Point_Class final : public NumberedSettings {
public:
    ZTR_Point_Class();
    ~ZTR_Point_Class() override;

    BoolSetting PointEnabled{this, "PointEnabled", true};
    LongSetting Left{this, "Left", 0};
    LongSetting Top{this, "Top", 0};
    LongSetting Right{this, "Right", 0};
    LongSetting bottom{this, "Bottom", 0};

    LongSetting SearchAreaPercent{this, "SearchAreaPercent", 400};
    TextSetting SearchText{this, "SearchText", ""};
    LongSetting MatchPercentageRequired{this, "MatchPercentageRequired", 100};
    TextSetting OCRXpressLanguage{this, "OCRXpressLanguage", "English", {.createsDefault = false}};
    TextSetting FoundText{this, "FoundText", ""};
    LongSetting posX{this, "PosX", 0};
    LongSetting posY{this, "PosY", 0};

    BoolSetting ThickenLines{this, "ThickenLines", false};
    BoolSetting ThinLines{this, "ThinLines", false};
    BoolSetting Despeckle{this, "Despeckle", false};
    LongSetting DespecklePixels{this, "DespecklePixels", 1};
    BoolSetting Deskew{this, "Deskew", false};
    BoolSetting Negate{this, "Negate", false};
    LongSetting ResizeHorizontally{this, "ResizeHorizontally", 0};
    LongSetting ResizeVertically{this, "ResizeVertically", 0};

    LongSetting ColourRedStart{this, "ColourRedStart", 1};
    LongSetting ColourRedEnd{this, "ColourRedEnd", 175};
    LongSetting ColourRedReplace{this, "ColourRedReplace", 0};
    LongSetting ColourGreenStart{this, "ColourGreenStart", 1};
    LongSetting ColourGreenEnd{this, "ColourGreenEnd", 175};
    LongSetting ColourGreenReplace{this, "ColourGreenReplace", 0};
    LongSetting ColourBlueStart{this, "ColourBlueStart", 1};
    LongSetting ColourBlueEnd{this, "ColourBlueEnd", 175};
    LongSetting ColourBlueReplace{this, "ColourBlueReplace", 0};

    BoundsRect Bounds() const;
    void SetBounds(const BoundsRect& bounds);
    qint32 Width() const { return Bounds().Width(); }
    qint32 Height() const { return Bounds().Height(); }

    /// The search box is centred on the rectangle. Where it would begin before the image, it is moved, not cut.
    qint32 SearchWidth() const;
    qint32 SearchHeight() const;
    qint32 SearchLeft() const;
    qint32 SearchTop() const;

    /// The search box as it is cut at the image's last column and row.
    qint32 CalculateSearchRight(qint32 imageWidth) const;
    qint32 CalculateSearchBottom(qint32 imageHeight) const;
    qint32 CalculateMaxWidth(qint32 imageWidth) const;
    qint32 CalculateMaxHeight(qint32 imageHeight) const;

    ZTR_Point_Collection* Parent() const;
    const SettingsKind& Kind() const override;
};

}  // namespace corvana
