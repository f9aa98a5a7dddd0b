#include "settings/jobs/job_settings.h"

#include <QStringBuilder>

#include "settings/model/settings_context.h"

namespace corvana {

JobSettings_Class::JobSettings_Class() = default;
JobSettings_Class::~JobSettings_Class() = default;

bool JobSettings_Class::CreateText() const {
    const bool searchable = UseTextSearchablePDF();
    const QString type = ProfileFileType().toUpper();
    return type == u"PDF" ? searchable : type == u"TXT" || type == u"XLS" || type == u"RTF";
}

const SettingsKind& JobSettings_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "JobSettings_Class",
                                       .defaultsSection = "JOB DEFAULTS",
                                       .logNoun = "Job",
                                       .onFailure = SettingsKind::GoOnAfterFailure,
                                       .writesByForceSave = true};
    return kind;
}

QString JobSettings_Class::SectionName() const {
    return u"Settings_" % Name();
}

void JobSettings_Class::SetCurrentFolders(JobSettings_Class& source) {
    // The tokens take the values as they are held: a member that could not be read would only fail again.
    const SwitchGuard guard(source);
    source.SetAutoLoad(false);

    SettingsContext& context = SettingsContext::Current();
    CurrentInputDirectory = context.ExpandJobFolder(source.DefInputDirectory(), source);
    CurrentOutputDirectory = context.ExpandJobFolder(source.DefOutputDirectory(), source);
}

}  // namespace corvana
