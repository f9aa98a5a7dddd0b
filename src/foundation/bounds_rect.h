#pragma once

#include <algorithm>

#include <QtGlobal>

#include "foundation/checked_long.h"

namespace corvana {

/// Common_Functions::MakeRect takes its sides in the usual order, which is not the order of the fields.
struct BoundsRect {
    qint32 Left = 0;
    qint32 Right = 0;
    qint32 Top = 0;
    qint32 Bottom = 0;

    /// Never below 0.
    qint32 Width() const { return std::max(CheckedLong(qint64{Right} - Left), 0); }
    qint32 Height() const { return std::max(CheckedLong(qint64{Bottom} - Top), 0); }

    bool operator==(const BoundsRect&) const = default;
};

}  // namespace corvana
