#include "settings/uploads/upload.h"

#include <utility>

#include "settings/uploads/legacy_conversion.h"
#include "settings/uploads/uploads_collection.h"

namespace corvana {

qint32 UploadContent::ReadDocumentPathSource() const {
    if (UseNewFieldStyle) return DocumentPathSource.ReadByRule();
    return SourceIndexOf(std::max(OLD_InputFieldNumber(0), 1));
}

UploadFieldsSetting::Fields UploadContent::TakeLegacyFields() {
    if (std::exchange(UseNewFieldStyle, true)) return {};
    return ConvertLegacyFields(*this, EDRMSTab.Held());
}

Upload_Class::Upload_Class() = default;
Upload_Class::~Upload_Class() = default;

const SettingsKind& Upload_Class::Kind() const {
    static constexpr SettingsKind kind{
        .className = "Upload_Class",
        .defaultsSection = "UPLOAD DEFAULTS",
        .logNoun = "Upload",
    };
    return kind;
}

bool Upload_Class::PrepareToSave() {
    // Once saved with a field list, the section's flag for a second run is never read again.
    auto* list = ParentAs<Uploads_Collection>();
    return !list || list->ConvertSecondODBCRun(Name());
}

bool Upload_Class::CopyPartsTo(SettingsObject& target) {
    auto& copy = dynamic_cast<Upload_Class&>(target);
    if (!OLD_ODBCRunAsSecondUpload.Held() || !copy.ParentAs<Uploads_Collection>()) return true;

    // A copy has a field list from the start, so it gets its second run now or never.
    copy.OLD_ODBCRunAsSecondUpload.SetInMemory(true);
    copy.SetIsLoaded(true);
    return copy.PrepareToSave();
}

void Upload_Class::PrepareForPluginValues() {
    // A section with keys but no count would pass for an older one.
    if (SectionIsBlank()) FieldCount.WriteByRule(0);
}

}  // namespace corvana
