#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana {

/// A named set of choices for a report.
class Report_Class final : public NamedSettings {
public:
    Report_Class();
    ~Report_Class() override;

    LongSetting SelectedType{this, "SelectedType", 0};
    TextSetting SelectedDetailColumns{this, "SelectedDetailColumns", ""};
    BoolSetting SelectedDetails{this, "SelectedDetails", true};

    PathSetting SelectedFolder{this, "SelectedFolder", UnderDataFolder("Reports")};
    LongSetting SelectedFormat{this, "SelectedFormat", 0};
    LongSetting SelectedOutputType{this, "SelectedOutputType", 1};

    TextSetting SelectedJobOrRouteName{this, "SelectedJobOrRouteName", ""};
    TextSetting SelectedWorkstation{this, "SelectedWorkstation", ""};
    TextSetting SelectedOperator{this, "SelectedOperator", ""};

    const SettingsKind& Kind() const override;
    QString SectionName() const override { return "Reports_" + Name(); }
};

}  // namespace corvana
