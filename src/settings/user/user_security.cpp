/*
 * Builds the path of the audit database from the audit directory setting, and that of its template
 * from the application's folder.
 */
#include "settings/user/user_security.h"

#include "platform/file_system.h"
#include "settings/model/settings_context.h"

namespace corvana {

// Put together at each call, so it follows a change of `AuditDirectory`. Whether the file exists
// is not checked.
QString UserSecurity::AuditDatabasePath() const {
    return FileSystem::BuildPath(AuditDirectory(), "Corvana_Audit.mdb");
}

QString UserSecurity::AuditTemplatePath() const {
    return FileSystem::BuildPath(SettingsContext::Current().ApplicationPath(), "Corvana_Audit_Template.mdb");
}

}  // namespace corvana
