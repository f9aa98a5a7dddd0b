/*
 * Checks the two kinds of settings list on small sample types: lists of named items, each with its
 * own section, and lists of numbered items whose numbers are part of the key names in their
 * owner's section. Many tests provoke a failure, through unreadable numbers, missing names or a
 * file that cannot grow, and then show that file and memory are as before. For numbered lists the
 * main rule is that the stored count and the keys of items that have moved are written together.
 */
#include "settings/model/samples.h"
#include "settings/support/settings_testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class NamedList : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(list.Load(true)); }

    FixedContext context;
    // The name list holds a blank entry, padding and a repeat in another case, and Bad has a
    // number beyond 32 bits. The file is declared before the list, which opens it.
    SettingsFile file{
        "[Samples]\nNames=\" A ;;a;_DEFAULT;Bad\"\n"
        "[Sample_A]\nThreshold=1\nDotCount=1\nX0=2\n[Sample__DEFAULT]\nThreshold=3\n"
        "[Sample_Bad]\nThreshold=99999999999\n"};
    Samples list{file.Open()};
};

TEST_F(NamedList, ListsNamesUnloadedAndSavesOnlyWhatWasLoaded) {
    // Names are trimmed, blanks dropped, and a repeat that differs in case is ignored in favour of
    // the first.
    EXPECT_THAT(list.names(), ElementsAre("A", "_DEFAULT", "Bad"));
    EXPECT_FALSE(list.Item("a")->isLoaded());
    // Bad cannot be loaded, so the result is false, but A is loaded all the same.
    EXPECT_FALSE(list.CompleteLoad());
    EXPECT_EQ(list.Item("A")->Threshold(), 1);

    ASSERT_TRUE(list.Save(true));
    EXPECT_THAT(file.Lines("Samples"), ElementsAre("Names=\"A;_DEFAULT;Bad\""));
    // An item that failed to load is not saved, so its text is still there to be corrected.
    EXPECT_THAT(file.Lines("Sample_Bad"), ElementsAre("Threshold=99999999999"));
}

TEST_F(NamedList, AddsAMissingDefaultAndNeverPurgesIt) {
    // The purge deletes the section of A but spares that of the default item, whose threshold of 3
    // is read again after the reload.
    list.Remove("_default", true);
    list.Remove("a", true);
    EXPECT_FALSE(file.HasSection("Sample_A"));

    ASSERT_TRUE(list.Load(true));
    // The default is missing from the stored names and is added at the end, now spelled _Default;
    // its section is found although the file writes it in capitals.
    EXPECT_THAT(list.names(), ElementsAre("Bad", "_Default"));
    EXPECT_EQ(list.Item("_Default")->Threshold(), 3);
}

TEST_F(NamedList, AddNewLoadsItsSourceOrChangesNothing) {
    const QByteArray before = file.Text();
    // These are refused because the name is already listed, contains the list separator, would
    // break the section heading or the line, is blank, or has a blank in front.
    for (const char* name : {"a", "x;y", "x]", "x\ny", "", " x"}) {
        EXPECT_FALSE(list.AddNew(name)) << name;
    }
    EXPECT_FALSE(list.AddNew("B", "Missing"));
    EXPECT_FALSE(list.AddNew("B", "Bad"));
    {
        // The limit lasts to the end of this block, so the comparisons that follow run without it.
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(list.AddNew("B", "A"));
    }
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(file.Text(), before);

    ASSERT_TRUE(list.AddNew("B", "A"));
    // A copy takes the source's numbered items along, with their count.
    EXPECT_THAT(file.Lines("Sample_B"), IsSupersetOf({"Threshold=1", "X0=2", "DotCount=1"}));
}

TEST_F(NamedList, AFailedAddNewLeavesNoTraceInTheCacheAndReplacesNoItem) {
    auto* renamed = list.Item("A");
    ASSERT_TRUE(renamed->Load());
    // The list still finds this object under A. Comparing the pointer later shows that the failed
    // addition did not swap in another object.
    renamed->SetName("Renamed");
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(list.AddNew("B", "A"));
    }
    EXPECT_EQ(list.Item("A"), renamed);
    // The new section had been prepared in memory before the write failed. Were it left there, the
    // next save would bring the refused item into the file.
    EXPECT_FALSE(list.Store().SettingExists("Sample_B", "Threshold"));
    ASSERT_TRUE(list.Load(false));
    EXPECT_THAT(list.names(), ElementsAre("A", "_DEFAULT", "Bad"));
}

TEST_F(NamedList, CopiesAllTheItemsOrNone) {
    const SettingsFile other("[Samples]\nNames=\"A;Z\"\n[Sample_A]\nGap=9\nStale=1\n");
    const QByteArray before = other.Text();
    Samples target(other.Open());
    ASSERT_TRUE(target.Load(false));

    EXPECT_FALSE(list.CopyItemsTo(target, {"A", "Missing"}, true));
    EXPECT_FALSE(list.CopyItemsTo(target, {"A", "Bad"}, true));
    // A list cannot be copied onto itself.
    EXPECT_FALSE(list.CopyItemsTo(list, {"A"}, true));
    list.Item("A")->Prefix.Set("two\nlines");
    // The default item could be copied, but the line break in A cannot be stored. What was done
    // for the first item has to be undone when the second fails.
    EXPECT_FALSE(list.CopyItemsTo(target, {"_Default", "A"}, true));
    EXPECT_EQ(other.Text(), before);
    EXPECT_THAT(target.names(), ElementsAre("A", "Z"));
    ASSERT_TRUE(target.Item("A")->Load());
    // The target's own item still reads its old value, so the failed copies left nothing behind in
    // the store's memory either.
    EXPECT_EQ(target.Item("A")->Gap(), 9);

    QStringList events;
    list.Copying = [&](QString& name) { events << "copying " + name; };
    target.Transfered = [&](QString& name) { events << "transfered " + name; };
    list.Item("A")->Prefix.Set("p");
    // Without the last argument set, the copied keys are merged and the target's Gap stays. With
    // it set, as in the next copy, keys the source lacks are removed.
    ASSERT_TRUE(list.CopyItemsTo(target, {" A ", ""}, false));
    EXPECT_THAT(events, ElementsAre("copying A", "transfered A"));
    EXPECT_THAT(other.Lines("Sample_A"), Contains("Gap=9"));

    ASSERT_TRUE(list.CopyItemsTo(target, {"A"}, true));
    EXPECT_THAT(other.Lines("Sample_A"), AllOf(Contains("Threshold=1"), Not(Contains("Stale=1"))));
}

TEST_F(NamedList, AnExportListsItsItemsAloneAndNeverGoesIntoTheOwnFile) {
    const SettingsFile other("[Samples]\nNames=\"Z\"\n");
    ASSERT_TRUE(list.ExportItemsTo(other.Path(), {"A"}));
    EXPECT_THAT(other.Lines("Samples"), ElementsAre("Names=\"A\""));
    // The list's own file is refused as a target, since it would then name just the exported
    // items.
    EXPECT_FALSE(list.ExportItemsTo(file.Path(), {"A"}));
}

class NumberedList : public testing::Test {
protected:
    // Each call replaces the file and its store but keeps the sample, so a later load must also
    // clear what an earlier one left behind.
    bool Load(const QByteArray& keys) {
        file.emplace("[Sample_]\n" + keys);
        sample.SetSettingsStore(file->Open());
        return sample.Load();
    }

    QStringList Labels() const {
        QStringList labels;
        for (const Dot& dot : dots) {
            // Number and label are joined, so an expected 1c shows both an item's place in the
            // order and the number it is stored under.
            labels << QString::number(dot.index()) + dot.Label();
        }
        return labels;
    }

    QStringList Saved() {
        EXPECT_TRUE(sample.Save());
        return file->Lines("Sample_");
    }

    FixedContext context;
    std::optional<SettingsFile> file;
    Sample sample;
    Dots& dots = sample.dots;
};

TEST_F(NumberedList, AddsDeletesResizesAndReorders) {
    ASSERT_TRUE(Load("DotCount=3\nLabel0=a\nLabel1=b\nLabel2=c\nLabel4=old\n[DOT DEFAULTS]\nX0=8\n"));
    // Numbers outside the list are ignored. Deleting 0 then moves b and c down to 0 and 1.
    dots.Delete(-1);
    dots.Delete(3);
    dots.Delete(0);
    // Number 1 is taken, and there is no item 7 to copy from.
    EXPECT_FALSE(dots.AddNew(1));
    EXPECT_FALSE(dots.AddNew(-1, 7));
    ASSERT_TRUE(dots.AddNew(-1) && dots.AddNew(-1, 0));
    // A new item starts with 5 and not with the 8 from the defaults section.
    EXPECT_EQ(dots.item_index(2)->X(), 5);
    // The fifth item gets number 4, for which the file still has a label, and so it appears as
    // old.
    dots.Resize(5);
    EXPECT_THAT(Labels(), ElementsAre("0b", "1c", "2", "3b", "4old"));

    // A repeated number, one with a leading zero and an empty order are all refused.
    EXPECT_FALSE(dots.Reorder({"1", "1"}) || dots.Reorder({"01"}) || dots.Reorder({}));
    ASSERT_TRUE(dots.Reorder({"1", "0"}));
    // Reordering removes the items left out and changes the sequence, while the remaining ones
    // keep their numbers. The file therefore still stores b as item 0.
    EXPECT_THAT(Labels(), ElementsAre("1c", "0b"));
    EXPECT_THAT(Saved(), IsSupersetOf({"DotCount=2", "Label0=\"b\""}));

    dots.Resize(-3);
    EXPECT_THAT(Labels(), IsEmpty());
}

// Later items get new numbers and go to the end in rising order; the others stay where they are.
// From 3, 2, 1, 0 less 1, item 0 stays in front, c becomes 1 and d becomes 2. Deleting the highest
// number moves nothing.
TEST_F(NumberedList, ADeletionMovesOnlyTheLaterItemsToTheEndOfTheOrder) {
    const struct {
        QStringList order;
        qint32 deleted;
        QStringList labels;
    } cases[] = {
        {{"1", "0", "2", "3"}, 3, {"1b", "0a", "2c"}},
        {{"1", "0", "3", "2"}, 2, {"1b", "0a", "2d"}},
        {{"3", "2", "1", "0"}, 1, {"0a", "1c", "2d"}},
        {{"2", "3", "0", "1"}, 0, {"0b", "1c", "2d"}},
    };
    for (const auto& [order, deleted, labels] : cases) {
        ASSERT_TRUE(Load("DotCount=4\nLabel0=a\nLabel1=b\nLabel2=c\nLabel3=d\n"));
        ASSERT_TRUE(dots.Reorder(order));
        dots.Delete(deleted);
        EXPECT_EQ(Labels(), labels) << order.join(',').toStdString() << " less " << deleted;
    }
}

TEST_F(NumberedList, TheCountIsNotWrittenWithoutItemsThatHaveMoved) {
    ASSERT_TRUE(Load("DotCount=3\nLabel0=a\nLabel1=b\nLabel2=c\n"));
    dots.Delete(0);
    // Even this limited save has to write the moved items. With the count alone, the file would
    // list two items and still call them a and b.
    ASSERT_TRUE(dots.Save(false));
    EXPECT_THAT(file->Lines("Sample_"), IsSupersetOf({"DotCount=2", "Label0=\"b\"", "Label1=\"c\""}));
}

TEST_F(NumberedList, AnItemThatFailsToLoadKeepsItsPlaceAndItsText) {
    EXPECT_FALSE(Load("DotCount=4\nLabel0=a\nX1=99999999999\nLabel1=b\nLabel2=c\nX3=99999999999\n"));
    // Items 1 and 3 cannot be read and are not listed, but they hold their numbers: c remains 2,
    // adding at 1 fails, and the saved count stays 4.
    EXPECT_THAT(Labels(), ElementsAre("0a", "2c"));
    EXPECT_FALSE(sample.EnsureLoaded());
    EXPECT_FALSE(dots.AddNew(1));
    EXPECT_THAT(Saved(), Contains("DotCount=4"));

    dots.Delete(0);
    // Unreadable items move down with the rest, carrying their raw text: the bad X1 becomes X0 and
    // X3 becomes X2.
    EXPECT_THAT(Saved(),
                IsSupersetOf({"DotCount=3", "X0=99999999999", "Label0=\"b\"", "Label1=\"c\"", "X2=99999999999"}));

    dots.RemoveAll(true);
    EXPECT_THAT(file->Lines("Sample_"), Contains("DotCount=0"));
}

TEST_F(NumberedList, MovedItemsAreWrittenWithTheCountAlsoAfterASaveThatFailed) {
    ASSERT_TRUE(Load("DotCount=2\nLabel0=a\nLabel1=b\n"));
    dots.Delete(0);
    {
        const FileSizeLimit fullDisk(4);
        // A failed save must not mark the moved item as written, or the limited save afterwards
        // would store the new count without it.
        EXPECT_FALSE(sample.Save());
    }
    ASSERT_TRUE(dots.Save(false));
    EXPECT_THAT(file->Lines("Sample_"), IsSupersetOf({"DotCount=1", "Label0=\"b\""}));
}

TEST_F(NumberedList, ACountThatCannotBeTrueFailsTheLoadAndStays) {
    // The first count fits into 32 bits but has almost no keys to back it, and the second does not
    // fit at all. Both block additions, and a save leaves their text alone, so the item keys are
    // not cut off from their count.
    for (const QByteArray count : {"DotCount=2000000000", "DotCount=99999999999"}) {
        const LogRecorder log;
        EXPECT_FALSE(Load(count + "\nX1000=1\n"));
        EXPECT_THAT(log.Errors(), ElementsAre(HasText("[Sample_] DotCount")));
        EXPECT_FALSE(dots.AddNew(-1));
        EXPECT_THAT(Saved(), Contains(QString(count)));
    }
    // A negative count is accepted. So is 1001 where the last item has a key, leaving 1000 items
    // without one.
    EXPECT_TRUE(Load("DotCount=-2\n"));
    EXPECT_TRUE(Load("DotCount=1001\nX1000=1\n"));
}

TEST_F(NumberedList, AllListsOfAFileShareOneAllowanceOfItemsWithoutKeys) {
    // Last has a single item with no key and is refused once the earlier lists have used up the
    // allowance. Keyed is just as short but passes, because X0 backs its item.
    ASSERT_TRUE(
        Load("DotCount=1000\n[Sample_B]\nDotCount=1000\n[Sample_C]\nDotCount=1000\n"
             "[Sample_Keyed]\nDotCount=1\nX0=1\n[Sample_Last]\nDotCount=1\n"));
    for (const QString name : {"B", "C", "B", "Keyed", "Last"}) {
        // Changing the name moves the same sample to another section while the store stays, which
        // is what lets the loads add up.
        sample.SetName(name);
        EXPECT_EQ(sample.Load(), name != u"Last") << qPrintable(name);
    }
}

}  // namespace
}  // namespace corvana::test
