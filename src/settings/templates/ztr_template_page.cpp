/*
 * Ties a template page to its own section, its registration points and its omit zones. Loading,
 * saving and copying the page carry both lists along through the three parts methods. The zone
 * queries store nothing: they go up to the template and walk its fields or groups on each call.
 */
#include "settings/templates/ztr_template_page.h"

#include <algorithm>
#include <utility>

#include "settings/templates/ztr.h"

namespace corvana {

ZTR_TemplatePage_Class::ZTR_TemplatePage_Class() = default;
ZTR_TemplatePage_Class::~ZTR_TemplatePage_Class() = default;

bool ZTR_TemplatePage_Class::UseRegistrationPoints() const {
    return std::ranges::any_of(points, [](const ZTR_Point_Class& point) { return point.PointEnabled(); });
}

QList<qint32> ZTR_TemplatePage_Class::Zones() const {
    QList<qint32> indexes;
    for (const ZTR_Field_Class& field : Template().Fields) {
        // A field's page number counts from 1 and a page's index from 0, so page 0 takes the
        // fields with number 1. A field with number 0 is on no page.
        if (field.ZonePageNumber() == index() + 1) indexes << field.index();
    }
    return indexes;
}

QList<qint32> ZTR_TemplatePage_Class::omr_zones() const {
    QList<qint32> indexes = Zones();
    // The lookup needs no null test, since Zones() has just taken these indexes from the same
    // list.
    indexes.removeIf([this](qint32 field) { return !Template().Fields.item_index(field)->UseZoneAsOMRZone(); });
    return indexes;
}

QList<qint32> ZTR_TemplatePage_Class::group_zones() const {
    QList<qint32> indexes;
    for (const ZTR_OMRGroup_Class& group : Template().OMRGroups) {
        indexes << group.index();
    }
    return indexes;
}

void ZTR_TemplatePage_Class::Delete() {
    // Unlike other numbered items, a page has a section to itself; the keys of both lists go with it.
    SettingsObject::Delete();
    // The lists in memory must be emptied too, or a later save of this page would write their
    // items again through SaveParts().
    points.RemoveAll(false);
    OmitZones.RemoveAll(false);
}

// Both lists get a copy of the pointer before the base class takes it over. Moving it first would
// leave them with a null store.
void ZTR_TemplatePage_Class::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    points.SetSettingsStore(store);
    OmitZones.SetSettingsStore(store);
    NumberedSettings::SetSettingsStore(std::move(store));
}

ZTR_TempPage_Collection* ZTR_TemplatePage_Class::Parent() const {
    return ParentAs<ZTR_TempPage_Collection>();
}

const SettingsKind& ZTR_TemplatePage_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "ZTR_TemplatePage_Class",
                                       .defaultsSection = "TEMPLATE PAGE DEFAULTS"};
    return kind;
}

QString ZTR_TemplatePage_Class::SectionName() const {
    // The number is the index itself: the page at index 2 has a section ending in "_Page2", while
    // its fields carry page number 3.
    return ParentSectionName() + "_Page" + QString::number(index());
}

bool ZTR_TemplatePage_Class::LoadParts() {
    // The result is kept aside so that the omit zones are loaded even when the points fail.
    // SaveParts() and CopyPartsTo() do the same.
    const bool pointsLoaded = points.Load();
    return OmitZones.Load() && pointsLoaded;
}

bool ZTR_TemplatePage_Class::SaveParts() {
    const bool pointsSaved = points.Save(true);
    return OmitZones.Save(true) && pointsSaved;
}

bool ZTR_TemplatePage_Class::CopyPartsTo(SettingsObject& target) {
    // A target that is not a page throws std::bad_cast before anything is copied.
    auto& page = dynamic_cast<ZTR_TemplatePage_Class&>(target);
    const bool pointsCopied = points.CopyItemsTo(page, points.names(), /*overwrite=*/true);
    return OmitZones.CopyItemsTo(page.OmitZones, OmitZones.OmitZones(), /*overwrite=*/true) && pointsCopied;
}

ZTR_Class& ZTR_TemplatePage_Class::Template() const {
    return Required(Required(Parent()).Parent());
}

}  // namespace corvana
