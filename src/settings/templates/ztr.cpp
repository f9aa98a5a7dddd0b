#include "settings/templates/ztr.h"

#include <algorithm>
#include <utility>

#include <QRegularExpression>

#include "foundation/array_code.h"
#include "foundation/common_functions.h"
#include "foundation/debug_code.h"
#include "foundation/settings_store.h"
#include "settings/model/one_write.h"
#include "settings/templates/application_constants.h"
#include "settings/templates/ztr_collection.h"

namespace corvana {
namespace {

/// A standard record begins with the first few system fields, the full path standing for the file name.
QStringList StandardColumns() {
    return QStringList{"(File Path)"} + Application_Constants::SystemFieldNames().mid(1, 4);
}

bool AnyField(const ZTR_Class& ztr, BoolSetting ZTR_Field_Class::*option) {
    return std::ranges::any_of(ztr.Fields, [&](const ZTR_Field_Class& field) { return (field.*option)(); });
}

QString IntegrationTypeOf(const ZTR_Field_Class& field) {
    if (field.BrowseDocushareFolder() || field.PrependDocushareFile() || field.AppendDocushareFile() ||
        field.ReplaceDocushareFile() || field.CreateDocushareFolder()) {
        return "DocuShare";
    }
    if (field.TRIMBrowseButtonType() > 0) return "TRIM";
    if (field.ObjectiveBrowseButtonType() > 0) return "Objective";
    if (field.WorkSite8XBrowseButtonType() > 0) return "WorkSite";
    return {};
}

}  // namespace

ZTR_Class::ZTR_Class() {
    FieldDefaults.SetParent(&Fields);
    FieldDefaults.IsDefault = true;
}

ZTR_Class::~ZTR_Class() = default;

QStringList ZTR_Class::FieldNamesForUpload(qint32 indexFileIndex) const {
    if (!OutputZTRAsCustomFormat()) return StandardColumns() + Fields.names();

    const QString header = ZTROutputIndexHeaderRecordFormat(indexFileIndex);
    if (UseCustomHeadingsAsUploadFieldNames(indexFileIndex) && !header.isEmpty()) return header.split(',');

    const QString delimiter = ZTROutputFieldDelimiter(indexFileIndex);
    if (TextOps::Trim(delimiter).isEmpty() || ZTROutputIndexDataRecordFormat(indexFileIndex).isEmpty()) return {};
    return Array_Code::SplitQuoted(RecordFormatHeadings(indexFileIndex), delimiter);
}

bool ZTR_Class::UsingZTRRedactionOn1stOutputFile(const ZTR_Class& currentZTR) {
    return AnyField(currentZTR, &ZTR_Field_Class::BlackoutZoneOn1stOutputFile);
}

bool ZTR_Class::UsingZTRRedactionOn2ndOutputFile(const ZTR_Class& currentZTR) {
    return AnyField(currentZTR, &ZTR_Field_Class::BlackoutZoneOn2ndOutputFile);
}

bool ZTR_Class::UsesFieldAsRoutingText() const {
    return AnyField(*this, &ZTR_Field_Class::UseFieldAsRoutingText);
}

bool ZTR_Class::HasRegoException() const {
    constexpr qint32 raisingAlignmentType = 2;
    if (TemplatePages.Count() == 0) return false;
    return Required(TemplatePages.item_index(0)).TemplateAlignmentType() == raisingAlignmentType && hasRegoException_;
}

bool ZTR_Class::OwnsSection(const QString& templateName, const QString& section) {
    static const QRegularExpression suffix(
        QRegularExpression::anchoredPattern("|_groups|_defaults|_zones([1-9][0-9]*)?|_page(0|[1-9][0-9]*)"));
    const QString own = SectionOf(templateName).toCaseFolded();
    const QString folded = section.toCaseFolded();
    return folded.startsWith(own) && suffix.match(folded.mid(own.size())).hasMatch();
}

void ZTR_Class::Delete() {
    // The file is asked, not the lists: they may never have been loaded, and know nothing of what lies beyond a count.
    InOneWrite(*this, [this] {
        for (const QString& section : Store().INIFile().SectionNames()) {
            if (OwnsSection(Name(), section) && !SharesSection(section)) Store().DeleteSection(section);
        }
        return true;
    });
    TemplatePages.Resize(0);
    OMRGroups.Resize(0);
    Fields.Resize(0);
    SetSettingsStore(nullptr);
}

bool ZTR_Class::SharesSection(const QString& section) const {
    const auto* list = ParentAs<ZTR_Collection>();
    return list && std::ranges::any_of(list->names(), [&](const QString& other) {
               return !Common_Functions::StringEquals(other, Name()) && OwnsSection(other, section);
           });
}

void ZTR_Class::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    Fields.SetSettingsStore(store);
    OMRGroups.SetSettingsStore(store);
    TemplatePages.SetSettingsStore(store);
    FieldDefaults.SetSettingsStore(store);
    NamedSettings::SetSettingsStore(std::move(store));
}

const SettingsKind& ZTR_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "ZTR_Class", .defaultsSection = "ZTR DEFAULTS", .logNoun = "ZTR"};
    return kind;
}

bool ZTR_Class::LoadParts() {
    // The groups check their members against the fields.
    bool loaded = Fields.Load();
    loaded &= OMRGroups.Load();
    loaded &= TemplatePages.Load();
    loaded &= FieldDefaults.Load();
    Debug_Code::DebugMessage("Loaded ZTR Fields for " + Name(), LogLevel::Information);
    DeriveIntegrationType();
    return loaded;
}

bool ZTR_Class::SaveParts() {
    bool saved = Fields.Save(true, /*postpone=*/true);
    saved &= OMRGroups.Save(true, /*postpone=*/true);
    saved &= TemplatePages.Save(true);
    saved &= FieldDefaults.Save();
    return saved;
}

bool ZTR_Class::CopyPartsTo(SettingsObject& target) {
    auto& ztr = dynamic_cast<ZTR_Class&>(target);
    bool copied = Fields.CopyItemsTo(ztr, Fields.Indexes(), /*overwrite=*/true, /*postpone=*/true);
    copied &= OMRGroups.CopyItemsTo(ztr, OMRGroups.OMRGroups(), /*overwrite=*/true, /*postpone=*/true);
    // The groups that stay were stored against the valid hits that the copy has just replaced.
    if (ztr.OMRGroups.Extent() > OMRGroups.Extent()) copied &= ztr.OMRGroups.Save(true, /*postpone=*/true);
    copied &= TemplatePages.CopyItemsTo(ztr, TemplatePages.TemplatePages(), /*overwrite=*/true);
    copied &= FieldDefaults.CopyTo(ztr.FieldDefaults);
    return copied;
}

QString ZTR_Class::LoggedName(const SettingsObject& target) const {
    return dynamic_cast<const ZTR_Class&>(target).Name();
}

void ZTR_Class::DeriveIntegrationType() {
    if (EDRMSIntegrationType.IsStored()) return;

    QString type;
    for (const ZTR_Field_Class& field : Fields) {
        type = IntegrationTypeOf(field);
        if (!type.isEmpty()) break;
    }
    EDRMSIntegrationType.Set(type);
}

}  // namespace corvana
