/*
 * Resolves the members of a mark group to fields of its template, and keeps the member list in
 * step with the field list. Members are field numbers from 1, which Field turns into indexes by
 * way of the parent collection and its template, so a group outside a template cannot answer for
 * them. Loading drops the members that have no field, and a renumbering of the fields arrives
 * through RemapFields. Both hand their result to KeepMembers.
 */
#include "settings/templates/ztr_omr_group.h"

#include <functional>

#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "foundation/ini_errors.h"
#include "settings/templates/older_keys.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

QString Styled(qint32 fieldNumber, const QString& name, qint32 indexStyle) {
    const QString number = QString::number(fieldNumber);
    const QStringList styles{name, number + ". " + name, '(' + number + ") " + name, '[' + number + "] " + name};
    // Field 3 named "Total" gives "Total", "3. Total", "(3) Total" or "[3] Total" for the styles 0
    // to 3; another style gives an empty text.
    return styles.value(indexStyle);
}

}  // namespace

ZTR_OMRGroup_Class::ZTR_OMRGroup_Class() = default;
ZTR_OMRGroup_Class::~ZTR_OMRGroup_Class() = default;

BoundsRect ZTR_OMRGroup_Class::Bounds() const {
    return Common_Functions::MakeRect(GroupZoneLeft(), GroupZoneTop(), GroupZoneRight(), GroupZoneBottom());
}

QList<qint32> ZTR_OMRGroup_Class::ValidHitsArray() const {
    const QString& hits = ValidHits.Held();
    return hits.isEmpty() ? QList<qint32>{} : Array_Code::ParseNumberRanges(hits);
}

// The position counts from 0 within the group and is no field number. A position out of range or a
// member without a field gives an empty name instead of an error.
QString ZTR_OMRGroup_Class::MemberName(qint32 position) const {
    return AttemptOr(Kind().className, "MemberName", {}, [&] {
        if (position < 0 || position >= Count()) throw Errors::SubscriptOutOfRange();
        return Field(Members.Held()[position]).Name();
    });
}

QStringList ZTR_OMRGroup_Class::FormattedMembers(qint32 indexStyle) const {
    QStringList texts;
    for (qint32 position = 0; position < Count(); ++position) {
        // A member without a field still gets its entry, such as "7. " in style 1, so the texts
        // stay in step with Members.
        texts << Styled(Members.Held()[position], MemberName(position), indexStyle);
    }
    return texts;
}

QList<qint32> ZTR_OMRGroup_Class::OMR_Members() const {
    // Works on a copy, so the group keeps its other members. Unlike MemberName, a member without a
    // field throws here.
    QList<qint32> members = Members.Held();
    members.removeIf([this](qint32 member) { return !Field(member).UseZoneAsOMRZone(); });
    return members;
}

QStringList ZTR_OMRGroup_Class::MemberOutputValues() const {
    QStringList values;
    for (const qint32 member : Members.Held()) {
        values << Field(member).OutputValue();
    }
    return values;
}

QStringList ZTR_OMRGroup_Class::MemberHitValues() const {
    QStringList values;
    for (const qint32 member : Members.Held()) {
        ZTR_Field_Class& field = Field(member);
        // Compares the output value, not FieldValue, so prefix and suffix take part in the match.
        if (const QString value = field.OutputValue(); value == field.HitValue()) values << value;
    }
    return values;
}

void ZTR_OMRGroup_Class::CheckFieldsExist() {
    int warningsLeft = 100;  // One long list in the defaults section may stand for the members of every group.
    QList<qint32> kept;
    for (const qint32 member : Members.Held()) {
        const ZTR_Fields_Collection& fields = Template().Fields;
        // A field that failed to load still counts as existing; otherwise one failed read would
        // cost the group its member. Numbers below 1 are dropped.
        if (member > 0 && (fields.ContainsIndex(member - 1) || fields.FailedToLoad(member - 1))) {
            kept << member;
        } else if (warningsLeft-- > 0) {
            Debug_Code::DebugMessage(QString("Field # %1 does not exist").arg(member), LogLevel::Warning);
        }
    }
    KeepMembers(kept);
}

void ZTR_OMRGroup_Class::RemapFields(const QList<qint32>& fieldMap) {
    QList<qint32> kept;
    for (const qint32 member : Members.Held()) {
        // A number beyond the map stays, and one that maps to 0 leaves the group. With {0, 1, 0,
        // 2}, the members 1, 2, 3 become 1, 2.
        if (const qint32 number = fieldMap.value(member, member); number > 0) kept << number;
    }
    KeepMembers(kept);
}

void ZTR_OMRGroup_Class::KeepMembers(const QList<qint32>& members) {
    // An assignment would give up a stored list that could not be read.
    if (members != Members.Held()) Members.SetInMemory(members);
}

ZTR_OMRGroup_Collection* ZTR_OMRGroup_Class::Parent() const {
    return ParentAs<ZTR_OMRGroup_Collection>();
}

QString ZTR_OMRGroup_Class::LoadedSectionName() const {
    return Required(Parent()).SectionIn(loadedFromGroupsSection_);
}

void ZTR_OMRGroup_Class::SetAutoLoad(bool on) {
    // Notes which section the list uses when loading is switched on, so LoadedSectionName keeps to
    // it if the list changes its choice later.
    if (const ZTR_OMRGroup_Collection* list = Parent(); on && list) loadedFromGroupsSection_ = list->useGroupsSection_;
    NumberedSettings::SetAutoLoad(on);
}

const SettingsKind& ZTR_OMRGroup_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "ZTR_OMRGroup_Class", .defaultsSection = "OMR GROUP DEFAULTS"};
    return kind;
}

TextSetting::Options ZTR_OMRGroup_Class::ValidHitsOptions() {
    constexpr OlderHitLimits older{"OMRMinHits", "OMRMaxHits"};
    return {
        .rule = OverDeclaredDefault,
        .overruledKeys = std::bind_front(&OlderHitLimits::Keys, older),
        .takeOver = std::bind_front(&OlderHitLimits::HitList, older),
        .onSet = [](const QString& hits) { return Common_Functions::IsValidNumberRanges(hits) ? hits : "1"; },
    };
}

QString ZTR_OMRGroup_Class::DefaultName() const {
    // Uses the index, not index + 1, so the first group's name ends in 0.
    return Template().OMRGroupDefaultName() + QString::number(index());
}

QString ZTR_OMRGroup_Class::DefaultValidHits() const {
    return Template().OMRGroupValidHits();
}

bool ZTR_OMRGroup_Class::LoadParts() {
    // The fields have to be in their list by now, or their numbers would be dropped. Dropped
    // members do not make the load fail.
    CheckFieldsExist();
    return true;
}

void ZTR_OMRGroup_Class::LeaveOlderLayout() {
    // The whole list changes its layout, not this group alone, and without AutoSave nothing
    // happens.
    if (AutoSave() && !Required(Parent()).LeaveOlderLayout()) throw Errors::SectionWriteFailed();
}

ZTR_Class& ZTR_OMRGroup_Class::Template() const {
    return Required(Required(Parent()).Parent());
}

ZTR_Field_Class& ZTR_OMRGroup_Class::Field(qint32 fieldNumber) const {
    // A number below 1 becomes null, so it fails like a missing field and never reaches the list
    // as a negative index.
    return Required(fieldNumber > 0 ? Template().Fields.item_index(fieldNumber - 1) : nullptr);
}

}  // namespace corvana
