// What the topics of a field compute from their settings, and their irregular stored forms.

#include <algorithm>

#include "foundation/array_code.h"
#include "foundation/checked_long.h"
#include "foundation/number_text.h"
#include "foundation/setting_text.h"
#include "settings/templates/ztr.h"

namespace corvana {
namespace {

qint32 Distance(qint64 from, qint64 to) {
    return CheckedLong(std::abs(to - from));
}

bool HasFieldTokens(const QString& text, QStringView letters) {
    const auto opens = [&](QChar letter) { return text.contains(QString("<<") + letter, Qt::CaseInsensitive); };
    return text.contains(">>") && std::ranges::any_of(letters, opens);
}

bool StrictBoolean(const QString& text) {
    if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
    return NumberText::ToDouble(text) != 0;
}

}  // namespace

std::optional<qint32> FieldOdbc::FromOlderEngine(const OwnKeys& keys) {
    const StoredKey older = keys[OlderEngineKey];
    if (!older.Exists()) return std::nullopt;
    return LongFamily::Read(older, 1) == 1 ? 0 : 2;
}

Codec<bool> FieldOdbc::BooleanAsText() {
    return {.encode = SettingText::FromBoolean, .decode = StrictBoolean};
}

bool FieldValueRules::UsesOtherIndexValue() const {
    // A token for a group's hits counts in the prefix alone.
    return HasFieldTokens(PrefixCharacters.Held(), u"FSGH") || HasFieldTokens(SuffixCharacters.Held(), u"FSG");
}

qint32 FieldZone::RecognitionType() const {
    if (UseZoneAsBCRZone()) return BarcodeRecognition;
    if (UseZoneAsOCRZone()) return TextRecognition;
    if (UseZoneAsICRZone()) return HandwritingRecognition;
    return UseZoneAsOMRZone() ? MarkRecognition : NoRecognition;
}

void FieldZone::SetRecognitionType(qint32 type) {
    UseZoneAsBCRZone.Set(type == BarcodeRecognition);
    UseZoneAsOCRZone.Set(type == TextRecognition);
    UseZoneAsICRZone.Set(type == HandwritingRecognition);
    UseZoneAsOMRZone.Set(type == MarkRecognition);
}

BoundsRect FieldZone::Bounds() const {
    return {.Left = ZoneLeft(), .Right = ZoneRight(), .Top = ZoneTop(), .Bottom = ZoneBottom()};
}

void FieldZone::SetBounds(const BoundsRect& bounds) {
    ZoneLeft.Set(bounds.Left);
    ZoneTop.Set(bounds.Top);
    ZoneRight.Set(bounds.Right);
    ZoneBottom.Set(bounds.Bottom);
}

qint32 FieldZone::ZoneWidth() const {
    return Distance(ZoneLeft(), ZoneRight());
}

qint32 FieldZone::ZoneHeight() const {
    return Distance(ZoneTop(), ZoneBottom());
}

qint32 FieldLookups::PartnerIndex() const {
    return CheckedLong(qint64{index()} + PartnerOffset());
}

Codec<QList<qint32>> FieldLookups::LongsByComma() {
    return {
        .encode = [](const QList<qint32>& numbers) { return Array_Code::JoinLongArray(numbers); },
        .decode = [](const QString& text) { return Array_Code::ParseLongList(text, true, true); },
    };
}

Codec<QStringList> FieldLookups::TextsByComma() {
    return {
        .encode = [](const QStringList& texts) { return texts.join(','); },
        .decode = [](const QString& text) { return Array_Code::SplitToStringArray(text, ","); },
    };
}

QString FieldOutput::PositionInFile(qint32 sourceType) const {
    QString stored = StoredPositionInFile();
    if (sourceType != 1) return stored;
    const ZTR_Class& ztr = Required(Required(Parent()).Parent());
    return ztr.OutputZTRAsXML() ? "//file/" + Name().replace(' ', '_') : QString::number(index());
}

}  // namespace corvana
