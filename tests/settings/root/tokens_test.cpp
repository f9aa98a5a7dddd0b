/*
 * Checks how tokens in double angle brackets are replaced, first the system tokens and then those
 * that name template fields and groups. The system cases call ZTR_Code::ExpandSystemTokens on
 * settings loaded from a literal file. The field cases share a fixture that builds its template in
 * memory, so a test has to call Start before it uses Field, Group or Expand. Several cases use
 * texts that name each other in circles or grow at each step; these have to end in a finite text
 * or in an error.
 */
#include "settings/root/tokens.h"

#include "settings/jobs/job_settings.h"
#include "settings/root/installation.h"
#include "settings/routing/route.h"
#include "settings/templates/ztr.h"

namespace corvana::test {
namespace {

using ZTR_Code::NotGiven;

// Minute and second have one digit each to show the padding: <<S4>> gives 140509.
const QDateTime Processed(QDate(2008, 8, 21), QTime(14, 5, 9));

TEST(SystemTokens, StandForTheirValues) {
    Installation installation(R"([Settings]
SettingsVersion="4.0.0"
SettingNames="Invoices"
LastSettingName="Invoices"
BatchPrefix="B<<S14>>"
IncrementingBatchSuffix="07"
SMTPReplyAddress="me@example.com"
[Settings_Invoices]
BatchHeaderLastBatchDocID="0041"
ImageBaseNumber=7
)");
    const CorvanaSettings_Class& root = installation.StartAndLoad();
    const TempFolder folder;
    const QString hashed = folder.Write("abc", "abc");

    // Token names match in any letter case, as <<s9>> and <<pc>> show. A format in brackets works
    // on the whole date and time, so <<S4(MM)>> gives 08, the month, and not the minute. <<S13>>
    // is one more than the stored "0041" and keeps its width: 0042. Unknown tokens and one without
    // its end stay as written.
    const std::pair<const char*, QString> cases[] = {
        {R"(\\server\<<JOB>>\<<s9>>\<<S3>><<S4>>)", R"(\\server\Invoices\Invoices\20080821140509)"},
        {"<<S2>>@<<pc>>.<<S8>>", root.Username() + '@' + root.ComputerName() + '.' + root.ComputerName()},
        {"<<S3(yyyy)>>-<<S4(MM)>>-<<S3(yyyy)>>", "2008-08-2008"},
        {"<<S5>> <<S6>> <<S6(-ext)>> <<S7>>", "0 scan.1.tif scan.1 /in"},
        {"<<S10>> <<S11>> <<S12>> <<S13>>", "B000001 07 B00000107 0042"},
        {"<<S15>><<S16>><<S17>>", "me@example.com"},
        {"<<S18>> <<S19>> <<S20>>", "Image_ 7 Image_7"},
        {"<<ROUTE>> <<MD5>>", "_Default 900150983CD24FB0D6963F7D28E17F72"},
        {"<<PAGENBR>> <<pagenbr,000>>", "12 012"},
        {"<<S1>> <<S21>> <<S3(", "<<S1>> <<S21>> <<S3("},
    };
    // Null at first; the calls set it to the current job, which is checked after the loop.
    JobSettings_Class* job = nullptr;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ZTR_Code::ExpandSystemTokens(root, text, Processed, "scan.1.tif", 0, hashed, 12, "/in", job,
                                               root.CurrentRoute()),
                  expected);
    }
    EXPECT_EQ(job, root.CurrentJob());

    // A value that is not given leaves its token in the text instead of emptying it. NotGiven is
    // not zero: the cases above pass 0 and get "0" for <<S5>>.
    const QString notGiven = "<<ROUTE>><<S5>><<S6>><<S6(-ext)>><<S7>><<MD5>><<PAGENBR>><<PAGENBR,0>>";
    EXPECT_EQ(ZTR_Code::ExpandSystemTokens(root, notGiven, Processed, {}, NotGiven, {}, NotGiven, {}, job, nullptr),
              notGiven);
}

TEST(SystemTokens, ValuesThatMultiplyEachOtherDoNotHoldUpAStart) {
    // Each text names the next one 200 times, from the input directory through prefix and suffix
    // to the image name. Written out in full, the directory would hold 200 to the power of 4, or
    // 1.6 billion, numbers.
    const auto many = [](const char* token) { return QByteArray(token).repeated(200) + '\n'; };
    Installation installation("[Settings]\nBatchPrefix=" + many("<<S11>>") + "IncrementingBatchSuffix=" +
                              many("<<S18>>") + "[JOB DEFAULTS]\nImageBaseFileName=" + many("<<S19>>") +
                              "[Settings__Default]\nDefInputDirectory=" + many("<<S10>>"));
    installation.Start().Load();
    EXPECT_THAT(installation.log.Errors(), testing::Contains(HasText(Errors::OutOfMemory().Description())));
}

// Field and Group count from 1 like the tokens, while the collections and the field value provider
// count from 0.
class FieldTokens : public testing::Test {
protected:
    /// Fields with the values "v1", "v2" and so on, each alone in the group of its number.
    void Start(qint32 count) {
        root = &installation.Start();
        FastINI_Class& ini = root->Store().INIFile();
        const FastINI_Class::BulkMode inMemory(ini);
        ini.SaveSetting("Settings", "SettingsVersion", "4.0.0");
        // Field tokens are replaced only while the job names a template, unless the caller forces
        // it, so the name must be there before the load.
        ini.SaveSetting("Settings__Default", "ZTRName", "Any");
        ASSERT_TRUE(root->Load());

        // Destroyed before inMemory, since locals go in reverse order, so the batch ends while the
        // bulk mode still holds.
        const FastINI_Class::Batch neverWritten(ini);
        ZTR_Fields_Collection& fields = root->CurrentZTR()->Fields;
        for (qint32 number = 1; number <= count; ++number) {
            ASSERT_TRUE(fields.AddNew(number - 1));
            ASSERT_TRUE(root->CurrentZTR()->OMRGroups.AddNew(number - 1));
            Field(number).SetFieldValue(QString("v%1").arg(number));
            Group(number).Members.Set({number});
        }
    }

    ZTR_Field_Class& Field(qint32 number) { return Required(root->CurrentZTR()->Fields.item_index(number - 1)); }
    ZTR_OMRGroup_Class& Group(qint32 number) { return Required(root->CurrentZTR()->OMRGroups.item_index(number - 1)); }

    QString Expand(const QString& text, const QStringList* fieldTexts = nullptr, bool force = false) {
        return ZTR_Code::ExpandFieldTokens(*root, text, fieldTexts, force);
    }

    // Both ends are included. If first lies beyond last, the result is empty, which the last field
    // of a chain relies on.
    static QString Tokens(const QString& pattern, qint32 first, qint32 last) {
        QString tokens;
        for (qint32 number = first; number <= last; ++number) {
            tokens += pattern.arg(number);
        }
        return tokens;
    }

    Installation installation;
    CorvanaSettings_Class* root = nullptr;
};

TEST_F(FieldTokens, TakeValuesFromTheListTheProviderOrTheTemplate) {
    Start(12);
    EXPECT_EQ(Expand("<<F1>> <<f12>> <<F13>> <<F0>> <<F01>> <<G13>>"), "v1 v12 <<F13>> <<F0>> <<F01>> <<G13>>");
    // F2 brings in a token of an earlier and one of a later field. Only the later one is still
    // replaced: <<F3>> becomes v3, <<F1>> stays.
    Field(2).SetFieldValue("<<F1>><<F3>>");
    EXPECT_EQ(Expand("<<F2>>"), "<<F1>>v3");

    QList<qint32> asked;
    root->Tokens.FieldValueProvider = [&](qint32 index) {
        asked << index;
        return "provided";
    };
    EXPECT_EQ(Expand("<<F3>><<F3>>"), "providedprovided");
    // Asked once for two uses of the token, and with the index 2 for F3.
    EXPECT_EQ(asked, QList<qint32>{2});

    const QStringList listed{"a", "b"};
    // A list goes before the provider, and a field of the template beyond its end is an error.
    EXPECT_EQ(Expand("<<F2>>", &listed), "b");
    EXPECT_THAT([&] { Expand("<<F3>>", &listed); }, ThrowsError(9));

    root->CurrentJob()->ZTRName.Set({});
    EXPECT_EQ(Expand("<<F1>>", &listed), "<<F1>>");
    EXPECT_EQ(Expand("<<F1>>", &listed, /*force=*/true), "a");
}

TEST_F(FieldTokens, GroupsJoinTheOutputOfTheirMembers) {
    Start(4);
    Group(1).Members.Set({3, 1, 2});
    Field(1).PrefixCharacters.Set("<<F2>>+<<G4>>+");
    // Only field 2 holds its hit value. So <<h1>> gives v2 out of three members, and <<H3>>
    // becomes empty instead of staying in the text.
    Field(2).HitValue.Set("v2");
    EXPECT_EQ(Field(1).OutputValue(), "v2+v4+v1");
    EXPECT_EQ(Expand("<<G1>> <<h1>> (<<H3>>)"), "v3v2+v4+v1v2 v2 ()");

    Field(4).SetFieldValue("new");
    EXPECT_EQ(Expand("<<G1>>"), "v3v2+new+v1v2");
}

TEST_F(FieldTokens, AMemberMayNameItsOwnGroup) {
    Start(2);
    Group(1).Members.Set({1, 2});
    // Field 1 is already being written when its prefix asks for the group, so there it adds just
    // v1: "(v1v2)v1". Starting from the group, it is the inner <<G1>> that comes out empty: "()v1"
    // and then v2.
    Field(1).PrefixCharacters.Set("(<<G1>>)");
    EXPECT_EQ(Field(1).OutputValue(), "(v1v2)v1");
    EXPECT_EQ(Expand("<<G1>>"), "()v1v2");
}

TEST_F(FieldTokens, FieldsAndGroupsThatAllNameEachOtherComeToAnEnd) {
    constexpr qint32 count = 50;
    Start(count);
    for (qint32 number = 1; number <= count; ++number) {
        Field(number).PrefixCharacters.Set(Tokens("<<G%1>><<H%1>>", 1, count));
    }
    // Every value comes once through the groups, and the field's own value follows.
    EXPECT_EQ(Field(1).OutputValue(), Tokens("v%1", 1, count) + "v1");

    // Without a circle, but with 2 to the power of 50 ways to the last group.
    for (qint32 number = 1; number <= count; ++number) {
        Field(number).PrefixCharacters.Set(Tokens("<<H%1>>", number + 1, count));
    }
    EXPECT_EQ(Field(1).OutputValue(), "v1");
}

TEST_F(FieldTokens, ATextThatKeepsDoublingIsAnError) {
    constexpr qint32 count = 50;
    Start(count);
    for (qint32 number = 1; number < count; ++number) {
        // Each field holds the output of the next one twice, so group 1 would need 2 to the power
        // of 49 copies of v50. Group 49 needs two, and still works after the failure.
        Field(number).PrefixCharacters.Set(QString("<<G%1>><<G%1>>").arg(number + 1));
    }
    EXPECT_THAT([&] { Expand("<<G1>>"); }, ThrowsError(7));
    EXPECT_EQ(Expand("<<G49>>"), "v50v50v49");

    for (qint32 number = 1; number < count; ++number) {
        Field(number).SetFieldValue(QString("<<F%1>>").arg(number + 1).repeated(100));
    }
    EXPECT_THAT([&] { Expand("<<F1>>"); }, ThrowsError(7));
}

}  // namespace
}  // namespace corvana::test
