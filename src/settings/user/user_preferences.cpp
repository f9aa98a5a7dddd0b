/*
 * Tells whether the mail settings are filled in, and supplies the default folder for imports and
 * exports.
 */
#include "settings/user/user_preferences.h"

#include "foundation/system_folders.h"

namespace corvana {

// One empty text among the five gives false, so a server that needs no login still counts as not
// configured. `UseSMTPEmail` is not consulted.
bool UserPreferences::SMTPConfigured() const {
    return !QStringList{SMTPHost(), SMTPLogin(), SMTPPassword(), SMTPSendersName(), SMTPReplyAddress()}.contains("");
}

QString UserPreferences::UserDocumentsFolder() {
    return SystemFolders().UserMyDocuments();
}

}  // namespace corvana
