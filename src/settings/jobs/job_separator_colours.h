#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The colour thresholds for replacing a separator page.
class JobSeparatorColours : public virtual SettingsObject {
public:
    LongSetting SeparatorPageReplaceRedColourThreshold{
        this, "SeparatorPageReplaceRedColourThreshold", 175, {.afterRead = AtMost<255>}};
    LongSetting SeparatorPageReplaceGreenColourThreshold{
        this, "SeparatorPageReplaceGreenColourThreshold", 175, {.afterRead = AtMost<255>}};
    LongSetting SeparatorPageReplaceBlueColourThreshold{
        this, "SeparatorPageReplaceBlueColourThreshold", 175, {.afterRead = AtMost<255>}};
};

}  // namespace corvana
