#pragma once

#include "foundation/bounds_rect.h"
#include "settings/model/numbered_settings.h"
#include "settings/model/setting.h"

namespace corvana {

class OmitZone_Collection;

/// A rectangle of a template page that is to be left out. Its keys stand in the page's section and are always written.
class OmitZone_Class final : public NumberedSettings {
public:
    BoolSetting Enabled{this, "OZEnabled", true};
    LongSetting Left{this, "OZLeft", 0};
    LongSetting Top{this, "OZTop", 0};
    LongSetting Right{this, "OZRight", 0};
    LongSetting bottom{this, "OZBottom", 0};

    BoundsRect Bounds() const;
    void SetBounds(const BoundsRect& bounds);
    qint32 Width() const { return Bounds().Width(); }
    qint32 Height() const { return Bounds().Height(); }

    OmitZone_Collection* Parent() const;
    const SettingsKind& Kind() const override;
};

}  // namespace corvana
