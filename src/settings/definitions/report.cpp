#include "settings/definitions/report.h"

namespace corvana {

Report_Class::Report_Class() = default;
Report_Class::~Report_Class() = default;

const SettingsKind& Report_Class::Kind() const {
    static constexpr SettingsKind kind{
        .className = "Report_Class",
        .defaultsSection = "REPORT DEFAULTS",
        .logNoun = "Report",
        .writesByForceSave = true,
    };
    return kind;
}

}  // namespace corvana
