#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include <QtGlobal>

#include "platform/error.h"

namespace corvana {

/// Both throw an overflow for a value beyond 32 bits.
inline qint32 CheckedLong(qint64 value) {
    if (!std::in_range<qint32>(value)) throw Errors::Overflow();
    return static_cast<qint32>(value);
}

/// A half is rounded to the even neighbour.
inline qint32 RoundedLong(double value) {
    using Limits = std::numeric_limits<qint32>;
    const double whole = std::nearbyint(value);
    if (!(whole >= Limits::min() && whole <= Limits::max())) throw Errors::Overflow();
    return static_cast<qint32>(whole);
}

}  // namespace corvana
