#include "foundation/settings_code.h"

#include <QStringList>

#include "foundation/debug_code.h"
#include "foundation/text_ops.h"
#include "platform/environment.h"
#include "platform/system_error.h"

namespace corvana::Settings_Code {
namespace {

void ReportSystemError(const QString& procedure, qint32 number) {
    Debug_Code::ReportError("Settings_Code", procedure,
                            QString("Error: %1 - %2").arg(number).arg(SystemError::Text(number)));
}

}  // namespace

QString ReplaceEnvironmentStrings(const QString& text) {
    return Environment::Expand(text);
}

QString ReplacePathWithEnvironmentStrings(const QString& path) {
    const auto folded = Environment::Fold(path);
    return folded ? TextOps::Trim(*folded) : path;
}

QString GetEnvVariable(const QString& name) {
    QString value = Environment::Variable(name).value_or(QString());
    if (value.isEmpty()) ReportSystemError("GetEnvVariable", SystemError::VariableNotFound);
    return value;
}

bool SetEnvVariable(const QString& name, const QString& value) {
    const bool isSet = Environment::SetVariable(name, value);
    if (!isSet) ReportSystemError("SetEnvVariable", SystemError::InvalidParameter);
    return isSet;
}

void AppendToPathVariable(const QString& folder) {
    using Environment::ListSeparator;
    if (folder.isEmpty()) return;
    if (folder.contains(ListSeparator)) {
        // It would become two entries, the second of them relative to the current folder.
        ReportSystemError("AppendToPathVariable", SystemError::InvalidParameter);
        return;
    }
    QString path = TextOps::Trim(GetEnvVariable("PATH"));
    if (path.split(ListSeparator).contains(folder, Qt::CaseInsensitive)) return;

    // An empty entry would stand for the current folder.
    if (!path.isEmpty() && !path.endsWith(ListSeparator)) path += ListSeparator;
    SetEnvVariable("PATH", path + folder);
}

}  // namespace corvana::Settings_Code
