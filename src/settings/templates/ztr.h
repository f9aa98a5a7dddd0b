#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/plugin_values.h"
#include "settings/templates/template_document_stores.h"
#include "settings/templates/template_group_defaults.h"
#include "settings/templates/template_options.h"
#include "settings/templates/template_output_files.h"
#include "settings/templates/template_processing.h"
#include "settings/templates/ztr_field.h"
#include "settings/templates/ztr_fields_collection.h"
#include "settings/templates/ztr_omr_group_collection.h"
#include "settings/templates/ztr_temp_page_collection.h"

namespace corvana {

/// One recognition template: the section [ZTR_<name>] over [ZTR DEFAULTS], and its structure, whose sections add
/// "_Zones", "_Groups", "_Page" or "_Defaults" to that name.
///
/// A copy goes over the target's fields, groups and pages index by index; those that the target has beyond stay.
class ZTR_Class final : public NamedSettings,
                        public TemplateGroupDefaults,
                        public TemplateProcessing,
                        public TemplateOutputFiles,
                        public TemplateOptions,
                        public TemplateDocumentStores,
                        public PluginValues {
public:
    ZTR_Class();
    ~ZTR_Class() override;

    ZTR_Fields_Collection Fields{this};
    ZTR_OMRGroup_Collection OMRGroups{this};
    ZTR_TempPage_Collection TemplatePages{this};
    /// What a new field starts as. It is no item of the field list.
    ZTR_Field_Class FieldDefaults;

    /// The names of the columns of an output file.
    QStringList FieldNamesForUpload(qint32 indexFileIndex) const;
    static bool UsingZTRRedactionOn1stOutputFile(const ZTR_Class& currentZTR);
    static bool UsingZTRRedactionOn2ndOutputFile(const ZTR_Class& currentZTR);
    bool UsesFieldAsRoutingText() const;

    /// Held in memory alone, and false unless the first page has the alignment type that can raise one.
    bool HasRegoException() const;
    void SetHasRegoException(bool raised) { hasRegoException_ = raised; }

    /// Whether a template of that name has this section, or would have it as it grows.
    static bool OwnsSection(const QString& templateName, const QString& section);
    static QString SectionOf(const QString& templateName) { return "ZTR_" + templateName; }

    /// Removes every section of the template, loaded or not, but for one that another listed template has too.
    void Delete() override;
    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;

    const SettingsKind& Kind() const override;
    QString SectionName() const override { return SectionOf(Name()); }

private:
    bool LoadParts() override;
    bool SaveParts() override;
    bool CopyPartsTo(SettingsObject& target) override;
    QString LoggedName(const SettingsObject& target) const override;

    void DeriveIntegrationType();
    bool SharesSection(const QString& section) const;

    bool hasRegoException_ = false;
};

}  // namespace corvana
