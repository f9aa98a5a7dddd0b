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

void Upload_Class::PrepareForPluginValues() {
    // A section with keys but no count would pass for an older one.
    if (SectionIsBlank()) FieldCount.WriteByRule(0);
}

}  // namespace corvana
