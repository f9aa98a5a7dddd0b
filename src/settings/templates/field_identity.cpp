#include "settings/templates/field_identity.h"

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "settings/templates/ztr_fields_collection.h"

namespace corvana {

QString ZoneSectionName(const QString& templateSection, qint32 block) {
    return templateSection + "_Zones" + (block > 0 ? QString::number(block) : QString());
}

ZTR_Fields_Collection* FieldIdentity::Parent() const {
    return ParentAs<ZTR_Fields_Collection>();
}

QString FieldIdentity::SectionName() const {
    // A load ends by putting AutoSave back on without its setter.
    return SectionIn(useZoneSections_ || AutoSave());
}

QString FieldIdentity::LoadedSectionName() const {
    return SectionIn(loadedFromZoneSections_);
}

QString FieldIdentity::SectionIn(bool zoneSections) const {
    if (IsDefault) return ParentSectionName() + "_Defaults";
    if (zoneSections) return ZoneSectionName(ParentSectionName(), index() / FieldsPerSection);
    return ParentSectionName();
}

void FieldIdentity::SetAutoLoad(bool on) {
    if (on) {
        useZoneSections_ = true;
        useZoneSections_ = Name.IsStored();
        loadedFromZoneSections_ = useZoneSections_;
    }
    NumberedSettings::SetAutoLoad(on);
}

void FieldIdentity::SetAutoSave(bool on) {
    if (on) useZoneSections_ = true;
    NumberedSettings::SetAutoSave(on);
}

void FieldIdentity::Delete() {
    if (IsDefault) Attempt(Kind().className, "Delete", [&] { Store().DeleteSection(SectionName()); });
    NumberedSettings::Delete();
}

const SettingsKind& FieldIdentity::Kind() const {
    static constexpr SettingsKind kind{.className = "ZTR_Field_Class", .defaultsSection = "ZTR FIELD DEFAULTS"};
    return kind;
}

}  // namespace corvana
