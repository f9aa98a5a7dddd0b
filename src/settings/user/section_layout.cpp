/*
 * Chooses the section for the job button and annotation keys. Turning loading on probes the store
 * for one key of each group, turning saving on selects the separate sections, and the returned
 * functions look the choice up at each call.
 */
#include "settings/user/section_layout.h"

#include "foundation/settings_store.h"

namespace corvana {

void SectionLayout::SetAutoLoad(bool on) {
    if (on) {
        layout_ = {.useJobButtonsSection = Store().SettingExists(JobButtonsSectionName, "UseJobButtonMenuPage"),
                   .useAnnotationsSection = Store().SettingExists(AnnotationsSectionName, "EllipseTool_BackStyle")};
    }
    // Comes after the probing, so that the layout is settled by the time loading is on.
    SettingsObject::SetAutoLoad(on);
}

void SectionLayout::SetAutoSave(bool on) {
    if (on) layout_ = CurrentLayout;
    SettingsObject::SetAutoSave(on);
}

// The function holds `this` and not a copy of the layout, so a setting built with it follows later
// changes.
std::function<QString()> SectionLayout::JobButtonsSection() const {
    return [this] { return layout_.useJobButtonsSection ? JobButtonsSectionName : SectionName(); };
}

std::function<QString()> SectionLayout::AnnotationsSection() const {
    return [this] { return layout_.useAnnotationsSection ? AnnotationsSectionName : SectionName(); };
}

}  // namespace corvana
