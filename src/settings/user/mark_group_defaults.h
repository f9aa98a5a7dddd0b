#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// What a new mark group of a recognition template starts out with.
class MarkGroupDefaults : public virtual SettingsObject {
public:
    LongSetting DefaultOMR_BoxHeight{this, "DefaultOMR_BoxHeight", 40};
    LongSetting DefaultOMR_BoxWidth{this, "DefaultOMR_BoxWidth", 40};
    LongSetting DefaultGroupRows{this, "DefaultGroupRows", 1};
    LongSetting DefaultGroupColumns{this, "DefaultGroupColumns", 1};
    TextSetting DefaultOMR_BoxHitValue{this, "DefaultOMR_BoxHitValue", "1"};
    TextSetting DefaultOMR_BoxMissValue{this, "DefaultOMR_BoxMissValue", "0"};
    LongSetting DefineOMRGroupLayoutBy{this, "DefineOMRGroupLayoutBy", 0};
};

}  // namespace corvana
