#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// What a template's mark groups have where they store nothing of their own.
class TemplateGroupDefaults : public virtual SettingsObject {
public:
    TextSetting OMRGroupDefaultName{this, "OMRGroupDefaultName", "Group "};
    TextSetting OMRGroupValidHits{this, "OMRGroupValidHits", "1", FromOlderHitLimits()};

private:
    TextSetting::Options FromOlderHitLimits();
};

}  // namespace corvana
