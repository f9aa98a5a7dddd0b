/*
 * Replaces field tokens such as <<F1>> and group tokens such as <<G1>> and <<H1>> by values of the
 * current ZTR. Fields go first and groups work on the result, so a field's value may bring in a
 * group token. Reading a group's members can lead back into this code, so GroupValues, shared
 * through the settings, tracks which groups are open. Limits on length and nesting end runaway
 * expansions with an error.
 */
#include <optional>

#include <QRegularExpression>
#include <QScopeGuard>

#include "settings/jobs/job_settings.h"
#include "settings/root/corvana_settings.h"
#include "settings/root/tokens.h"
#include "settings/templates/ztr.h"

namespace corvana::ZTR_Code {
namespace {

// Values that name each other can double a text at every step, or nest until the stack runs out.
constexpr qsizetype LongestExpansion = qsizetype{1} << 22;
constexpr qsizetype DeepestNesting = 200;

void RequireBearable(qsizetype length) {
    if (length > LongestExpansion) throw Errors::OutOfMemory("ZTR_Code.ExpandFieldTokens");
}

/// The lowest number above `after` that a field token of the text has.
std::optional<qint32> NextFieldNumber(const QString& text, qint32 after) {
    // At most nine digits, so toInt cannot overflow. A leading zero makes it no token.
    static const QRegularExpression token("<<[Ff]([1-9][0-9]{0,8})>>");
    std::optional<qint32> lowest;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        const qint32 number = match.capturedView(1).toInt();
        if (number > after && (!lowest || number < *lowest)) lowest = number;
    }
    return lowest;
}

/// In rising order, so that a value may name a later field.
QString ReplaceFields(QString text, qint32 fieldCount, const std::function<std::optional<QString>(qint32)>& valueOf) {
    // The text is searched again after each step, but only for higher numbers, so the loop ends
    // even on a circle: if field 1 holds <<F3>> and field 3 holds <<F1>>, the text <<F1>> becomes
    // <<F3>>, then <<F1>>, and stays so.
    for (auto number = NextFieldNumber(text, 0); number && *number <= fieldCount;
         number = NextFieldNumber(text, *number)) {
        const std::optional<QString> value = valueOf(*number - 1);
        if (!value) continue;
        const QString token = QString("<<F%1>>").arg(*number);
        // Checked before replacing, so the oversized text is not built: three tokens with a value
        // of 2,000,000 characters exceed the 4,194,304 allowed.
        RequireBearable(text.count(token, Qt::CaseInsensitive) * value->size());
        text.replace(token, *value, Qt::CaseInsensitive);
    }
    return text;
}

/// In one pass: the members of a group have expanded their own tokens.
QString ReplaceGroups(const QString& text, const ZTR_OMRGroup_Collection& groups, GroupValues& values) {
    static const QRegularExpression token("<<([GgHh])([1-9][0-9]{0,8})>>");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        const ZTR_OMRGroup_Class* group = groups.item_index(match.capturedView(2).toInt() - 1);
        // `copied` stays put, so the token is later copied as plain text.
        if (!group) continue;
        result += text.sliced(copied, match.capturedStart() - copied);
        result += values.Joined(*group, /*hitsOnly=*/match.captured(1).toUpper() == u"H");
        RequireBearable(result.size());
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

}  // namespace

QString GroupValues::Joined(const ZTR_OMRGroup_Class& group, bool hitsOnly) {
    if (open_.isEmpty()) {
        // Remembered values hold for one outermost call only; the guard drops them on an exception
        // too.
        const auto forget = qScopeGuard([this] { *this = {}; });
        const QString joined = Evaluate(group, hitsOnly);
        // After a circle the first result depends on where it was met. The second run starts with
        // `circular_` set, so every nested group gives the empty text.
        return circular_ ? Evaluate(group, hitsOnly) : joined;
    }

    circular_ |= open_.contains(&group);
    if (circular_) return {};
    const std::pair key(&group, hitsOnly);
    // Keeps a group that several members name from being evaluated each time.
    if (!known_.contains(key)) known_.insert(key, Evaluate(group, hitsOnly));
    return known_.value(key);
}

QString GroupValues::Evaluate(const ZTR_OMRGroup_Class& group, bool hitsOnly) {
    if (open_.size() == DeepestNesting) throw Errors::Overflow("ZTR_Code.ExpandFieldTokens");
    open_ << &group;
    const auto close = qScopeGuard([this] { open_.removeLast(); });
    return (hitsOnly ? group.MemberHitValues() : group.MemberOutputValues()).join(QString());
}

QString ExpandFieldTokens(CorvanaSettings_Class& settings, const QString& text, const QStringList* fieldTexts,
                          bool force) {
    const JobSettings_Class* job = settings.CurrentJob();
    const ZTR_Class* ztr = settings.CurrentZTR();
    if (!ztr || !(force || (job && !job->ZTRName().isEmpty()))) return text;

    const auto valueOf = [&](qint32 index) -> std::optional<QString> {
        if (fieldTexts) {
            // A list that is too short is an error, whereas a missing field leaves its token in
            // the text.
            if (index >= fieldTexts->size()) throw Errors::SubscriptOutOfRange();
            return fieldTexts->at(index);
        }
        if (settings.Tokens.FieldValueProvider) return settings.Tokens.FieldValueProvider(index);
        const ZTR_Field_Class* field = ztr->Fields.item_index(index);
        return field ? std::optional(field->FieldValue()) : std::nullopt;
    };
    return ReplaceGroups(ReplaceFields(text, ztr->Fields.Extent(), valueOf), ztr->OMRGroups, settings.Tokens.Groups);
}

}  // namespace corvana::ZTR_Code
