#pragma once

#include "settings/model/settings_object.h"

namespace corvana {

/// A settings object with a name, and a section that is called after it.
class NamedSettings : public virtual SettingsObject {
public:
    const QString& Name() const { return name_; }
    /// Moves no section, and does not change the name under which a collection finds the object.
    void SetName(const QString& name);

protected:
    void LogStart(Direction direction, const SettingsObject& target) const override;
    void LogOutcome(Direction direction, const SettingsObject& target, bool succeeded) const override;
    /// The name in the copier's log lines; in a copy, the source's.
    virtual QString LoggedName(const SettingsObject& /*target*/) const { return name_; }

private:
    QString name_;
};

}  // namespace corvana
