#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/plugin_values.h"
#include "settings/uploads/upload_fields_setting.h"
#include "settings/uploads/upload_legacy_fields.h"
#include "settings/uploads/upload_targets.h"

namespace corvana {

/// What an upload sends: the document and its fields. An older section's are worked out from its slots.
class UploadContent : public UploadLegacyFields, public UploadTargets {
public:
    /// Always written, because its presence marks a section that has a field list.
    LongSetting FieldCount{
        this, "FieldCount", 0, {.rule = OwnSectionOnly, .overruledKeys = InputFieldTextKeys, .afterRead = NotNegative}};
    LongSetting DocumentPathSource{
        this, "DocumentPathSource", 2, {.read = [this] { return ReadDocumentPathSource(); }}};
    PathSetting DocumentPathValue{this, "DocumentPathValue", ""};
    UploadFieldsSetting UploadFields{this, FieldCount, [this] { return TakeLegacyFields(); }};

    LongSetting InputFieldCountOverride{this, "InputFieldCountOverride", 0};
    /// The upload that runs after this one.
    TextSetting ChainToUpload{this, "ChainToUpload", "(none)"};

    qint32 UploadFieldsLength() const { return static_cast<qint32>(UploadFields.Held().size()); }

private:
    static qint32 NotNegative(qint32 count) { return std::max(count, 0); }
    qint32 ReadDocumentPathSource() const;
    UploadFieldsSetting::Fields TakeLegacyFields();
};

/// One upload destination: the section [Upload_<name>] over [UPLOAD DEFAULTS].
class Upload_Class final : public NamedSettings, public UploadContent, public PluginValues {
public:
    Upload_Class();
    ~Upload_Class() override;

    const SettingsKind& Kind() const override;
    QString SectionName() const override { return "Upload_" + Name(); }

private:
    bool PrepareToSave() override;
    bool CopyPartsTo(SettingsObject& target) override;
    void PrepareForPluginValues() override;
};

}  // namespace corvana
