#pragma once

#include "settings/model/numbered_collection.h"
#include "settings/templates/ztr_template_page.h"

namespace corvana {

/// The pages of one template, counted by "TemplatePageCount" in the template's section.
class ZTR_TempPage_Collection final : public NumberedCollection<ZTR_TemplatePage_Class> {
public:
    explicit ZTR_TempPage_Collection(SettingsNode* ztr);

    QStringList TemplatePages() const { return Keys(); }
    bool CopyItemsTo(ZTR_Class& targetZTR, const QStringList& itemNames, bool overwrite);

    ZTR_Class* Parent() const;

private:
    void PrepareForNewItem(NumberedSettings& page) override;
};

}  // namespace corvana
