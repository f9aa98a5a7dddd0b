#pragma once

#include "settings/support/settings_testing.h"
#include "settings/templates/ztr.h"

namespace corvana::test {

/// The template "T" of a store, not loaded.
inline std::shared_ptr<ZTR_Class> TemplateIn(const std::shared_ptr<SettingsStore_Class>& store) {
    auto ztr = std::make_shared<ZTR_Class>();
    ztr->SetName("T");
    ztr->SetSettingsStore(store);
    return ztr;
}

/// The template "T" as a restarted program would find it in the file.
inline std::shared_ptr<ZTR_Class> LoadedFrom(const SettingsFile& file) {
    std::shared_ptr<ZTR_Class> ztr = TemplateIn(file.Open());
    EXPECT_TRUE(ztr->Load());
    return ztr;
}

}  // namespace corvana::test
