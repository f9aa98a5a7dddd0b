#pragma once

#include <QDateTime>
#include <QStringList>

namespace corvana {
class CorvanaSettings_Class;
class JobSettings_Class;
class Route_Class;
}  // namespace corvana

/// Folder names, file names and output texts hold tokens such as "<<JOB>>", which match in any letter case.
/// A token's value is asked for only if the token occurs; an error in getting it reaches the caller.
namespace corvana::ZTR_Code {

/// As a page count or a page number.
inline constexpr qint32 NotGiven = -1;

/// Replaces "<<S2>>" to "<<S20>>" and the named system tokens. That of an argument that is empty, negative or null
/// stays in the text; but a null `job` is set to the current one.
QString ExpandSystemTokens(const CorvanaSettings_Class& settings, const QString& text, const QDateTime& processedTime,
                           const QString& importFileName, qint32 pageCount, const QString& md5Path, qint32 pageNumber,
                           const QString& importPath, JobSettings_Class*& job, const Route_Class* route);

/// Replaces "<<Fn>>" by the value of field n of the current template, "<<Gn>>" by the output of the members of its mark
/// group n, and "<<Hn>>" by that of those that were hit. `fieldTexts`, if given, are the fields' values.
/// Unless forced, it does nothing while the current job names no template.
QString ExpandFieldTokens(CorvanaSettings_Class& settings, const QString& text, const QStringList* fieldTexts,
                          bool force);

}  // namespace corvana::ZTR_Code
