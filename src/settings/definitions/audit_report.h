#pragma once

#include "settings/model/numbered_settings.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana {

class AuditReports_Collection;

/// The name, the place and the form of one audit report.
class AuditReport_Class final : public NumberedSettings {
public:
    /// The keys of all definitions are here, not in their list's section.
    static constexpr char KeysSection[] = "Settings";

    AuditReport_Class();
    ~AuditReport_Class() override;

    /// Taking the name of another definition in the list is an error, and changes nothing.
    TextSetting Name{this, "Name", "", {.section = InSection(KeysSection), .onSet = RefusesTakenNames()}};
    TextSetting folder{this, "Folder", UnderDataFolder("Reports"), {.section = InSection(KeysSection)}};
    LongSetting ReportFormat{this, "ReportFormat", 0, {.section = InSection(KeysSection)}};
    LongSetting OutputType{this, "OutputType", 1, {.section = InSection(KeysSection)}};
    TextSetting DetailColumns{this, "DetailColumns", "", {.section = InSection(KeysSection)}};

    /// Whether the name in memory is this one, in any letter case.
    bool IsCalled(const QString& name) const;

    /// Removes the keys from the cache; the file loses them when their section is next written.
    void Delete() override;

    AuditReports_Collection* Parent() const;
    const SettingsKind& Kind() const override;

private:
    void WriteSections() override;
    std::function<QString(const QString&)> RefusesTakenNames();
};

}  // namespace corvana
