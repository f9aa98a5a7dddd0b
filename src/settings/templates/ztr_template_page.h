#pragma once

#include "settings/definitions/omit_zone_collection.h"
#include "settings/templates/ztr_point_collection.h"

namespace corvana {

class ZTR_Class;
class ZTR_TempPage_Collection;

/// One page of a template: the section [ZTR_<name>_Page<index>] over [TEMPLATE PAGE DEFAULTS], which it shares with
/// its registration points and its omit zones.
class ZTR_TemplatePage_Class final : public NumberedSettings {
public:
    ZTR_TemplatePage_Class();
    ~ZTR_TemplatePage_Class() override;

    TextSetting Name{this, "PageName", [this] { return QString("Page %1").arg(index()); }, {.rule = OwnSectionOnly}};
    LongSetting TemplateAlignmentType{this, "TemplateAlignmentType", 0};
    LongSetting HorizontalResolution{this, "HR", 0};
    LongSetting VerticalResolution{this, "VR", 0};
    LongSetting LeftMargin{this, "LeftMargin", 0};
    LongSetting TopMargin{this, "TopMargin", 0};
    BoolSetting UsePageMargins{this, "UsePageMargins", false};
    LongSetting MinimumPoints{this, "MinimumPoints", 1};
    BoolSetting PageOffsetsApplied{this, "PageOffsetsApplied", false};

    qint32 PageOffsetX = 0;
    qint32 PageOffsetY = 0;

    ZTR_Point_Collection points{this};
    OmitZone_Collection OmitZones{this};

    /// Whether any point is enabled.
    bool UseRegistrationPoints() const;
    /// The indexes of the fields that lie on this page, and of the mark fields among them.
    QList<qint32> Zones() const;
    QList<qint32> omr_zones() const;
    /// The indexes of all the template's mark groups, whatever their page.
    QList<qint32> group_zones() const;

    void Delete() override;
    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;

    ZTR_TempPage_Collection* Parent() const;
    const SettingsKind& Kind() const override;
    QString SectionName() const override;
    QString KeySuffix() const override { return {}; }

private:
    bool LoadParts() override;
    bool SaveParts() override;
    bool CopyPartsTo(SettingsObject& target) override;

    ZTR_Class& Template() const;
};

}  // namespace corvana
