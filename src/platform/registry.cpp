#include "platform/registry.h"

#include <algorithm>

#include <QStandardPaths>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/profile_file.h"

namespace corvana::Registry {
namespace {

/// A file that cannot be read holds no keys: nothing is ever written back to it.
template <typename Query, typename Result = std::invoke_result_t<Query, ProfileFile>>
Result Ask(Root root, Query query) {
    // The user's folder comes first, then the system's in their order of precedence.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : root == Root::CurrentUser ? folders.mid(0, 1) : folders.mid(1)) {
        const QString path = FileSystem::BuildPath(folder, "Tallowmere/registry.ini");
        if (IsMissingFile(path)) continue;
        try {
            return query(ProfileFile(path));
        } catch (const Error&) {
            break;
        }
    }
    return {};
}

}  // namespace

bool KeyExists(Root root, const QString& key) {
    const QStringList keys = Ask(root, [](ProfileFile file) { return file.SectionNames(); });
    return std::ranges::any_of(
        keys, [&](const QString& listed) { return (listed + u'\\').startsWith(key + u'\\', Qt::CaseInsensitive); });
}

std::optional<QString> TextValue(Root root, const QString& key, const QString& name) {
    return Ask(root, [&](ProfileFile file) { return ProfileEntries(file.SectionLines(key)).Find(name); });
}

std::optional<QString> ApplicationSetting(const QString& application, const QString& section, const QString& name) {
    return TextValue(Root::CurrentUser, QString(R"(Software\%1\%2)").arg(application, section), name);
}

}  // namespace corvana::Registry
