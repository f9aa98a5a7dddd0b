#include "settings/definitions/audit_report.h"

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "settings/definitions/audit_reports_collection.h"

namespace corvana {

AuditReport_Class::AuditReport_Class() = default;
AuditReport_Class::~AuditReport_Class() = default;

bool AuditReport_Class::IsCalled(const QString& name) const {
    return Name.Held().compare(name, Qt::CaseInsensitive) == 0;
}

void AuditReport_Class::Delete() {
    const auto removeKey = [this](const auto& setting) {
        Attempt(Kind().className, "Delete",
                [&] { Store().INIFile().RemoveSetting(KeysSection, setting.OwnKey().key); });
    };
    removeKey(Name);
    removeKey(folder);
    removeKey(ReportFormat);
    removeKey(OutputType);
    removeKey(DetailColumns);
    NumberedSettings::Delete();
}

AuditReports_Collection* AuditReport_Class::Parent() const {
    return ParentAs<AuditReports_Collection>();
}

const SettingsKind& AuditReport_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "AuditReport_Class"};
    return kind;
}

void AuditReport_Class::WriteSections() {
    Store().INIFile().SaveSection(KeysSection);
}

std::function<QString(const QString&)> AuditReport_Class::RefusesTakenNames() {
    return [this](const QString& name) {
        // What the file holds is taken as it is, so a definition may have a namesake already.
        const bool renamed = !AutoLoad() && !IsCalled(name);
        const AuditReports_Collection* list = Parent();
        if (renamed && list && list->item_index(index()) == this && list->Contains(name)) {
            throw Errors::DuplicateKey(Kind().className);
        }
        return name;
    };
}

}  // namespace corvana
