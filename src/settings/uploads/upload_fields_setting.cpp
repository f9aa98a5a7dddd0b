#include "settings/uploads/upload_fields_setting.h"

#include <utility>

#include "settings/model/numbered_settings.h"

namespace corvana {
namespace {

/// The keys of one field, in its upload's section.
class StoredField final : public NumberedSettings {
public:
    StoredField(SettingsObject& upload, qint32 index) : kind_(upload.Kind()) {
        SetParent(&upload);
        SetSettingsStore(upload.SettingsStore());
        SetIndex(index);
    }

    const SettingsKind& Kind() const override { return kind_; }

    UploadFieldDefinition Read() {
        SetAutoLoad(true);
        // The length before the flag, unlike the record: missing defaults are made in the order of Write.
        UploadFieldDefinition field{FieldName(), FieldType(), StaticValue(), SourceIndex()};
        field.MaxLength = MaxLength();
        field.Mandatory = Mandatory();
        field.CustomField = CustomField();
        return field;
    }

    void Write(const UploadFieldDefinition& field) {
        SetAutoSave(true);
        FieldName.Set(field.FieldName);
        FieldType.Set(field.FieldType);
        StaticValue.Set(field.StaticValue);
        SourceIndex.Set(field.SourceIndex);
        MaxLength.Set(field.MaxLength);
        Mandatory.Set(field.Mandatory);
        CustomField.Set(field.CustomField);
    }

private:
    TextSetting FieldName{this, "FieldName", ""};
    TextSetting FieldType{this, "FieldType", ""};
    TextSetting StaticValue{this, "StaticValue", ""};
    LongSetting SourceIndex{this, "SourceIndex", 0};
    LongSetting MaxLength{this, "MaxLength", 0};
    BoolSetting Mandatory{this, "Mandatory", false};
    BoolSetting CustomField{this, "CustomField", false};

    const SettingsKind& kind_;
};

}  // namespace

UploadFieldsSetting::UploadFieldsSetting(SettingsObject* owner, LongSetting& count,
                                         std::function<Fields()> whenUncounted)
    : owner_(*owner), count_(count), whenUncounted_(std::move(whenUncounted)) {
    owner->Declarations().Append(this);
}

UploadFieldsSetting::Fields UploadFieldsSetting::operator()() {
    if (owner_.AutoLoad()) Load();
    return fields_;
}

void UploadFieldsSetting::Load() {
    Fields fields = count_.Held() > 0 ? Fields() : whenUncounted_();
    for (qint32 index = count_.Held() - 1; index >= 0; --index) {
        StoredField(owner_, index).RequireVouchedFor(count_.OwnKey());
    }
    for (qint32 index = 0; index < count_.Held(); ++index) {
        fields << StoredField(owner_, index).Read();
    }
    fields_ = fields;
    count_.SetInMemory(static_cast<qint32>(fields_.size()));
}

void UploadFieldsSetting::Set(const Fields& fields) {
    fields_ = fields;
    const auto count = static_cast<qint32>(fields_.size());
    if (count != count_.Held()) count_.Set(count);
    for (qint32 index = 0; owner_.AutoSave() && index < count; ++index) {
        StoredField(owner_, index).Write(fields_[index]);
    }
}

}  // namespace corvana
