#include "platform/environment.h"

#include <array>

#include <QDir>

#include <unistd.h>

#include "platform/special_folders.h"

namespace corvana::Environment {
namespace {

/// Far beyond any path. A default that grew without limit would be copied into every item of a list.
constexpr qsizetype LongestExpansion = 32'767;

struct FolderVariable {
    QLatin1String name;
    QString (*standIn)();
};

constexpr std::array FolderVariables{
    FolderVariable{QLatin1String("APPDATA"), [] { return SpecialFolderPath(SpecialFolder::UserApplicationData); }},
    FolderVariable{QLatin1String("ALLUSERSPROFILE"),
                   [] { return SpecialFolderPath(SpecialFolder::CommonApplicationData); }},
    FolderVariable{QLatin1String("USERPROFILE"), &QDir::homePath},
};

// An entry ends its name at the first "=", and a null character would cut a C string short.
bool IsValidName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'=') && !name.contains(QChar::Null);
}

/// Searches in place: every path that names a stand-in comes by here, and a copy of the environment is dear.
std::optional<QString> VariableInAnyCase(const QString& name) {
    for (char** entry = environ; entry && *entry; ++entry) {
        const QByteArrayView line(*entry);
        const qsizetype equals = line.indexOf('=');
        // An entry without a name or without "=" is passed over. Of several names that differ only
        // in case, the first in the environment wins.
        if (equals > 0 && name.compare(QString::fromLocal8Bit(line.first(equals)), Qt::CaseInsensitive) == 0) {
            return QString::fromLocal8Bit(line.sliced(equals + 1));
        }
    }
    return std::nullopt;
}

// The separator is needed so that "/home/ann" does not take in "/home/anna".
bool IsWithin(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/') || path.startsWith(folder + u'\\');
}

}  // namespace

std::optional<QString> Variable(const QString& name) {
    if (!IsValidName(name)) return std::nullopt;
    if (const QByteArray exact = name.toLocal8Bit(); qEnvironmentVariableIsSet(exact.constData())) {
        return qEnvironmentVariable(exact.constData());
    }
    if (auto value = VariableInAnyCase(name)) return value;
    for (const FolderVariable& variable : FolderVariables) {
        if (name.compare(variable.name, Qt::CaseInsensitive) == 0) return variable.standIn();
    }
    return std::nullopt;
}

bool SetVariable(const QString& name, const QString& value) {
    return IsValidName(name) && !value.contains(QChar::Null) &&
           qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

QString Expand(const QString& text) {
    QString expanded = text;
    for (qsizetype open = expanded.indexOf(u'%'); open >= 0;) {
        const qsizetype close = expanded.indexOf(u'%', open + 1);
        if (close < 0) break;
        // An empty name is never known, so in "%%HOME%" the first sign stays and the second one
        // opens the variable.
        if (const auto value = Variable(expanded.sliced(open + 1, close - open - 1))) {
            expanded.replace(open, close - open + 1, *value);
            // This also gives up the replacements already made.
            if (expanded.size() > LongestExpansion) return text;
            // Going on behind the value keeps a variable that names itself from looping for ever.
            open = expanded.indexOf(u'%', open + value->size());
        } else {
            open = close;  // The first sign was a plain one, as in "100% of %HOME%".
        }
    }
    return expanded;
}

std::optional<QString> Fold(const QString& path) {
    std::optional<QString> folded;
    qsizetype longest = 0;
    for (const FolderVariable& variable : FolderVariables) {
        QString folder = Variable(variable.name).value_or(QString());
        // IsWithin adds its own separator. A folder "/" becomes empty here and so never matches.
        if (folder.endsWith(u'/')) folder.chop(1);
        // With the home folder "/home/ann" and APPDATA "/home/ann/.config", the path
        // "/home/ann/.config/x" becomes "%APPDATA%/x". At equal length the earlier table entry
        // stays.
        if (folder.size() > longest && IsWithin(path, folder)) {
            longest = folder.size();
            folded = QString("%%1%").arg(variable.name) + path.sliced(longest);
        }
    }
    return folded;
}

}  // namespace corvana::Environment
