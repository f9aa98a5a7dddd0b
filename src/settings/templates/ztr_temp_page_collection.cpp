#include "settings/templates/ztr_temp_page_collection.h"

#include "foundation/settings_store.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

constexpr NumberedListKind ListKind{
    .className = "ZTR_TemplatePage_Collection",
    .countKey = "TemplatePageCount",
    .savingLine = "Saving ZTR Template Page settings",
    .savingItemsLine = "Saving ZTR Template Pages",
};

}  // namespace

ZTR_TempPage_Collection::ZTR_TempPage_Collection(SettingsNode* ztr) : NumberedCollection(ztr, ListKind) {}

bool ZTR_TempPage_Collection::CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite) {
    return CopyItems(targetZTR.TemplatePages, itemNames, overwrite);
}

ZTR_Class* ZTR_TempPage_Collection::Parent() const {
    return ParentAs<ZTR_Class>();
}

void ZTR_TempPage_Collection::PrepareForNewItem(NumberedSettings& page) {
    // A deleted page leaves its section behind, and the new count would bring it back in place of this one.
    Store().DeleteSection(page.SectionName());
}

}  // namespace corvana
