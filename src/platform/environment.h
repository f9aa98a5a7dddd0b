#pragma once

#include <optional>

#include <QString>

/// The environment of the running process.
namespace corvana::Environment {

/// Stands between the folders of PATH.
inline constexpr QChar ListSeparator = u':';

/// Looks for the exact name, then for the name in any letter case. Unless they are set, APPDATA, ALLUSERSPROFILE and
/// USERPROFILE stand for the user's application data folder, the common one and the home folder.
std::optional<QString> Variable(const QString& name);
/// False for a name or a value that the environment cannot hold.
bool SetVariable(const QString& name, const QString& value);

/// Replaces each %NAME% of a known variable by its value, which is not expanded in its turn.
/// A text that would grow beyond all measure stays as it is.
QString Expand(const QString& text);
/// Writes the longest run of leading folders that a folder variable stands for as %NAME%; nothing if there is none.
std::optional<QString> Fold(const QString& path);

}  // namespace corvana::Environment
