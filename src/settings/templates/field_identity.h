#pragma once

#include "settings/model/numbered_settings.h"
#include "settings/model/setting.h"

namespace corvana {

class ZTR_Fields_Collection;

/// What all topics of a field build on: which field it is, and in which section its keys are.
///
/// Fields are saved in their template's zone sections, 200 to each. Older files have them in the template's own
/// section, from where a field is read until it has been saved once.
class FieldIdentity : public virtual NumberedSettings {
public:
    static constexpr qint32 FieldsPerSection = 200;
    static constexpr char NameKey[] = "IndexName";

    /// Always written, since its key shows which section holds the field.
    TextSetting Name{this, NameKey, "", {.rule = OwnSectionOnly}};

    /// Marks the field that is in no list, and of which a template's new fields are copies.
    bool IsDefault = false;

    ZTR_Fields_Collection* Parent() const;
    QString SectionName() const override;
    /// In older files that is the template's own section.
    QString LoadedSectionName() const override;
    /// Turning it on looks for the section in which the field is stored.
    void SetAutoLoad(bool on) override;
    void SetAutoSave(bool on) override;

    /// Only the field defaults have a section of their own to remove.
    void Delete() override;

    const SettingsKind& Kind() const override;

private:
    QString SectionIn(bool zoneSections) const;

    bool useZoneSections_ = true;
    bool loadedFromZoneSections_ = true;
};

/// The section of a template's fields 0 to 199 (`block` 0), 200 to 399 (1), and so on.
QString ZoneSectionName(const QString& templateSection, qint32 block);

}  // namespace corvana
