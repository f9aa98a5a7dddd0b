#pragma once

#include "settings/model/setting_options.h"

namespace corvana {

/// What becomes of a stored item that is no whole number.
enum class BadItem { IsDropped, EmptiesTheList };

Codec<QList<qint32>> LongsByComma(BadItem badItem = BadItem::IsDropped);
/// Nothing escapes a comma within a text.
Codec<QStringList> TextsByComma();

}  // namespace corvana
