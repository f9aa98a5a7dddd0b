/*
 * Keeps the registration points of a page and finds the outermost ones. The four direction methods
 * share Furthest() and differ only in the coordinate and the comparison they hand it. They compare
 * PosX and PosY, not the edges of the points' rectangles.
 */
#include "settings/templates/ztr_point_collection.h"

#include <functional>

#include "settings/templates/ztr_template_page.h"

namespace corvana {
namespace {

constexpr NumberedListKind ListKind{
    .className = "ZTR_Point_Collection",
    .countKey = "PointCount",
    .savingLine = "Saving ZTR Point settings",
    .savingItemsLine = "Saving ZTR Points",
};

// Walks the list once and keeps the best enabled point so far. The comparison has to be strict, or
// a later equal would replace an earlier one: for tops at 120, 80 and 80, std::less ends on the
// second point. The result points into the collection, which still owns it.
template <typename Beyond>
ZTR_Point_Class* Furthest(const ZTR_Point_Collection& points, LongSetting ZTR_Point_Class::*position, Beyond beyond) {
    ZTR_Point_Class* furthest = nullptr;
    for (ZTR_Point_Class& point : points) {
        if (!point.PointEnabled()) continue;
        // The null test comes first because there is nothing to compare with until one enabled
        // point is found.
        if (!furthest || beyond((point.*position)(), (furthest->*position)())) furthest = &point;
    }
    return furthest;
}

}  // namespace

ZTR_Point_Collection::ZTR_Point_Collection(SettingsNode* page) : NumberedCollection(page, ListKind) {}

ZTR_Point_Class* ZTR_Point_Collection::TopPoint() const {
    return Furthest(*this, &ZTR_Point_Class::posY, std::less{});
}

ZTR_Point_Class* ZTR_Point_Collection::BottomPoint() const {
    return Furthest(*this, &ZTR_Point_Class::posY, std::greater{});
}

ZTR_Point_Class* ZTR_Point_Collection::LeftPoint() const {
    return Furthest(*this, &ZTR_Point_Class::posX, std::less{});
}

ZTR_Point_Class* ZTR_Point_Collection::RightPoint() const {
    return Furthest(*this, &ZTR_Point_Class::posX, std::greater{});
}

QList<qint32> ZTR_Point_Collection::Indexes() const {
    QList<qint32> indexes;
    for (const QString& key : Keys()) {
        // A key that is no number would give 0 here.
        indexes << key.toInt();
    }
    return indexes;
}

bool ZTR_Point_Collection::CopyItemsTo(ZTR_TemplatePage_Class& targetPage, const QStringList& itemNames,
                                       bool overwrite) {
    return CopyItems(targetPage.points, itemNames, overwrite);
}

ZTR_TemplatePage_Class* ZTR_Point_Collection::Parent() const {
    return ParentAs<ZTR_TemplatePage_Class>();
}

}  // namespace corvana
