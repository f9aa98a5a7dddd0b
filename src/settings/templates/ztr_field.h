#pragma once

#include "settings/model/plugin_values.h"
#include "settings/templates/field_entry.h"
#include "settings/templates/field_lookups.h"
#include "settings/templates/field_odbc.h"
#include "settings/templates/field_output.h"
#include "settings/templates/field_reading.h"
#include "settings/templates/field_sources.h"
#include "settings/templates/field_value_rules.h"
#include "settings/templates/field_word_location.h"
#include "settings/templates/field_zone.h"

namespace corvana {

/// One field (zone) of a recognition template: its settings, in the copy order of the bases, and its value at run time.
class ZTR_Field_Class final : public FieldWordLocation,
                              public FieldEntry,
                              public FieldOdbc,
                              public FieldValueRules,
                              public FieldSources,
                              public FieldZone,
                              public FieldReading,
                              public FieldLookups,
                              public FieldOutput,
                              public PluginPropertyLists {
public:
    ZTR_Field_Class();
    ~ZTR_Field_Class() override;

    /// Whether the position of another field is relative to this one.
    bool IsAnAnchorZone() const;
    /// The indexes of the other fields whose IgnoreBasedOnField or PreviousValueField names this one.
    QList<qint32> ReferencedBy() const;
    qint32 ReferenceCount() const { return static_cast<qint32>(ReferencedBy().size()); }

    // What follows is neither stored nor copied.

    const QString& FieldValue() const { return fieldValue_; }
    void SetFieldValue(QString value);
    /// The value before the last assignment.
    const QString& RawValue() const { return rawValue_; }
    void ClearValue();
    /// Prefix, value and suffix, with their field tokens expanded. Where a token leads back to this field, through a
    /// mark group, the field contributes its bare value.
    QString OutputValue() const;
    QString BlankValue() const { return UseZoneAsOMRZone() ? MissValue() : QString(); }

    QString ZTRValue;
    double ZoneHRResize = 0;
    double ZoneVRResize = 0;
    qint16 ValidationError = 0;
    bool PageMarginApplied = false;
    bool isProcessed = false;
    bool ZTRODBCLookupWasRebuilt = false;
    /// Cleared when the value changes.
    bool SpellChecked = false;

private:
    QString fieldValue_;
    QString rawValue_;
    mutable bool expandingTokens_ = false;
};

}  // namespace corvana
