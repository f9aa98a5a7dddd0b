#include "settings/definitions/omit_zone.h"

#include "foundation/common_functions.h"
#include "settings/definitions/omit_zone_collection.h"

namespace corvana {

BoundsRect OmitZone_Class::Bounds() const {
    return Common_Functions::MakeRect(Left(), Top(), Right(), bottom());
}

void OmitZone_Class::SetBounds(const BoundsRect& bounds) {
    Left.Set(bounds.Left);
    Top.Set(bounds.Top);
    Right.Set(bounds.Right);
    bottom.Set(bounds.Bottom);
}

OmitZone_Collection* OmitZone_Class::Parent() const {
    return ParentAs<OmitZone_Collection>();
}

const SettingsKind& OmitZone_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "OmitZone_Class"};
    return kind;
}

}  // namespace corvana
