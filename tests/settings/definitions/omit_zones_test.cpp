/*
 * Checks the numbered zones that a page keeps among its own keys, where a zone's number is part of
 * each key name, such as OZLeft2. A small page type owns the list and loads it on construction, so
 * building a second page on the same file shows what was really stored. The tests change, copy and
 * measure zones and then compare left edges in order of their numbers.
 */
#include <limits>

#include "settings/definitions/omit_zone_collection.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;

// The list is built with its owner, and the owner's section name decides where the zone keys are
// read and written. Loading happens in the constructor, so a file must be complete before a page
// is made from it.
class Page : public SettingsNode {
public:
    explicit Page(const SettingsFile& file) {
        zones.SetSettingsStore(file.Open());
        EXPECT_TRUE(zones.Load());
    }

    QString SectionName() const override { return "Page"; }

    QList<qint32> LeftEdges() const {
        QList<qint32> edges;
        for (const QString& key : zones.OmitZones()) {
            // A key must equal the count of edges collected so far, so a gap in the numbering
            // fails here even if the edges themselves are right.
            EXPECT_EQ(key, QString::number(edges.size()));
            edges << zones.Item(key)->Left();
        }
        return edges;
    }

    OmitZone_Collection zones{this};
};

constexpr char ThreeZones[] = "[Page]\nZoneCount=3\nOZLeft0=10\nOZLeft1=11\nOZLeft2=12\n";

TEST(OmitZones, NoChangeLeavesAGapOrLosesTheLastZone) {
    const struct {
        const char* name;
        bool (*change)(OmitZone_Collection&);
        QList<qint32> expected;
    } cases[] = {
        {"purge", [](OmitZone_Collection& zones) { return zones.Remove(1, true), true; }, {10, 12}},
        {"remove", [](OmitZone_Collection& zones) { return zones.Remove(0, false), zones.Save(false); }, {11, 12}},
        {"delete", [](OmitZone_Collection& zones) { return zones.Delete(0), zones.AddNew(-1, 0); }, {11, 12, 11}},
        {"add beyond the end", [](OmitZone_Collection& zones) { return zones.AddNew(7, 1); }, {10, 11, 12, 11}},
        {"reorder",
         [](OmitZone_Collection& zones) {
             // Reordering drops the zone left out but does not renumber by the given order: zone 0
             // stays, zone 2 moves down to 1, and the edges read 10, 12 rather than 12, 10.
             return zones.Reorder({"2", "0"}) && zones.Save(true);
         },
         {10, 12}},
    };
    for (const auto& each : cases) {
        const SettingsFile file(ThreeZones);
        Page page(file);
        ASSERT_TRUE(each.change(page.zones)) << each.name;
        EXPECT_EQ(page.LeftEdges(), each.expected) << each.name;
        // A fresh page reads the file again. The purge and the two additions make no call to Save,
        // so this also shows that they write their result themselves.
        EXPECT_EQ(Page(file).LeftEdges(), each.expected) << each.name;
    }
}

TEST(OmitZones, ACopyOfALaterZoneAloneBringsNoOthersIntoBeing) {
    const SettingsFile source(ThreeZones);
    const SettingsFile target;
    // The name is trimmed and the blank one skipped. Zone 2 arrives as zone 0 of the empty target,
    // since keeping its number would call for zones 0 and 1 too. Both temporary pages live until
    // the whole statement ends.
    ASSERT_TRUE(Page(source).zones.CopyItemsTo(std::make_unique<Page>(target)->zones, {" 2", ""}, true));
    EXPECT_THAT(Page(target).LeftEdges(), ElementsAre(12));
}

TEST(OmitZones, EveryKeyIsWrittenAndTheSizeIsNeverNegative) {
    const SettingsFile file("[Page]\nZoneCount=1\n");
    Page page(file);
    OmitZone_Class& zone = page.zones.At(0);
    // The width is 25 - 10 = 15. The height would be 0 - 9 = -9 and is raised to 0.
    zone.SetBounds({.Left = 10, .Right = 25, .Top = 9, .Bottom = 0});
    EXPECT_EQ(zone.Width(), 15);
    EXPECT_EQ(zone.Height(), 0);

    ASSERT_TRUE(page.zones.Save(true));
    EXPECT_THAT(file.Lines("Page"),
                ElementsAre("OZEnabled0=True", "OZLeft0=10", "OZTop0=9", "OZRight0=25", "OZBottom0=0", "ZoneCount=1"));

    // 25 minus the smallest 32-bit number does not fit into 32 bits, and this must raise an error
    // instead of wrapping round or passing as 0.
    zone.Left.Set(std::numeric_limits<qint32>::min());
    EXPECT_THAT([&] { zone.Width(); }, ThrowsError(Errors::Overflow().Number()));
}

}  // namespace
}  // namespace corvana::test
