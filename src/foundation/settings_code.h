#pragma once

#include <QString>

/// Lets stored paths travel between machines and users as "%APPDATA%/Scans". Failures are logged, never thrown.
namespace corvana::Settings_Code {

/// Variables that are not defined stay as they are written.
QString ReplaceEnvironmentStrings(const QString& text);
/// A path that begins with no variable's folder comes back unchanged.
QString ReplacePathWithEnvironmentStrings(const QString& path);

/// A variable that is missing or empty is reported.
QString GetEnvVariable(const QString& name);
bool SetEnvVariable(const QString& name, const QString& value);

/// Appends the folder to this process's PATH unless it is one of its entries.
void AppendToPathVariable(const QString& folder);

}  // namespace corvana::Settings_Code
