#pragma once

// Where one key base is another followed by a digit, two fields have one key between them: "IndexUseBarcode20" is
// UseBarcode of field 20, the first member of the pair, and also UseBarcode2 of field 0, the second.
//
// Stored files rely on these keys, so they stay in use. Only while both fields are in one section, and their key cannot
// give both values, does the second member stand under a spare key ("IndexUseBarcode2_0"), which is read first.

#include "settings/model/setting.h"

namespace corvana {

class FieldIdentity;

/// The options of the two members, both of `field`. They are BoolSettings or LongSettings.
template <typename S>
typename S::Options AsFirstOf(const FieldIdentity* field, S* first, S* second);
template <typename S>
typename S::Options AsSecondOf(const FieldIdentity* field, S* first, S* second);

}  // namespace corvana
