#include "platform/registry.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>

#include "platform/file_system.h"

namespace corvana::Registry {
namespace {

/// The lines of the root's file, trimmed; none when it cannot be read.
QStringList Lines(Root root) {
    // The user's folder comes first, then the system's in their order of precedence.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : root == Root::CurrentUser ? folders.mid(0, 1) : folders.mid(1)) {
        QFile file(FileSystem::BuildPath(folder, "Tallowmere/registry.ini"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        std::ranges::transform(lines, lines.begin(), [](const QString& line) { return line.trimmed(); });
        return lines;
    }
    return {};
}

}  // namespace

bool KeyExists(Root root, const QString& key) {
    return std::ranges::any_of(Lines(root), [&](const QString& line) {
        return line.startsWith(u'[' + key + u']', Qt::CaseInsensitive) ||
               line.startsWith(u'[' + key + u'\\', Qt::CaseInsensitive);
    });
}

std::optional<QString> TextValue(Root root, const QString& key, const QString& name) {
    bool inKey = false;
    for (const QString& line : Lines(root)) {
        if (line.startsWith(u'[')) {
            inKey = line.startsWith(u'[' + key + u']', Qt::CaseInsensitive);
        } else if (inKey && line.section(u'=', 0, 0).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return line.section(u'=', 1).trimmed();
        }
    }
    return std::nullopt;
}

std::optional<QString> ApplicationSetting(const QString& application, const QString& section, const QString& name) {
    return TextValue(Root::CurrentUser, QString(R"(Software\%1\%2)").arg(application, section), name);
}

}  // namespace corvana::Registry
