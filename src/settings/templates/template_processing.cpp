#include "settings/templates/template_processing.h"

#include "platform/file_system.h"
#include "settings/templates/older_keys.h"

namespace corvana {

PathSetting::Options TemplateProcessing::TemplatePathOptions() {
    PathSetting::Options options = FormerlyUnder<PathFamily>("IndexZoneFilename");
    options.onSet = FileSystem::GetFileName;
    // The defaults key is made by a save, though not by a load.
    options.createsDefault = false;
    options.write = [this](const QString& fileName) {
        PathFamily::Read(TemplatePath.DefaultsKey(), {}, /*create=*/true);
        TemplatePath.WriteByRule(fileName);
    };
    return options;
}

}  // namespace corvana
