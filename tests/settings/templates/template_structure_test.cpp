/*
 * Tests the parts that make up a template: registration points with their search boxes, pages, and
 * mark groups with their hit lists and members. Most tests write a small settings file as text,
 * load the template "T" from it, act on the loaded objects and then check the objects or the lines
 * in the file. Points, pages, fields and groups are indexed from 0, but a group refers to its
 * fields by number, counted from 1, so member 1 is the field at index 0.
 */
#include <limits>

#include "settings/templates/template_fixture.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Longs = QList<qint32>;

TEST(RegistrationPoint, DerivesItsSearchBox) {
    // Bounds are left, right, top, bottom. In the first case 50 by 30 at 400 percent gives 200 by
    // 120, centred on the point: left is 100 - (200 - 50) / 2 = 25. The next two cases are cut off
    // at 0 and at the last pixel, 2479 and 3507. Halves round to the even number: 15 at 50 percent
    // is 7.5 and gives 8, 13 is 6.5 and gives 6. A right edge before the left one counts as no
    // width.
    const struct {
        BoundsRect bounds;
        qint32 percent;
        Longs box;  // left, top, width, height; right, bottom, width and height within the image
    } cases[] = {
        {{100, 150, 200, 230}, 400, {25, 155, 200, 120, 225, 275, 200, 120}},
        {{10, 60, 10, 40}, 400, {0, 0, 200, 120, 200, 120, 200, 120}},
        {{2400, 2450, 3400, 3450}, 400, {2325, 3325, 200, 200, 2479, 3507, 154, 182}},
        {{100, 115, 100, 113}, 50, {103, 103, 8, 6, 111, 109, 8, 6}},
        {{100, 90, 100, 107}, 150, {100, 99, 0, 10, 100, 109, 0, 10}},
    };
    ZTR_Point_Class point;
    for (const auto& each : cases) {
        point.SetBounds(each.bounds);
        point.SearchAreaPercent.Set(each.percent);
        EXPECT_EQ((Longs{point.SearchLeft(), point.SearchTop(), point.SearchWidth(), point.SearchHeight(),
                         point.CalculateSearchRight(2480), point.CalculateSearchBottom(3508),
                         point.CalculateMaxWidth(2480), point.CalculateMaxHeight(3508)}),
                  each.box);
    }

    // The point still has the top of 100 and the 150 percent of the last case, so the enlarged
    // height no longer fits into 32 bits.
    point.bottom.Set(std::numeric_limits<qint32>::max());
    EXPECT_THAT([&] { point.SearchHeight(); }, ThrowsError(Errors::Overflow().Number()));
}

TEST(RegistrationPoint, TheFirstOfTheFurthestEnabledPointsIsChosen) {
    const SettingsFile file(
        "[ZTR_T]\nTemplatePageCount=1\n[ZTR_T_Page0]\nPointCount=4\nPointEnabled0=False\n"
        "PosX1=300\nPosY1=50\nPosX2=100\nPosY2=90\nPosX3=300\nPosY3=20\n");
    const auto ztr = LoadedFrom(file);
    ZTR_TemplatePage_Class& page = ztr->TemplatePages.At(0);
    ZTR_Point_Collection& points = page.points;
    const auto extremes = [&] {
        return Longs{points.TopPoint()->index(), points.BottomPoint()->index(), points.LeftPoint()->index(),
                     points.RightPoint()->index()};
    };
    // Points 1 and 3 share the largest x of 300, and point 1 comes first. The disabled point 0 is
    // passed over.
    EXPECT_THAT(extremes(), ElementsAre(3, 2, 2, 1));
    ASSERT_TRUE(points.Reorder({"3", "2", "1", "0"}));
    // Only the tie at x = 300 changes hands, as point 3 now comes before point 1. The points keep
    // their indexes when they are reordered.
    EXPECT_THAT(extremes(), ElementsAre(3, 2, 2, 3));
    EXPECT_THAT(points.Indexes(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(page.UseRegistrationPoints());

    // What remains is the disabled point 0, so there is no point to choose and the page has
    // nothing to register by.
    points.Resize(1);
    EXPECT_EQ(points.TopPoint(), nullptr);
    EXPECT_FALSE(page.UseRegistrationPoints());
}

TEST(TemplatePage, ADeletionLeavesTheEarlierPointsAndGroupsWhereReorderPutThem) {
    const SettingsFile file(
        "[ZTR_T]\nTemplatePageCount=1\nZTR_IndexCount=1\n[ZTR_T_Page0]\nPointCount=4\n"
        "PosY0=40\nPosY1=40\nPosY2=40\nPosY3=40\n[ZTR_T_Groups]\nZTR_OMRCount=3\n"
        "OMRName0=A\nOMRGroupMembers0=1\nOMRName1=B\nOMRGroupMembers1=1\nOMRName2=C\nOMRGroupMembers2=1\n");
    const auto ztr = LoadedFrom(file);
    ZTR_Point_Collection& points = ztr->TemplatePages.At(0).points;
    // The points all lie at y = 40, so TopPoint gives the first in the current order. That makes
    // it show whether the order outlives the deletion.
    ASSERT_TRUE(points.Reorder({"1", "0", "2", "3"}));
    points.Delete(3);
    EXPECT_EQ(points.TopPoint()->index(), 1);

    ZTR_OMRGroup_Collection& groups = ztr->OMRGroups;
    ASSERT_TRUE(groups.Reorder({"1", "0", "2"}));
    groups.Delete(2);
    EXPECT_THAT(groups.names(), ElementsAre("B", "A"));
    // Both remaining groups contain field 1, so the answer depends on their order alone.
    EXPECT_EQ(groups.NameOfFirstGroupToReferenceField(1), "B");
}

TEST(TemplatePage, KnowsItsFieldsAndEveryGroup) {
    const SettingsFile file("[ZTR_T]\nTemplatePageCount=2\nZTR_IndexCount=3\nOMRGroupMembers0=1\n");
    const auto ztr = LoadedFrom(file);
    for (ZTR_Field_Class& field : ztr->Fields) {
        // Page numbers count from 1: field 0 goes to the page at index 0, fields 1 and 2 to the
        // page at index 1, which is the one checked.
        field.ZonePageNumber.Set(field.index() == 0 ? 1 : 2);
        field.UseZoneAsOMRZone.Set(field.index() != 1);
    }
    const ZTR_TemplatePage_Class& page = ztr->TemplatePages.At(1);
    // Without a PageName the name is made from the index, not from the page number.
    EXPECT_EQ(page.Name(), "Page 1");
    EXPECT_THAT(page.Zones(), ElementsAre(1, 2));
    EXPECT_THAT(page.omr_zones(), ElementsAre(2));
    // The group has no tie to this page: its only member, field 0, lies on the other one.
    EXPECT_THAT(page.group_zones(), ElementsAre(0));
}

// Front has HR, a second point and an omit zone, which Back lacks, so anything left over from
// Front is easy to spot.
constexpr char TwoPages[] = R"([ZTR_T]
TemplatePageCount=2
[ZTR_T_Page0]
PageName=Front
HR=300
PointCount=2
Left0=5
ZoneCount=1
[ZTR_T_Page1]
PageName=Back
PointCount=1
Top0=6
)";

TEST(TemplatePage, APageThatMovesDownPicksUpNothingOfTheOneItReplaces) {
    const SettingsFile file(TwoPages);
    const auto ztr = LoadedFrom(file);
    ztr->TemplatePages.Delete(0);
    // Delete changes only the objects in memory; the file follows with the save.
    EXPECT_EQ(file.Text(), TwoPages);
    ASSERT_TRUE(ztr->Save());

    EXPECT_THAT(file.Lines("ZTR_T"), Contains("TemplatePageCount=1"));
    // Back now sits in section 0 with its own Top0, while HR and Left0 of Front are gone and the
    // counts are those of Back.
    EXPECT_THAT(file.Lines("ZTR_T_Page0"), ElementsAre(R"(PageName="Back")", "Top0=6", "PointCount=1", "ZoneCount=0"));
}

TEST(TemplatePage, ANewPageDoesNotBringADeletedOneBack) {
    const SettingsFile file(TwoPages);
    const auto ztr = LoadedFrom(file);
    ztr->TemplatePages.Delete(1);
    ASSERT_TRUE(ztr->Save());
    // An index of -1 appends. The second argument of the next call is the index of the page to
    // copy, here Front with its points and omit zone.
    ASSERT_TRUE(ztr->TemplatePages.AddNew(-1));
    ASSERT_TRUE(ztr->TemplatePages.AddNew(-1, 0));
    // Index 0 is already taken, so the call is refused.
    EXPECT_FALSE(ztr->TemplatePages.AddNew(0));

    // No Save comes before this load: AddNew has already written the new pages.
    const auto reloaded = LoadedFrom(file);
    QStringList pages;
    for (const ZTR_TemplatePage_Class& page : reloaded->TemplatePages) {
        pages << QString("%1: %2, %3").arg(page.Name()).arg(page.points.Count()).arg(page.OmitZones.Count());
    }
    EXPECT_THAT(pages, ElementsAre("Front: 2, 1", "Page 1: 0, 0", "Front: 2, 1"));

    reloaded->TemplatePages.RemoveAll(true);
    EXPECT_THAT(file.Text(), testing::Not(HasText("_Page")));
}

TEST(MarkGroup, AnInvalidHitListBecomesOne) {
    ZTR_OMRGroup_Class group;
    // A group whose list was never set has no valid hits, unlike one that was set to an empty
    // text, which becomes "1" below.
    EXPECT_THAT(group.ValidHitsArray(), IsEmpty());
    group.ValidHits.Set("4 - 2 ,,0");
    EXPECT_EQ(group.ValidHits(), "4 - 2 ,,0");
    // A range given backwards counts upwards, an empty part is skipped, and the parts keep their
    // order. The text itself stays as it was entered.
    EXPECT_THAT(group.ValidHitsArray(), ElementsAre(2, 3, 4, 0));

    // A part that holds just a blank is invalid, although an empty one is not. The last two fail
    // for their size: a number beyond 32 bits and a range that is far too long.
    for (const char* invalid : {"", "1, ,2", "-1", "5-", "99999999999", "0-2000000000"}) {
        group.ValidHits.Set(invalid);
        EXPECT_EQ(group.ValidHits(), "1") << invalid;
        EXPECT_THAT(group.ValidHitsArray(), ElementsAre(1)) << invalid;
    }
}

TEST(MarkGroup, TakesItsDefaultsFromItsTemplateAndOlderLimitsFromTheFile) {
    // The single OMRGroupMembers0 under the defaults serves the three groups alike. Without it
    // they would have no members and be dropped by the load.
    const SettingsFile file(R"([ZTR_T]
ZTR_IndexCount=1
OMRGroupDefaultName="Row "
OMRGroupDefaultMinHits=2
OMRGroupDefaultMaxHits=2
[OMR GROUP DEFAULTS]
OMRGroupMembers0=1
[ZTR_T_Groups]
ZTR_OMRCount=3
OMRMinHits1=3
OMRMinHits2=-1
OMRMaxHits2=2
)");
    const auto ztr = LoadedFrom(file);
    EXPECT_EQ(ztr->OMRGroups.At(0).ValidHits(), "2");
    ASSERT_TRUE(ztr->Save());
    // Group 0 gets no ValidHits line, as its value is the template's default. Group 1 has only a
    // minimum of 3, and the missing maximum counts as 1, not as the template's 2. The limits -1
    // and 2 of group 2 do not form a valid list, so it becomes "1".
    EXPECT_THAT(file.Lines("ZTR_T_Groups"),
                ElementsAre(R"(OMRName0="Row 0")", R"(OMRName1="Row 1")", R"(ValidHits1="3-1")", R"(OMRName2="Row 2")",
                            R"(ValidHits2="1")", "ZTR_OMRCount=3"));
}

TEST(MarkGroup, ALoadDropsMembersWithoutAFieldAndGroupsWithoutMembers) {
    const SettingsFile file(
        "[ZTR_T]\nZTR_IndexCount=2\n[ZTR_T_Groups]\nZTR_OMRCount=4\nOMRGroupMembers0=9\n"
        "OMRGroupMembers1=2,0,1,2,-2147483648\nOMRGroupMembers2=1,,2\nOMRGroupMembers3=1\n");
    const LogRecorder log;
    const auto ztr = LoadedFrom(file);
    // Groups 1 and 3 move up to indexes 0 and 1, but keep the default names made from their old
    // indexes.
    ASSERT_THAT(ztr->OMRGroups.OMRGroups(), ElementsAre("0", "1"));
    EXPECT_THAT(ztr->OMRGroups.names(), ElementsAre("Group 1", "Group 3"));
    // Members 0 and -2147483648 are dropped, while the repeated 2 stays. Group 2 goes without a
    // warning of its own, since a list with an empty part yields no members.
    EXPECT_THAT(ztr->OMRGroups.At(0).Members(), ElementsAre(2, 1, 2));
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("Field # 9 does not exist", "Field # 0 does not exist", HasText("-2147483648")));

    ztr->OMRGroups.RemoveAll(false);
    EXPECT_FALSE(file.HasSection("ZTR_T_Groups"));
}

TEST(MarkGroup, WhatCouldNotBeReadCostsNoMemberAndNoGroup) {
    // 99999999999 does not fit into 32 bits. It stands in turn in a field's setting, in the field
    // count and in the member list itself.
    const std::pair<const char*, const char*> cases[] = {
        {"ZTR_IndexCount=2\nIndexZoneLeft1=99999999999\n", "OMRGroupMembers0=\"2\""},
        {"ZTR_IndexCount=99999999999\n", "OMRGroupMembers0=\"2\""},
        {"ZTR_IndexCount=2\n", "OMRGroupMembers0=\"2,99999999999\""},
    };
    for (const auto& [fields, members] : cases) {
        const SettingsFile file(QByteArray("[ZTR_T]\n") + fields + "[ZTR_T_Groups]\nZTR_OMRCount=1\n" + members + '\n');
        // LoadedFrom would not do here, because it expects the load to succeed.
        const auto ztr = TemplateIn(file.Open());
        EXPECT_FALSE(ztr->Load()) << fields;
        // This map sends each field number to itself, so the remapping must leave the members as
        // they are.
        ztr->OMRGroups.RemapFields({0, 1, 2});
        EXPECT_TRUE(ztr->Save()) << fields;
        EXPECT_THAT(file.Lines("ZTR_T_Groups"), IsSupersetOf({"ZTR_OMRCount=1", members})) << fields;
    }
}

TEST(MarkGroup, AnswersForItsMembers) {
    const SettingsFile file(
        "[ZTR_T]\nIndexName0=Yes\nIndexName1=No\nIndexName2=Maybe\n"
        "OMRName0=A\nOMRGroupMembers0=3,1\nOMRName1=B\nOMRGroupMembers1=1,3\n");
    const auto ztr = LoadedFrom(file);
    ZTR_OMRGroup_Collection& groups = ztr->OMRGroups;
    EXPECT_EQ(groups.NameOfFirstGroupToReferenceField(1), "A");
    EXPECT_EQ(groups.NameOfFirstGroupToReferenceField(2), "");
    EXPECT_TRUE(groups.FieldIsReferenced(1) && groups.FieldIsFirst(3));
    // Field 1 comes first in group B but second in group A, the first group that refers to it, and
    // does not count as first.
    EXPECT_FALSE(groups.FieldIsReferenced(2) || groups.FieldIsFirst(2) || groups.FieldIsFirst(1));

    ZTR_OMRGroup_Class& group = groups.At(0);
    // The position in this list is the style number. Group A lists field 3 first, so its first
    // formatted member is Maybe.
    const char* const styled[] = {"Maybe", "3. Maybe", "(3) Maybe", "[3] Maybe", ""};
    for (qint32 style = 0; style < std::ssize(styled); ++style) {
        EXPECT_THAT(group.FormattedMembers(style), ElementsAre(styled[style], testing::_));
    }

    for (ZTR_Field_Class& field : ztr->Fields) {
        field.HitValue.Set("X");
        field.SetFieldValue(field.index() == 0 ? "X" : "x");
        field.UseZoneAsOMRZone.Set(field.index() == 2);
    }
    EXPECT_THAT(group.MemberOutputValues(), ElementsAre("x", "X"));
    // Only field 1 holds exactly its hit value: "x" does not match "X".
    EXPECT_THAT(group.MemberHitValues(), ElementsAre("X"));
    EXPECT_THAT(group.OMR_Members(), ElementsAre(3));

    group.Members.Set({1, 7, 2, 3});
    // The entry at an old field number is the new number, and 0 drops the member. So 1 becomes 2,
    // 2 goes, 3 becomes 1, and 7 stays because it lies beyond the map.
    groups.RemapFields({0, 2, 0, 1});
    EXPECT_THAT(group.Members(), ElementsAre(2, 7, 1));
    EXPECT_THAT([&] { group.MemberOutputValues(); }, ThrowsError(Errors::ObjectNotSet().Number()));

    const LogRecorder log;
    // MemberName takes a position from 0. Position 1 holds field 7, which does not exist, and
    // position 5 is past the end. Both give an empty name and a logged error instead of an
    // exception.
    EXPECT_EQ(group.MemberName(1) + group.MemberName(5), "");
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("ZTR_OMRGroup_Class.MemberName"), HasText("MemberName")));
}

}  // namespace
}  // namespace corvana::test
