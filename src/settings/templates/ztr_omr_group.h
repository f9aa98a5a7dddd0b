#pragma once

#include "foundation/bounds_rect.h"
#include "settings/model/numbered_settings.h"
#include "settings/model/setting.h"
#include "settings/templates/comma_lists.h"

namespace corvana {

class ZTR_Class;
class ZTR_Field_Class;
class ZTR_OMRGroup_Collection;

/// A named set of a template's mark fields, with the numbers of hits that are valid among them.
/// Its keys stand in the template's groups section, over [OMR GROUP DEFAULTS].
class ZTR_OMRGroup_Class final : public NumberedSettings {
    // Before any member is written.
    CopyStep leaveOlderLayout_{this, [this](SettingsObject&) { LeaveOlderLayout(); }};

public:
    static constexpr char MembersKey[] = "OMRGroupMembers";

    ZTR_OMRGroup_Class();
    ~ZTR_OMRGroup_Class() override;

    TextSetting Name{this, "OMRName", [this] { return DefaultName(); }, {.rule = OwnSectionOnly}};
    /// Counts and ranges of counts, such as "1,3-4". Any other text becomes "1".
    TextSetting ValidHits{this, "ValidHits", [this] { return DefaultValidHits(); }, ValidHitsOptions()};
    /// Field numbers, which count from 1.
    CodedSetting<QList<qint32>> Members{this, MembersKey, "", {.codec = LongsByComma(BadItem::EmptiesTheList)}};

    LongSetting GroupZoneLeft{this, "GroupZoneLeft", 0};
    LongSetting GroupZoneTop{this, "GroupZoneTop", 0};
    LongSetting GroupZoneRight{this, "GroupZoneRight", 0};
    LongSetting GroupZoneBottom{this, "GroupZoneBottom", 0};
    LongSetting GroupZonePageNumber{this, "GroupZonePageNumber", 0};

    BoundsRect Bounds() const;
    /// ValidHits with its ranges written out.
    QList<qint32> ValidHitsArray() const;

    /// Only MemberCount asks the store while AutoLoad is on; all that follows it works on the members in memory.
    qint32 MemberCount() const { return static_cast<qint32>(Members().size()); }
    qint32 Count() const { return static_cast<qint32>(Members.Held().size()); }
    bool Contains(qint32 fieldNumber) const { return Members.Held().contains(fieldNumber); }

    /// A failure is reported, and gives the empty text.
    QString MemberName(qint32 position) const;
    /// Styles 0 to 3 are "Yes", "4. Yes", "(4) Yes" and "[4] Yes"; any other gives empty texts.
    QStringList FormattedMembers(qint32 indexStyle) const;
    /// For these three, a member without a field is an error.
    QList<qint32> OMR_Members() const;
    QStringList MemberOutputValues() const;
    QStringList MemberHitValues() const;

    /// Drops the members that name no field. A field that merely failed to load is still there.
    void CheckFieldsExist();
    /// `fieldMap` holds the new number at each old one, or 0 for a field that is gone. A member outside it stays.
    void RemapFields(const QList<qint32>& fieldMap);

    ZTR_OMRGroup_Collection* Parent() const;
    /// In older files that is the template's own section.
    QString LoadedSectionName() const override;
    void SetAutoLoad(bool on) override;
    const SettingsKind& Kind() const override;

private:
    static TextSetting::Options ValidHitsOptions();
    QString DefaultName() const;
    QString DefaultValidHits() const;

    bool LoadParts() override;
    void LeaveOlderLayout();
    void KeepMembers(const QList<qint32>& members);

    ZTR_Class& Template() const;
    ZTR_Field_Class& Field(qint32 fieldNumber) const;

    bool loadedFromGroupsSection_ = true;
};

}  // namespace corvana
