/*
 * Checks how a single template field reads, computes and stores its settings. Most tests write a
 * small settings text, load the template from it, change or save a field, and then look at the
 * lines in the file or load it again with a new store. Indexes in keys and calls start at 0, while
 * a field refers to another by a number that starts at 1. The last tests deal with two settings
 * that share a key.
 */
#include <limits>

#include "settings/templates/template_fixture.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

TEST(Field, AtItsDefaultsWritesOnlyItsNameAndSearchTitle) {
    const SettingsFile file(TemplateWithFields({"Amount"}, "IndexMaxLength0=50\nIndexZoneLeftFinal0=9\n"));
    ASSERT_TRUE(FieldOf(LoadedFrom(file), 0).Save());
    // The name stood first in the file and is expected after the final edge, so saving takes the
    // field's own lines out and writes them anew. A maximum length of 50 is dropped as the
    // default.
    EXPECT_THAT(file.Lines("ZTR_T_Zones"), ElementsAre("IndexZoneLeftFinal0=9", R"(IndexName0="Amount")",
                                                       R"(DB_SearchTitle0="Search for Amount")"));
}

TEST(Field, ReadsAndWritesItsIrregularForms) {
    // This is a raw string, so \013 and \0x13 stand in the file as plain characters. The first is
    // read as a line break; the second becomes a space in one cleansed text and vanishes from the
    // other.
    const SettingsFile file(TemplateWithFields({"A"}, R"(IndexZTRODBCSQLStatement0="SELECT a\013FROM t"
IndexZTRReplaceZoneInputStringFrom0="a\0x13b"
TargetWordContentContains0="Total\0x13Amount"
IndexZTRODBCDSNUsesTextDriver0=true
IndexZTRValidateODBCDSNUsesTextDriver0="-1"
DB_DisplayColumns0="1,3,x,,5"
DB_ColumnNames0="a,,b"
IndexLength0=12
IndexMaxLength0=0
)"));
    const auto ztr = LoadedFrom(file);
    ZTR_Field_Class& field = FieldOf(ztr, 0);
    EXPECT_EQ(field.ZTRODBCSQLStatement(), "SELECT a\r\nFROM t");
    EXPECT_EQ(field.CleansedReplaceInputStringFrom(), "a b");
    EXPECT_EQ(field.CleansedTargetWordContentContains(), "TotalAmount");
    EXPECT_THAT(field.DB_ColumnNames(), ElementsAre("a", "", "b"));
    EXPECT_THAT(ztr->FieldDefaults.DB_ColumnNames(), IsEmpty());

    ASSERT_TRUE(field.Save());
    // Both true and -1 come back as True. The display columns lose x and the empty entry, while
    // the column names keep theirs. The maximum length of 0 gives way to the 12 under
    // IndexLength0.
    EXPECT_THAT(file.Lines("ZTR_T_Zones"), IsSupersetOf({
                                               R"(IndexZTRODBCSQLStatement0="SELECT a\013FROM t")",
                                               R"(IndexZTRReplaceZoneInputStringFrom0="a\0x13b")",
                                               R"(IndexZTRODBCDSNUsesTextDriver0="True")",
                                               R"(IndexZTRValidateODBCDSNUsesTextDriver0="True")",
                                               R"(DB_DisplayColumns0="1,3,5")",
                                               R"(DB_ColumnNames0="a,,b")",
                                               "IndexMaxLength0=12",
                                           }));
}

TEST(Field, TakesOverTheOlderEngineNumber) {
    const SettingsFile file(TemplateWithFields({"A", "B", "C", "D", "E"}, R"(IndexZTROCREngineNo0=1
IndexZTROCREngineNo1=5
IndexZTROCREngineNo2=x
IndexZTROCREngineNo3=1
OCR_Engine3=3
)"));
    const auto engines = [](const std::shared_ptr<ZTR_Class>& ztr) {
        QList<qint32> all;
        for (const ZTR_Field_Class& field : ztr->Fields) {
            all << field.OCREngine();
        }
        return all;
    };
    const auto ztr = LoadedFrom(file);
    ASSERT_TRUE(ztr->Fields.Load());
    ASSERT_TRUE(ztr->Save());
    EXPECT_THAT(file.Text(), Not(HasText("OCREngineNo")));
    // An older 1 becomes 0 and a 5 becomes 2, x ends up as 0, D's newer key with 3 beats its older
    // 1, and E, which has no key, gets 1.
    EXPECT_THAT(engines(LoadedFrom(file)), ElementsAre(0, 2, 0, 3, 1));

    // Engine 0 must not pass for the default in a file that has no defaults yet.
    const SettingsFile other;
    ASSERT_TRUE(ztr->CopyTo(*TemplateIn(other.Open())));
    EXPECT_THAT(engines(LoadedFrom(other)), ElementsAre(0, 2, 0, 3, 1));
}

TEST(Field, ACopyCarriesRetainButNeitherFinalEdgesNorValues) {
    const SettingsFile file(TemplateWithFields({"A"}));
    const auto ztr = LoadedFrom(file);
    ZTR_Field_Class& source = FieldOf(ztr, 0);
    source.Retain.Set(true);
    source.ZoneLeftFinal.Set(4);
    source.SetFieldValue("v");

    ASSERT_TRUE(ztr->Fields.AddNew(1, 0));
    const ZTR_Field_Class& copy = FieldOf(ztr, 1);
    EXPECT_TRUE(copy.Retain());
    EXPECT_EQ(copy.ZoneLeftFinal(), 0);
    EXPECT_EQ(copy.FieldValue(), "");
    // AddNew writes the new field to the file, yet Retain is carried over in memory only.
    EXPECT_THAT(file.Text(), testing::AllOf(Not(HasText("Retain")), Not(HasText("Final"))));

    const LogRecorder log;
    ZTR_Field_Class orphan;
    orphan.SetSettingsStore(ztr->SettingsStore());
    EXPECT_FALSE(source.CopyTo(orphan));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("ZTR_Field_Class.SaveLoadAll")));
}

TEST(Field, OnlyTheDefaultsHaveASectionToDelete) {
    const SettingsFile file(TemplateWithFields({"A"}, "[ZTR_T_Defaults]\nIndexMinLength0=4\n"));
    const auto ztr = LoadedFrom(file);
    EXPECT_EQ(ztr->FieldDefaults.MinLength(), 4);
    EXPECT_EQ(FieldOf(ztr, 0).MinLength(), 1);

    FieldOf(ztr, 0).Delete();
    ztr->FieldDefaults.Delete();
    EXPECT_EQ(file.Text(), TemplateWithFields({"A"}));
}

TEST(Field, KnowsWhichOthersReferToIt) {
    const auto ztr = LoadedFrom(SettingsFile(TemplateWithFields({"A", "B", "C", "D"}, R"(IndexPrevZoneNumber0=1
IndexPrevZoneNumber1=1
IndexBlankZoneNo1=1
IndexBlankZoneNo3=1
PositionRelativeToZone2=2
PositionRelativeToZone3=3
EnablePositionIsRelativeTo3=True
)")));
    EXPECT_THAT(FieldOf(ztr, 0).ReferencedBy(), ElementsAre(1, 3));
    EXPECT_EQ(FieldOf(ztr, 2).ReferenceCount(), 0);
    // PositionRelativeToZone2=2 names B, but without its enabling key it makes no anchor. D's
    // position relative to zone 3 is enabled, so C is an anchor, though this does not count as a
    // reference.
    EXPECT_FALSE(FieldOf(ztr, 1).IsAnAnchorZone());
    EXPECT_TRUE(FieldOf(ztr, 2).IsAnAnchorZone());
}

TEST(Field, ComputesFromItsSettings) {
    const auto ztr = LoadedFrom(SettingsFile(TemplateWithFields({"A", "Invoice No"}, "PositionInFile1=\"x\"\n")));
    ZTR_Field_Class& field = FieldOf(ztr, 1);

    EXPECT_EQ(field.PositionInFile(1), "1");
    ztr->OutputZTRAsXML.Set(true);
    EXPECT_EQ(field.PositionInFile(1), "//file/Invoice_No");
    EXPECT_EQ(field.PositionInFile(0), "x");

    field.SetBounds({.Left = 500, .Right = 100, .Top = 3, .Bottom = 10});
    EXPECT_EQ(field.Bounds(), (BoundsRect{500, 100, 3, 10}));
    EXPECT_EQ(field.ZoneWidth(), 400);
    EXPECT_EQ(field.ZoneHeight(), 7);
    // The distance from -2147483648 to 100 is 2147483748, which is 101 more than a qint32 holds,
    // so an error is expected instead of a wrapped width.
    field.ZoneLeft.Set(std::numeric_limits<qint32>::min());
    EXPECT_THAT([&] { field.ZoneWidth(); }, ThrowsError(Errors::Overflow().Number()));

    for (const qint32 type : {4, 3, 2, 1, 7}) {
        field.SetRecognitionType(type);
        EXPECT_EQ(field.RecognitionType(), type % 7);
        EXPECT_EQ(field.BlankValue(), type == 4 ? "0" : "");
    }
}

TEST(Field, RemembersItsLastValueAndWhetherItWasChecked) {
    ZTR_Field_Class field;
    field.SetFieldValue("B");
    field.SpellChecked = true;
    field.SetFieldValue("B");
    EXPECT_TRUE(field.SpellChecked);
    field.SetFieldValue("b");
    EXPECT_FALSE(field.SpellChecked);
    EXPECT_EQ(field.RawValue(), "B");
    field.ClearValue();
    EXPECT_EQ(field.RawValue() + field.FieldValue(), "");
}

/// Expands every text to the field's own output value in brackets, as a mark group with that member would.
struct CircularContext : FixedContext {
    ZTR_Field_Class field;

    // OutputValue asks the context to expand, and the context asks OutputValue again. The inner
    // call has to return the bare field value without prefix or suffix, which is why just one pair
    // of brackets is expected.
    QString ExpandFieldTokens(const QString&, bool) override { return '[' + field.OutputValue() + ']'; }
};

TEST(Field, ExpandsOnlyTheTokensOfPrefixAndSuffixAndNeverWithoutEnd) {
    // H counts in a prefix but not in a suffix. The opening and closing marks must be in the same
    // text, though ">><<S" passes with them in reverse order.
    const struct {
        const char* prefix;
        const char* suffix;
        bool expands;
    } cases[] = {
        {"", "", false},      {"<<f2>>-", "", true}, {"<<H1>>", "", true}, {"", "<<H1>>", false},
        {"", "<<g1>>", true}, {"<<F2", ">>", false}, {">><<S", "", true},
    };
    CircularContext context;
    ZTR_Field_Class& field = context.field;
    field.SetFieldValue("<<F1>>");
    for (const auto& [prefix, suffix, expands] : cases) {
        field.PrefixCharacters.Set(prefix);
        field.SuffixCharacters.Set(suffix);
        EXPECT_EQ(field.UsesOtherIndexValue(), expands) << prefix << ' ' << suffix;
        EXPECT_EQ(field.OutputValue(), expands ? "[<<F1>>]" : prefix + field.FieldValue() + suffix);
    }
}

/// MaskEndColumn1 of field 0 and MaskEndColumn of field 10 have one key between them.
class SharedFieldKey : public testing::Test {
protected:
    // The shared key is IndexMaskEndColumn10: the name ending in 1 with index 0, or the shorter
    // name with index 10. Eleven fields are the fewest that include index 10.
    static QByteArray ElevenFields(const QByteArray& moreLines = {}) {
        return TemplateWithFields(QByteArrayList(11, "F"), moreLines);
    }

    static QStringList MaskLines(const SettingsFile& file) {
        QStringList lines = file.Lines("ZTR_T_Zones").filter("MaskEnd");
        lines.sort();
        return lines;
    }

    static QList<qint32> StoredValues(const SettingsFile& file) {
        const auto ztr = LoadedFrom(file);
        return {FieldOf(ztr, 10).MaskEndColumn(), FieldOf(ztr, 0).MaskEndColumn1()};
    }
};

TEST_F(SharedFieldKey, GetsASpareOnlyWhileItCannotGiveBothValues) {
    // The defaults differ, so that a missing key gives two values.
    const SettingsFile file(ElevenFields("[ZTR FIELD DEFAULTS]\nIndexMaskEndColumn10=80\n"));
    // Without a key, field 0 gets 80 and field 10 gets 255. So 7 and 80 need the spare, as field 0
    // would otherwise read the shared 7, and 255 with 255 needs the shared key, as field 0 would
    // otherwise fall back to 80.
    const struct {
        qint32 first;
        qint32 second;
        QStringList lines;
    } cases[] = {
        {7, 8, {"IndexMaskEndColumn10=7", "IndexMaskEndColumn1_0=8"}},
        {9, 9, {"IndexMaskEndColumn10=9"}},
        {7, 80, {"IndexMaskEndColumn10=7", "IndexMaskEndColumn1_0=80"}},
        {255, 8, {"IndexMaskEndColumn1_0=8"}},
        {255, 255, {"IndexMaskEndColumn10=255"}},
        {80, 80, {"IndexMaskEndColumn10=80"}},
        {255, 80, {}},
    };
    for (const auto& [first, second, lines] : cases) {
        // Each case saves over the lines of the one before, so it also has to remove a key that is
        // no longer needed.
        const auto ztr = LoadedFrom(file);
        FieldOf(ztr, 10).MaskEndColumn.Set(first);
        FieldOf(ztr, 0).MaskEndColumn1.Set(second);
        ASSERT_TRUE(ztr->Save());
        EXPECT_EQ(MaskLines(file), lines);
        EXPECT_THAT(StoredValues(file), ElementsAre(first, second));
    }
}

TEST_F(SharedFieldKey, KeepsTheOtherValueWhenOneFieldIsSavedAlone) {
    const SettingsFile file(ElevenFields("IndexMaskEndColumn10=9\n"));
    const auto ztr = LoadedFrom(file);
    FieldOf(ztr, 10).MaskEndColumn.Set(7);
    FieldOf(ztr, 0).MaskEndColumn1.Set(8);
    ASSERT_TRUE(FieldOf(ztr, 10).Save());
    // Both fields loaded 9 from the one key. Saving field 10 puts 7 there, so the stored 9 of
    // field 0 has to move to the spare; its unsaved 8 must not slip in.
    EXPECT_THAT(StoredValues(file), ElementsAre(7, 9));

    FieldOf(ztr, 10).MaskEndColumn.Set(6);
    ASSERT_TRUE(FieldOf(ztr, 0).Save());
    EXPECT_THAT(StoredValues(file), ElementsAre(7, 8));
}

TEST_F(SharedFieldKey, ANumberThatCannotBeReadStaysWithItsFieldAndCostsTheOtherNothing) {
    // 99999999999 does not fit a qint32, so its text must be kept as it is. In the second case it
    // moves from index 9 to 10 and takes the shared key, so the 8 that field 0 read there goes to
    // the spare. In the third it belongs to the second member of field 1; once that field is at
    // index 0 it needs the spare, or field 10 would read it.
    const struct {
        const char* stored;
        void (*change)(ZTR_Fields_Collection&);
        QStringList lines;
    } cases[] = {
        {"IndexMaskEndColumn10=7\nIndexMaskEndColumn1_0=99999999999\n",
         [](ZTR_Fields_Collection& fields) { fields.item_index(10)->MaskEndColumn.Set(9); },
         {"IndexMaskEndColumn10=9", "IndexMaskEndColumn1_0=99999999999"}},
        {"IndexMaskEndColumn9=99999999999\nIndexMaskEndColumn10=8\n",
         [](ZTR_Fields_Collection& fields) { fields.MoveField(9, 1); },
         {"IndexMaskEndColumn10=99999999999", "IndexMaskEndColumn1_0=8", "IndexMaskEndColumn9=8"}},
        {"IndexMaskEndColumn11=99999999999\n",
         [](ZTR_Fields_Collection& fields) { fields.MoveField(1, -1); },
         {"IndexMaskEndColumn1_0=99999999999"}},
        {"IndexMaskEndColumn10=7\n[ZTR FIELD DEFAULTS]\nIndexMaskEndColumn10=99999999999\n",
         [](ZTR_Fields_Collection&) {},
         {"IndexMaskEndColumn10=7"}},
    };
    for (const auto& [stored, change, lines] : cases) {
        const SettingsFile file(ElevenFields(stored));
        const auto ztr = TemplateIn(file.Open());
        ASSERT_FALSE(ztr->Load()) << stored;
        change(ztr->Fields);
        ASSERT_TRUE(ztr->Save()) << stored;
        EXPECT_EQ(MaskLines(file), lines) << stored;
    }
}

TEST_F(SharedFieldKey, IsTheSecondMembersAgainOnceTheOtherFieldIsGone) {
    const SettingsFile file(ElevenFields("IndexMaskEndColumn10=7\nIndexMaskEndColumn1_0=8\n"));
    const auto ztr = LoadedFrom(file);
    ztr->Fields.Delete(10);
    ASSERT_TRUE(ztr->Save());
    // With index 10 gone nothing competes for the key, so the 8 moves there and the spare
    // disappears.
    EXPECT_THAT(MaskLines(file), ElementsAre("IndexMaskEndColumn10=8"));

    ztr->Fields.Insert(10);
    ASSERT_TRUE(ztr->Save());
    EXPECT_THAT(StoredValues(file), ElementsAre(255, 8));
}

}  // namespace
}  // namespace corvana::test
