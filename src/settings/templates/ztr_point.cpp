/*
 * Holds a registration point's rectangle and works out the box around it in which to search.
 * SearchSpan does the arithmetic for one axis, Across() and Down() fill it from the point's
 * settings, and each public search method returns one of its results. Nothing is kept between
 * calls, so a changed setting shows in the next result.
 */
#include "settings/templates/ztr_point.h"

#include <algorithm>

#include "foundation/checked_long.h"
#include "foundation/common_functions.h"
#include "settings/templates/ztr_point_collection.h"

namespace corvana {
namespace {

/// The search box along one axis.
struct SearchSpan {
    qint32 pointStart;
    qint32 pointLength;
    qint32 percent;

    // With a point 50 long, 400 percent gives 200.
    qint32 Length() const { return RoundedLong(percent / 100.0 * pointLength); }
    // Half of the excess goes before the point: a start of 300 becomes 300 - (200 - 50) / 2 = 225,
    // and a start of 40 would be -35 and becomes 0. Below 100 percent the excess is negative, and
    // the box starts inside the point. The 64-bit sum cannot overflow before CheckedLong() sees
    // it.
    qint32 Start() const { return std::max(CheckedLong(pointStart - (qint64{Length()} - pointLength) / 2), 0); }
    // Works from the start after it was raised to 0, so a box moved that way keeps its length. A
    // box from 225 with length 200 ends at 425, or at 399 in an image 400 long.
    qint32 End(qint32 imageLength) const {
        return std::min(CheckedLong(qint64{Start()} + Length()), CheckedLong(qint64{imageLength} - 1));
    }
    qint32 LengthWithin(qint32 imageLength) const { return CheckedLong(qint64{End(imageLength)} - Start()); }
};

SearchSpan Across(const ZTR_Point_Class& point) {
    return {point.Left(), point.Width(), point.SearchAreaPercent()};
}

SearchSpan Down(const ZTR_Point_Class& point) {
    return {point.Top(), point.Height(), point.SearchAreaPercent()};
}

}  // namespace

ZTR_Point_Class::ZTR_Point_Class() = default;
ZTR_Point_Class::~ZTR_Point_Class() = default;

BoundsRect ZTR_Point_Class::Bounds() const {
    return Common_Functions::MakeRect(Left(), Top(), Right(), bottom());
}

void ZTR_Point_Class::SetBounds(const BoundsRect& bounds) {
    Left.Set(bounds.Left);
    Top.Set(bounds.Top);
    Right.Set(bounds.Right);
    bottom.Set(bounds.Bottom);
}

qint32 ZTR_Point_Class::SearchWidth() const {
    return Across(*this).Length();
}

qint32 ZTR_Point_Class::SearchHeight() const {
    return Down(*this).Length();
}

qint32 ZTR_Point_Class::SearchLeft() const {
    return Across(*this).Start();
}

qint32 ZTR_Point_Class::SearchTop() const {
    return Down(*this).Start();
}

qint32 ZTR_Point_Class::CalculateSearchRight(qint32 imageWidth) const {
    return Across(*this).End(imageWidth);
}

qint32 ZTR_Point_Class::CalculateSearchBottom(qint32 imageHeight) const {
    return Down(*this).End(imageHeight);
}

qint32 ZTR_Point_Class::CalculateMaxWidth(qint32 imageWidth) const {
    return Across(*this).LengthWithin(imageWidth);
}

qint32 ZTR_Point_Class::CalculateMaxHeight(qint32 imageHeight) const {
    return Down(*this).LengthWithin(imageHeight);
}

ZTR_Point_Collection* ZTR_Point_Class::Parent() const {
    return ParentAs<ZTR_Point_Collection>();
}

const SettingsKind& ZTR_Point_Class::Kind() const {
    static constexpr SettingsKind kind{.className = "ZTR_Point_Class", .defaultsSection = "ZTR POINT DEFAULTS"};
    return kind;
}

}  // namespace corvana
