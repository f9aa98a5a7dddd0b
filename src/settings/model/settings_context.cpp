#include "settings/model/settings_context.h"

#include <vector>

#include "platform/error.h"
#include "platform/file_system.h"

namespace corvana {
namespace {

std::vector<SettingsContext*>& Living() {
    static std::vector<SettingsContext*> contexts;
    return contexts;
}

}  // namespace

SettingsContext& SettingsContext::Current() {
    if (Living().empty()) throw Errors::ObjectNotSet("SettingsContext");
    return *Living().back();
}

SettingsContext::SettingsContext() {
    Living().push_back(this);
}

SettingsContext::~SettingsContext() {
    std::erase(Living(), this);
}

std::function<QString()> UnderDataFolder(const char* folder) {
    return [folder] { return FileSystem::BuildPath(SettingsContext::Current().ApplicationDataPath(), folder); };
}

std::function<QString()> UnderRoutingFolder(const char* folder) {
    return [folder] { return FileSystem::BuildPath(SettingsContext::Current().RoutingFolder(), folder); };
}

}  // namespace corvana
