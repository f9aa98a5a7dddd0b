#include "settings/templates/comma_lists.h"

#include "foundation/array_code.h"

namespace corvana {

Codec<QList<qint32>> LongsByComma(BadItem badItem) {
    const bool drop = badItem == BadItem::IsDropped;
    return {
        .encode = [](const QList<qint32>& numbers) { return Array_Code::JoinLongArray(numbers); },
        .decode = [drop](const QString& text) { return Array_Code::ParseLongList(text, drop, drop); },
    };
}

Codec<QStringList> TextsByComma() {
    return {
        .encode = [](const QStringList& texts) { return texts.join(','); },
        .decode = [](const QString& text) { return Array_Code::SplitToStringArray(text, ","); },
    };
}

}  // namespace corvana
