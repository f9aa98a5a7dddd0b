#include "settings/templates/field_value_rules.h"

#include <algorithm>

namespace corvana {
namespace {

bool HasFieldTokens(const QString& text, QStringView letters) {
    const auto opens = [&](QChar letter) { return text.contains(QString("<<") + letter, Qt::CaseInsensitive); };
    return text.contains(">>") && std::ranges::any_of(letters, opens);
}

}  // namespace

bool FieldValueRules::UsesOtherIndexValue() const {
    // A token for a group's hits counts in the prefix alone.
    return HasFieldTokens(PrefixCharacters.Held(), u"FSGH") || HasFieldTokens(SuffixCharacters.Held(), u"FSG");
}

}  // namespace corvana
