#pragma once

#include "settings/model/numbered_collection.h"
#include "settings/templates/ztr_point.h"

namespace corvana {

class ZTR_TemplatePage_Class;

/// The registration points of one template page, counted by "PointCount" in the page's section.
class ZTR_Point_Collection final : public NumberedCollection<ZTR_Point_Class> {
public:
    explicit ZTR_Point_Collection(SettingsNode* page);

    /// The enabled point whose position lies furthest that way, the first of equals; null when none is enabled.
    ZTR_Point_Class* TopPoint() const;
    ZTR_Point_Class* BottomPoint() const;
    ZTR_Point_Class* LeftPoint() const;
    ZTR_Point_Class* RightPoint() const;

    QStringList names() const { return Keys(); }
    QList<qint32> Indexes() const;
    bool CopyItemsTo(ZTR_TemplatePage_Class& targetPage, const QStringList& itemNames, bool overwrite);

    ZTR_TemplatePage_Class* Parent() const;
};

}  // namespace corvana
