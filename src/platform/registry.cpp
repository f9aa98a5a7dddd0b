#include "platform/registry.h"

#include <QStandardPaths>
#include <algorithm>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/profile_text.h"

namespace corvana::Registry {
namespace {

/// A file that cannot be read holds no keys: nothing is ever written back to it.
ProfileText Keys(Root root) {
    // The user's folder comes first, then the system's in their order of precedence.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : root == Root::CurrentUser ? folders.mid(0, 1) : folders.mid(1)) {
        try {
            if (auto bytes = ReadFileIfExists(FileSystem::BuildPath(folder, "Tallowmere/registry.ini"))) {
                return ProfileText(*std::move(bytes));
            }
        } catch (const Error&) {
            break;
        }
    }
    return ProfileText();
}

}  // namespace

bool KeyExists(Root root, const QString& key) {
    return std::ranges::any_of(Keys(root).SectionNames(), [&](const QString& listed) {
        return (listed + u'\\').startsWith(key + u'\\', Qt::CaseInsensitive);
    });
}

std::optional<QString> TextValue(Root root, const QString& key, const QString& name) {
    const ProfileEntries values = ParseProfileEntries(Keys(root).SectionLines(key));
    const QString* value = values.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QString> ApplicationSetting(const QString& application, const QString& section, const QString& name) {
    return TextValue(Root::CurrentUser, QString(R"(Software\%1\%2)").arg(application, section), name);
}

}  // namespace corvana::Registry
