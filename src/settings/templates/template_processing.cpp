#include "settings/templates/template_processing.h"

#include "platform/file_system.h"

namespace corvana {

PathSetting::Options TemplateProcessing::TemplatePathOptions() {
    static constexpr char olderKey[] = "IndexZoneFilename";
    const auto takeOver = [](const OwnKeys& keys) {
        return keys[olderKey].Exists() ? std::optional(PathFamily::Read(keys[olderKey])) : std::nullopt;
    };
    // The defaults key is made by a save, though not by a load.
    const auto write = [this](const QString& fileName) {
        PathFamily::Read({Store(), Kind().defaultsSection, TemplatePath.OwnKey().key}, {}, /*create=*/true);
        TemplatePath.WriteByRule(fileName);
    };
    return {
        .createsDefault = false,
        .olderKeys = {olderKey},
        .takeOver = takeOver,
        .onSet = FileSystem::GetFileName,
        .write = write,
    };
}

}  // namespace corvana
