#include "settings/model/named_settings.h"

#include "foundation/debug_code.h"

namespace corvana {

void NamedSettings::SetName(const QString& name) {
    name_ = name;
    SetChangesSaved(false);
}

void NamedSettings::LogStart(Direction direction, const SettingsObject& target) const {
    if (!Kind().logNoun) return;
    const char* verb = direction == Direction::Save ? "Saving" : "Loading";
    Debug_Code::DebugMessage(QString("%1 %2 %3").arg(verb, Kind().logNoun, LoggedName(target)), LogLevel::Information);
}

void NamedSettings::LogOutcome(Direction direction, const SettingsObject& target, bool succeeded) const {
    if (!Kind().logNoun || !Kind().logsOutcome) return;
    const char* verb = direction == Direction::Save ? "saved" : "loaded";
    const char* outcome = succeeded ? "Successfully" : "with Errors";
    Debug_Code::DebugMessage(QString("%1 %2 %3 %4").arg(Kind().logNoun, verb, LoggedName(target), outcome),
                             succeeded ? LogLevel::Information : LogLevel::SevereWarning);
}

}  // namespace corvana
