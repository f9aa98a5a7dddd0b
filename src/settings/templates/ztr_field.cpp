/*
 * Finds the fields that refer to a field, and keeps its run-time value and the text put out for
 * it. References are field numbers, index + 1, found by a scan of the parent list, so those
 * searches need a field that stands in one.
 */
#include "settings/templates/ztr_field.h"

#include <algorithm>

#include <QScopedValueRollback>

#include "settings/model/settings_context.h"
#include "settings/templates/ztr_fields_collection.h"

namespace corvana {

ZTR_Field_Class::ZTR_Field_Class() = default;
ZTR_Field_Class::~ZTR_Field_Class() = default;

bool ZTR_Field_Class::IsAnAnchorZone() const {
    return std::ranges::any_of(Required(Parent()), [this](const ZTR_Field_Class& other) {
        return other.index() != index() && other.EnablePositionIsRelativeTo() &&
               other.PositionRelativeToZone() == index() + 1;
    });
}

QList<qint32> ZTR_Field_Class::ReferencedBy() const {
    const qint32 number = index() + 1;
    QList<qint32> indexes;
    for (const ZTR_Field_Class& other : Required(Parent())) {
        if (other.index() == index()) continue;
        if (other.IgnoreBasedOnField() == number || other.PreviousValueField() == number) indexes << other.index();
    }
    return indexes;
}

// After "A" and then "B", RawValue is "A"; setting "B" again makes both "B" and leaves
// SpellChecked alone.
void ZTR_Field_Class::SetFieldValue(QString value) {
    if (value != fieldValue_) SpellChecked = false;
    rawValue_ = std::exchange(fieldValue_, std::move(value));
}

void ZTR_Field_Class::ClearValue() {
    rawValue_.clear();
    fieldValue_.clear();
}

QString ZTR_Field_Class::OutputValue() const {
    if (expandingTokens_) return fieldValue_;

    QString text = PrefixCharacters.Held() + fieldValue_ + SuffixCharacters.Held();
    if (!UsesOtherIndexValue()) return text;

    // Set before the call that may come back to this field, and reset on the way out even if that
    // call throws.
    const QScopedValueRollback expanding(expandingTokens_, true);
    return SettingsContext::Current().ExpandFieldTokens(text, /*force=*/false);
}

}  // namespace corvana
