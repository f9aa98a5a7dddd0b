/*
 * Checks the field list of a template: storing and counting its fields, and renumbering them when
 * they are added, removed, moved or paired. References and mark groups hold field numbers that
 * start at 1, while the list's calls take indexes from 0, so a change of order has to rewrite
 * those numbers. Many tests build a file with one letter for each field and compare the resulting
 * order as a string. The random test at the end applies the same edits to a template and to a
 * simple model that works by name, and compares the two after each step.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <QMap>
#include <QSet>

#include "settings/support/round_trip.h"
#include "settings/templates/template_fixture.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

QList<qint32> GroupMembers(const std::shared_ptr<ZTR_Class>& ztr) {
    return Required(ztr->OMRGroups.item_index(0)).Members();
}

// This opens a section of its own, so it has to be the last part of a text: lines after it would
// no longer be zone keys. The members are field numbers, 1 being the first field.
QByteArray GroupOf(const QByteArray& members) {
    return "[ZTR_T_Groups]\nZTR_OMRCount=1\nOMRName0=\"G\"\nOMRGroupMembers0=\"" + members + "\"\n";
}

/// A file with one field for each letter. A small letter is the partner of the capital before it.
QByteArray Lettered(const QByteArray& letters, const QByteArray& moreLines = {}) {
    QByteArrayList names;
    QByteArray pairs;
    for (const char letter : letters) {
        if (QChar::isLower(letter)) {
            // For "MmA" one name is in the list when m comes up, which gives PartnerOffset0=1 and
            // PartnerOffset1=-1. A text must not begin with a small letter, as the first key would
            // get the index -1.
            pairs += "PartnerOffset" + QByteArray::number(names.size() - 1) + "=1\n";
            pairs += "PartnerOffset" + QByteArray::number(names.size()) + "=-1\n";
        }
        names << QByteArray(1, letter);
    }
    return TemplateWithFields(names, pairs + moreLines);
}

QString Letters(const std::shared_ptr<ZTR_Class>& ztr) {
    return ztr->Fields.names().join("");
}

TEST(FieldList, KeepsEveryValueOf450FieldsThroughSaveLoadAndCopy) {
    constexpr qint32 count = 450;
    const auto valuesOf = [](const ZTR_Field_Class& field) { return HeldValues(field) << field.SectionName(); };

    const SettingsFile file;
    const auto original = LoadedFrom(file);
    original->Fields.Resize(count);
    std::mt19937 random(450);
    for (ZTR_Field_Class& field : original->Fields) {
        ChangeEverySetting(field, field.index() * 7, {field.DB_ColumnNames.OwnKey().key});
        for (BoolSetting* shared :
             {&field.UseBarcode, &field.UseBarcode2, &field.UseDoc2Barcode, &field.UseDoc2Barcode2,
              &field.UseBatchHeaderBarcode, &field.UseBatchHeaderBarcode2}) {
            shared->Set(random() % 2 == 0);
        }
    }
    const auto expectStoredIn = [&](const SettingsFile& stored) {
        const auto loaded = LoadedFrom(stored);
        ASSERT_EQ(loaded->Fields.Count(), count);
        for (const ZTR_Field_Class& field : loaded->Fields) {
            ASSERT_EQ(valuesOf(field), valuesOf(FieldOf(original, field.index())));
        }
    };

    ASSERT_TRUE(original->Save());
    expectStoredIn(file);
    // A zone section takes 200 fields, so 450 are spread as 200, 200 and 50, and the last names
    // have the indexes 199, 399 and 449.
    EXPECT_THAT(file.Lines("ZTR_T_Zones").filter("IndexName").back(), HasText("IndexName199="));
    EXPECT_THAT(file.Lines("ZTR_T_Zones1").filter("IndexName").back(), HasText("IndexName399="));
    EXPECT_THAT(file.Lines("ZTR_T_Zones2").filter("IndexName").back(), HasText("IndexName449="));

    const SettingsFile other;
    ASSERT_TRUE(original->CopyTo(*TemplateIn(other.Open())));
    expectStoredIn(other);
}

TEST(FieldList, CountsTheOlderLayoutUpToItsLastName) {
    // An empty name counts as long as a real one follows with no key missing between them. In the
    // first case index 3 is missing, so E is not reached and the count is 3; in the second,
    // neither name after A counts, which leaves 1. A stored ZTR_IndexCount, even 0, wins over the
    // names.
    const std::pair<QByteArray, qint32> cases[] = {
        {"IndexName0=A\nIndexName1=\nIndexName2=C\nIndexName4=E\n", 3},
        {"IndexName0=A\nIndexName1=\nIndexName2=\"\"\"\n", 1},
        {"IndexName1=B\n", 0},
        {"IndexName0=A\nZTR_IndexCount=0\n", 0},
    };
    for (const auto& [lines, count] : cases) {
        EXPECT_EQ(LoadedFrom(SettingsFile("[ZTR_T]\n" + lines))->Fields.Count(), count) << lines.data();
    }
}

TEST(FieldList, SavesTheOlderLayoutInZoneSectionsAndLeavesItsKeysButTheEngine) {
    const SettingsFile file("[ZTR_T]\nIndexName0=A\nIndexName1=B\nIndexZoneLeft1=40\nIndexZTROCREngineNo1=1\n");
    ASSERT_TRUE(LoadedFrom(file)->Save());
    EXPECT_THAT(file.Lines("ZTR_T"), IsSupersetOf({"IndexName1=B", "IndexZoneLeft1=40", "ZTR_IndexCount=2"}));
    EXPECT_THAT(file.Lines("ZTR_T"), Not(Contains(HasText("OCREngineNo"))));
    EXPECT_THAT(file.Lines("ZTR_T_Zones"), IsSupersetOf({R"(IndexName1="B")", "IndexZoneLeft1=40", "OCR_Engine1=0"}));

    const auto ztr = LoadedFrom(file);
    FieldOf(ztr, 1).ZoneLeft.Set(0);
    ASSERT_TRUE(ztr->Save());
    // The older IndexZoneLeft1=40 was left in the file, so a fallback to it would bring back 40
    // instead of the saved 0.
    EXPECT_EQ(FieldOf(LoadedFrom(file), 1).ZoneLeft(), 0);
}

TEST(FieldList, MakesNewFieldsFromTheFieldDefaults) {
    const SettingsFile file(Lettered("AB", "IndexMinLength1=9\n[ZTR_T_Defaults]\nIndexMinLength0=4\n"));
    const auto ztr = LoadedFrom(file);
    ASSERT_TRUE(ztr->Fields.AddNew(2));
    EXPECT_THAT(file.Lines("ZTR_T_Zones"), Contains("IndexMinLength2=4"));
    // The new field's lines are in the file by now, but the stored count is still 2.
    EXPECT_THAT(file.Lines("ZTR_T"), ElementsAre("ZTR_IndexCount=2"));

    ztr->Fields.ClearField(1);
    EXPECT_EQ(FieldOf(ztr, 1).MinLength(), 4);
    EXPECT_FALSE(ztr->Fields.AddNew(1));
    EXPECT_FALSE(ztr->Fields.AddNew(3, 7));
    EXPECT_FALSE(ztr->Fields.AddNew(-1));
    EXPECT_THAT(ztr->Fields.names(), ElementsAre("A", "B", ""));
}

TEST(FieldList, StaysAsItWasWhenANewFieldCannotBeMade) {
    const SettingsFile file(Lettered("AB", "IndexPrevZoneNumber1=1\n[ZTR_T_Defaults]\nIndexLength0=99999999999\n"));
    const QByteArray before = file.Text();
    const auto ztr = TemplateIn(file.Open());
    ASSERT_FALSE(ztr->Load());
    // A new or cleared field takes its values from the defaults, and the length given there does
    // not fit a qint32. The error must leave the list unchanged: B refers to field 1, which an
    // insertion in front would have made 2.
    EXPECT_THROW(ztr->Fields.Insert(0), Error);
    EXPECT_THROW(ztr->Fields.ClearField(0), Error);
    EXPECT_EQ(Letters(ztr), "AB");
    EXPECT_EQ(ztr->Fields.At(1).PreviousValueField(), 1);
    EXPECT_EQ(file.Text(), before);
}

TEST(FieldList, StaysAsItWasWhenTheFileCannotBeWritten) {
    const SettingsFile file(Lettered("AB", "MeridioBrowseType0=1\nIndexBlankZoneNo0=2\n" + GroupOf("2")));
    const auto ztr = LoadedFrom(file);
    ztr->EDRMSIntegrationType.Set("MERIDIO");
    {
        // Writes fail while this object lives. The calls must leave no trace of their renumbering:
        // A and the group both refer to field 2, and a half-finished insertion at 0 would leave 3
        // in either place.
        const FileSizeLimit fullDisk(4);
        EXPECT_THROW(ztr->Fields.Insert(0), Error);
        EXPECT_THROW(ztr->Fields.CreatePartnerIfNeeded(0), Error);
        EXPECT_THROW(ztr->Fields.ClearField(0), Error);
    }
    ASSERT_TRUE(ztr->Fields.AddNew(2, 1));

    const auto stored = LoadedFrom(file);
    EXPECT_THAT(stored->Fields.names(), ElementsAre("A", "B", "B"));
    EXPECT_EQ(FieldOf(stored, 0).IgnoreBasedOnField(), 2);
    EXPECT_EQ(FieldOf(stored, 0).PartnerOffset(), 0);
    EXPECT_THAT(GroupMembers(stored), ElementsAre(2));
}

TEST(FieldList, NeverLeavesHalfARenumberingInTheFile) {
    // The file is read back without a save of the whole template, so the calls themselves must
    // have stored names and numbers together. The group names field 3, that is C, and numberOfC
    // says where it has to be afterwards: deleting A makes it 2, a partner for A makes it 4.
    const struct {
        void (*change)(ZTR_Fields_Collection&);
        const char* names;
        qint32 numberOfC;
    } cases[] = {
        {[](ZTR_Fields_Collection& fields) { fields.Insert(1); }, "A,,B,C", 4},
        {[](ZTR_Fields_Collection& fields) { fields.CreatePartnerIfNeeded(0); }, "A,A ID,B,C", 4},
        {[](ZTR_Fields_Collection& fields) { fields.Delete(0), fields.AddNew(2, 0); }, "B,C,B", 2},
        {[](ZTR_Fields_Collection& fields) { fields.MoveField(2, -2), fields.ClearField(2); }, "C,A,B", 1},
        {[](ZTR_Fields_Collection& fields) { fields.MoveField(2, -1), fields.Save(false); }, "A,C,B", 2},
        {[](ZTR_Fields_Collection& fields) { fields.ClearField(1); }, "A,B,C", 3},
    };
    for (const auto& [change, names, numberOfC] : cases) {
        const SettingsFile file(Lettered("ABC", "MeridioBrowseType0=1\n" + GroupOf("3")));
        const auto ztr = LoadedFrom(file);
        ztr->EDRMSIntegrationType.Set("MERIDIO");
        change(ztr->Fields);

        const auto stored = LoadedFrom(file);
        EXPECT_EQ(stored->Fields.names().join(','), names);
        EXPECT_THAT(GroupMembers(stored), ElementsAre(numberOfC)) << names;
    }
}

TEST(FieldList, ClearingHalfOfAPairKeepsThePair) {
    for (const qint32 index : {0, 1}) {
        const auto ztr = LoadedFrom(SettingsFile(Lettered("MmA", "IndexHideFieldFromOperator1=True\n")));
        ztr->Fields.ClearField(index);
        EXPECT_EQ(FieldOf(ztr, index).HideFieldFromOperator(), index == 1);
        ztr->Fields.MoveField(0, 1);
        EXPECT_EQ(Letters(ztr), "AMm");
    }
}

TEST(FieldList, PurgesItsZoneSectionsUpToTheFirstThatIsMissing) {
    const SettingsFile file(Lettered("AB", "[ZTR_T_Zones1]\nx=1\n[ZTR_T_Zones3]\nx=1\n"));
    LoadedFrom(file)->Fields.RemoveAll(true);
    // Zones and Zones1 are removed. Zones2 does not exist, so the search ends there and Zones3 is
    // left.
    EXPECT_EQ(file.Text(), "[ZTR_T]\nZTR_IndexCount=0\n[ZTR_T_Zones3]\nx=1\n");
}

TEST(FieldList, NamesItsFields) {
    const auto ztr = LoadedFrom(SettingsFile(Lettered("ABCD", "IndexZTRZoneSuffixCharacters3=\"<<F1>>\"\n")));
    EXPECT_THAT(ztr->Fields.NonCustomNames(1, true), ElementsAre("1. A", "3. C"));
    EXPECT_THAT(ztr->Fields.NonCustomNames(0, false), ElementsAre("B", "C"));
    EXPECT_FALSE(ztr->Fields.HasInvalidFieldName());
    FieldOf(ztr, 2).Name.Set("  ");
    EXPECT_TRUE(ztr->Fields.HasInvalidFieldName());
}

TEST(FieldRenumbering, MovesFieldsAndPairs) {
    // A field that passes one half of a pair passes both. A pair's offset counts from its leading
    // edge: the first half when it moves towards the start, the second when it moves towards the
    // end. In "MmAB" the second half is at 1, so an offset of 1 reaches A at 2 and the pair lands
    // behind it. An offset of 9 takes the pair just to the end.
    const struct {
        const char* before;
        qint32 index;
        qint32 offset;
        const char* after;
    } cases[] = {
        {"ABCD", 2, -1, "ACBD"}, {"AMmB", 0, 1, "MmAB"},   {"ABbMm", 3, -1, "AMmBb"}, {"AMmB", 2, -1, "MmAB"},
        {"MmAB", 0, 1, "AMmB"},  {"MmBbA", 1, 1, "BbMmA"}, {"MmAB", 0, 9, "ABMm"},    {"AMm", 1, 1, "AMm"},
    };
    for (const auto& [before, index, offset, after] : cases) {
        const auto ztr = LoadedFrom(SettingsFile(Lettered(before)));
        ztr->Fields.MoveField(index, offset);
        EXPECT_EQ(Letters(ztr), after) << before;
    }
}

TEST(FieldRenumbering, RefusesPlacesOutsideTheList) {
    const auto ztr = LoadedFrom(SettingsFile(Lettered("AMmB")));
    ZTR_Fields_Collection& fields = ztr->Fields;
    EXPECT_THROW(fields.Insert(5), Error);
    EXPECT_THROW(fields.Delete(4), Error);
    EXPECT_THROW(fields.MoveField(3, 1), Error);
    EXPECT_THROW(fields.MoveField(2, -2), Error);
    fields.Delete(-1);

    const LogRecorder log;
    // ReorderFields also returns false for a finished reordering with forward references, so the
    // log and the unchanged letters are what show a refusal, here of a repeated index and of one
    // past the end.
    EXPECT_FALSE(fields.ReorderFields({3, 1, 1, 0}));
    EXPECT_FALSE(fields.ReorderFields({3, 4}));
    EXPECT_THAT(log.Errors(), testing::Each(HasText("ZTR_Fields_Collection.ReorderFields")));
    EXPECT_EQ(Letters(ztr), "AMmB");
}

TEST(FieldRenumbering, ForeseesReferencesThatWouldPointForward) {
    // B refers to A, and D to the partner of M.
    const auto ztr = LoadedFrom(SettingsFile(Lettered("ABMmCD", "IndexPrevZoneNumber1=1\nIndexBlankZoneNo5=4\n")));
    // Index 2 is a pair that ends at 3: offset 1 passes only C, while offset 2 also passes D,
    // which refers to m. D itself may go forward one place but not two, as index 3 is m.
    const struct {
        qint32 index;
        qint32 offset;
        bool breaks;
    } cases[] = {{1, -1, true}, {0, 4, true},   {1, 1, false}, {2, 1, false},
                 {2, 2, true},  {5, -1, false}, {5, -2, true}};
    for (const auto& [index, offset, breaks] : cases) {
        EXPECT_EQ(ztr->Fields.MoveWillBreakReferences(index, offset), breaks) << index << ' ' << offset;
    }
}

TEST(FieldRenumbering, ReordersAndSaysWhetherAllReferencesPointBack) {
    const auto ztr =
        LoadedFrom(SettingsFile(Lettered("ABC", "IndexPrevZoneNumber1=1\nIndexBlankZoneNo1=3\n" + GroupOf("1,3,2"))));
    const ZTR_Field_Class& b = FieldOf(ztr, 1);
    // C is not named and is dropped, so B's reference to it becomes 0 and it leaves the group. A
    // is now field 2, behind B, which refers to it, hence the false.
    EXPECT_FALSE(ztr->Fields.ReorderFields({1, 0}));
    EXPECT_EQ(Letters(ztr), "BA");
    EXPECT_EQ(b.PreviousValueField(), 2);
    EXPECT_EQ(b.IgnoreBasedOnField(), 0);
    EXPECT_THAT(GroupMembers(ztr), ElementsAre(2, 1));
    EXPECT_TRUE(ztr->Fields.ReorderFields({1, 0}));
}

TEST(FieldRenumbering, RemapsALoneFieldButNoNumberOutsideTheList) {
    const auto ztr = LoadedFrom(SettingsFile(
        Lettered("A", "IndexPrevZoneNumber0=-1\nIndexBlankZoneNo0=9\nPositionRelativeToZone0=1\n" + GroupOf("1"))));
    ztr->Fields.Insert(0);
    const ZTR_Field_Class& a = FieldOf(ztr, 1);
    EXPECT_THAT(GroupMembers(ztr), ElementsAre(2));
    EXPECT_EQ(a.PreviousValueField(), -1);
    EXPECT_EQ(a.IgnoreBasedOnField(), 9);
    EXPECT_EQ(a.PositionRelativeToZone(), 1);
}

TEST(FieldRenumbering, AFieldWhosePartnerIsGoneTakesNoNeighbourAlong) {
    const auto ztr = LoadedFrom(SettingsFile(Lettered("MmA")));
    ztr->Fields.Delete(1, ZTR_Fields_Collection::NoField, /*ignorePartner=*/true);
    EXPECT_EQ(Letters(ztr), "MA");
    // M's partner was deleted on its own. If M still took the next field for its other half, this
    // would remove A too.
    ztr->Fields.Delete(0);
    EXPECT_EQ(Letters(ztr), "A");
}

TEST(FieldRenumbering, TakesAlongAFieldThatFailedToLoad) {
    const SettingsFile file(Lettered("ABCD", R"(IndexZTRODBCDSNUsesTextDriver2=Yes
IndexBlankZoneNo2=99999999999
IndexPrevZoneNumber2=2
IndexPrevZoneNumber3=3
)" + GroupOf("3")));
    const auto ztr = TemplateIn(file.Open());
    ASSERT_FALSE(ztr->Load());
    // The values of C that cannot be read must keep their text and follow the field to each new
    // index. These edits give an unnamed field, B, C and D at 0 to 3, so the order {1, 0, 3} lists
    // all but C.
    ztr->Fields.Insert(4);
    ztr->Fields.Delete(0);
    ztr->Fields.MoveField(3, -3);
    EXPECT_EQ(Letters(ztr), "BCD");
    // C is not named, so it goes behind D, which refers to it.
    EXPECT_FALSE(ztr->Fields.ReorderFields({1, 0, 3}));
    ASSERT_TRUE(ztr->Save());

    // The order is now B, the unnamed field, D, C. So C at index 3 refers to B as number 1, and D
    // at index 2 refers to C as number 4.
    EXPECT_THAT(file.Lines("ZTR_T_Zones"),
                IsSupersetOf({R"(IndexName3="C")", "IndexZTRODBCDSNUsesTextDriver3=Yes",
                              "IndexBlankZoneNo3=99999999999", "IndexPrevZoneNumber3=1", "IndexPrevZoneNumber2=4"}));
    EXPECT_THAT(GroupMembers(ztr), ElementsAre(4));
}

TEST(FieldRenumbering, GivesAMeridioFieldOnePartner) {
    const auto ztr = LoadedFrom(SettingsFile(TemplateWithFields({"Doc", "B"}, "MeridioBrowseType0=1\n")));
    ztr->Fields.CreatePartnerIfNeeded(0);
    EXPECT_EQ(ztr->Fields.Count(), 2);

    ztr->EDRMSIntegrationType.Set("Meridio");
    for (const qint32 index : {1, 0, 0}) {
        ztr->Fields.CreatePartnerIfNeeded(index);
    }
    EXPECT_THAT(ztr->Fields.names(), ElementsAre("Doc", "Doc ID", "B"));
    EXPECT_EQ(FieldOf(ztr, 0).PartnerIndex(), 1);
    EXPECT_EQ(FieldOf(ztr, 1).PartnerIndex(), 0);
    EXPECT_TRUE(FieldOf(ztr, 1).HideFieldFromOperator());
}

/// Edits a template at random, and with it a model in which a pair is one unit and references are names.
class RandomEdits : public testing::TestWithParam<unsigned> {
protected:
    void Insert() {
        const qint32 index = Pick(Names().size() + 1);
        const qsizetype unit = index < Names().size() ? UnitOf(Names()[index]) : units_.size();
        const QString name = QString::number(++lastName_);
        // The model goes first, since Field() finds the index of the new name through it.
        units_.insert(unit, {name});
        ztr_->Fields.Insert(index);

        ZTR_Field_Class& field = Field(name);
        field.Name.Set(name);
        field.MeridioBrowseType.Set(Pick(3) == 0);
        ztr_->Fields.CreatePartnerIfNeeded(field.index());
        if (field.MeridioBrowseType() != 0) units_[unit] << name + " ID";
    }

    void Refer() {
        const QString from = AnyName();
        Field(from).PreviousValueField.Set(NumberOf(previous_[from] = AnyName()));
        Field(from).IgnoreBasedOnField.Set(NumberOf(ignoreOn_[from] = AnyName()));

        auto& members = Required(ztr_->OMRGroups.item_index(0)).Members;
        members.Set(members() << NumberOf(from));
        members_ << from;
    }

    void Delete() {
        const QString name = AnyName();
        const QStringList gone = units_[UnitOf(name)];
        // Half of the time a unit of the same size takes over, field for field.
        QStringList heirs = units_[Pick(units_.size())];
        // Without heirs these are null strings. NumberOf gives 0 for them, so Delete gets -1 and
        // the references to the deleted unit are expected to become 0.
        if (heirs == gone || heirs.size() != gone.size() || Pick(2) == 0) heirs = QStringList(gone.size());

        // Both numbers come from the model before the unit is taken out of it, as they must fit
        // the list as it is before the deletion.
        ztr_->Fields.Delete(NumberOf(name) - 1, NumberOf(heirs[gone.indexOf(name)]) - 1);
        units_.removeOne(gone);
        const auto inherit = [&](auto& references) {
            for (QString& reference : references) {
                if (gone.contains(reference)) reference = heirs[gone.indexOf(reference)];
            }
        };
        inherit(previous_);
        inherit(ignoreOn_);
        inherit(members_);
        members_.removeAll(QString());
    }

    void Move() {
        const QString name = AnyName();
        const qsizetype from = UnitOf(name);
        const qsizetype to = Pick(units_.size());
        // Any field of the unit at the far end will do as the last to be passed.
        const qint32 last = NumberOf(units_[to][Pick(units_[to].size())]);
        // The offset counts from the edge that leads the way. With the units A, Mm and B, moving A
        // to the pair gives 2 - 1 = 1 for M or 3 - 1 = 2 for m, and both must put A behind the
        // pair.
        const qint32 offset = from == to ? 0 : last - NumberOf(to < from ? units_[from].front() : units_[from].back());

        ztr_->Fields.MoveField(NumberOf(name) - 1, offset);
        units_.move(from, to);
    }

    void ExpectLikeTheModel(const std::shared_ptr<ZTR_Class>& ztr) const {
        const QStringList names = Names();
        ASSERT_EQ(ztr->Fields.names(), names);
        for (qint32 index = 0; index < names.size(); ++index) {
            const ZTR_Field_Class& field = ztr->Fields.At(index);
            const QStringList& unit = units_[UnitOf(names[index])];
            ASSERT_EQ(field.index(), index);
            // A field without a partner is expected to give its own index, since front and back of
            // its unit are the same name.
            ASSERT_EQ(names.value(field.PartnerIndex()), unit.front() == names[index] ? unit.back() : unit.front());
            ASSERT_EQ(field.PreviousValueField(), NumberOf(previous_.value(names[index])));
            ASSERT_EQ(field.IgnoreBasedOnField(), NumberOf(ignoreOn_.value(names[index])));
        }
        QSet<qint32> members;
        for (const QString& name : members_) {
            members << NumberOf(name);
        }
        const QList<qint32> actual = GroupMembers(ztr);
        ASSERT_EQ(QSet(actual.begin(), actual.end()), members);
    }

    qint32 Pick(qsizetype choices) { return static_cast<qint32>(random_() % choices); }
    QString AnyName() { return Names()[Pick(Names().size())]; }
    qint32 NumberOf(const QString& name) const { return static_cast<qint32>(Names().indexOf(name)) + 1; }
    ZTR_Field_Class& Field(const QString& name) const { return FieldOf(ztr_, NumberOf(name) - 1); }
    QStringList Names() const { return std::accumulate(units_.begin(), units_.end(), QStringList()); }
    qsizetype UnitOf(const QString& name) const {
        return std::ranges::find_if(units_, [&](const QStringList& unit) { return unit.contains(name); }) -
               units_.begin();
    }

    SettingsFile file_{Lettered("A", GroupOf("1"))};
    std::shared_ptr<ZTR_Class> ztr_ = LoadedFrom(file_);
    std::mt19937 random_{GetParam()};
    qint32 lastName_ = 0;

    QList<QStringList> units_{{"A"}};
    QMap<QString, QString> previous_;
    QMap<QString, QString> ignoreOn_;
    QStringList members_{"A"};
};

TEST_P(RandomEdits, KeepEveryReferenceOnItsFieldAndEveryPairTogether) {
    ztr_->EDRMSIntegrationType.Set("MERIDIO");
    for (qint32 step = 0; step < 200; ++step) {
        // In a short list the edits often meet its ends and its pairs.
        const qint32 choice = units_.isEmpty() ? 0 : units_.size() > 8 ? 3 : Pick(9);
        choice < 3 ? Insert() : choice < 5 ? Delete() : choice < 7 ? Move() : Refer();
        // An ASSERT in the helper ends only the helper, so this macro is needed to stop the test
        // at the first mismatch.
        ASSERT_NO_FATAL_FAILURE(ExpectLikeTheModel(ztr_)) << "step " << step << ", choice " << choice;
    }

    // The loop may end with an empty list. These two calls make sure that there is a field and a
    // reference to store.
    Insert();
    Refer();
    ASSERT_TRUE(ztr_->Save());
    ExpectLikeTheModel(LoadedFrom(file_));
}

// The end of the range is not included, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(FieldRenumbering, RandomEdits, testing::Range(1U, 6U));

}  // namespace
}  // namespace corvana::test
