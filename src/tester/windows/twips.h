#pragma once

#include "foundation/checked_long.h"

/// Window places are designed and stored in twips.
namespace corvana::Twips {

inline constexpr qint32 PerPixel = 15;

inline int ToPixels(qint32 twips) {
    return RoundedLong(static_cast<double>(twips) / PerPixel);
}

inline qint32 FromPixels(int pixels) {
    return CheckedLong(qint64{pixels} * PerPixel);
}

}  // namespace corvana::Twips
