#pragma once

#include <QtGlobal>

namespace corvana {

/// Common_Functions::MakeRect takes its sides in the usual order, which is not the order of the fields.
struct BoundsRect {
    qint32 Left = 0;
    qint32 Right = 0;
    qint32 Top = 0;
    qint32 Bottom = 0;

    bool operator==(const BoundsRect&) const = default;
};

}  // namespace corvana
