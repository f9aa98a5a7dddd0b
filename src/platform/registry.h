#pragma once

#include <optional>

#include <QString>

/// Read-only keys, kept in the INI file "Tallowmere/registry.ini" of the system's configuration folder (the machine's
/// keys) or of the user's. A section is named after the key's path; names are compared ignoring case.
namespace corvana::Registry {

enum class Root { LocalMachine, CurrentUser };

/// A key also exists when only keys below it are listed.
bool KeyExists(Root root, const QString& key);
std::optional<QString> TextValue(Root root, const QString& key, const QString& name);

/// A value of the user's key "Software\<application>\<section>".
std::optional<QString> ApplicationSetting(const QString& application, const QString& section, const QString& name);

}  // namespace corvana::Registry
