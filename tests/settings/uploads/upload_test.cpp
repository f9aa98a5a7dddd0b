/*
 * Checks that uploads keep their settings through loading, saving and copying. The tests write a
 * small settings text, load an upload from it, and compare its fields, the saved lines or a second
 * load of the same file. Several start from an older key style, which loading turns into a field
 * list and saving then stores as such. The last ones work on the whole collection, where an upload
 * marked for a second ODBC run gets another upload chained behind it.
 */
#include <QRegularExpression>

#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"
#include "settings/uploads/uploads_collection.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The name is set before the load because it picks the section: "A" reads [Upload_A]. A failed
// load is reported, but the upload is still returned.
std::unique_ptr<Upload_Class> Loaded(const SettingsFile& file, const QString& name = "A") {
    auto upload = std::make_unique<Upload_Class>();
    upload->SetName(name);
    upload->SetSettingsStore(file.Open());
    EXPECT_TRUE(upload->Load());
    return upload;
}

/// Each field as "name:type:static value:source:length", with "!" after a mandatory one.
QStringList Described(const Upload_Class& upload) {
    QStringList texts;
    for (const UploadFieldDefinition& field : upload.UploadFields.Held()) {
        const QStringList parts{field.FieldName, field.FieldType, field.StaticValue, QString::number(field.SourceIndex),
                                QString::number(field.MaxLength)};
        texts << parts.join(':') + (field.Mandatory ? "!" : "");
    }
    return texts;
}

TEST(Upload, EverySettingMakesTheRoundTrip) {
    // The older members come first, and are never written.
    const auto upload = Loaded(SettingsFile());
    // The first declared member encloses the older ones, so its count tells how many held values
    // at the front are theirs.
    const auto olderCount = static_cast<qsizetype>(upload->Declarations().Members().front()->EnclosedCount());
    QStringList irregularKeys{"FieldCount"};
    for (const QString& older : HeldValues(*upload).first(olderCount)) {
        irregularKeys << older.section('=', 0, 0);
    }
    ExpectRoundTrip(MakerOf<Upload_Class>(), irregularKeys);
}

TEST(Upload, TheFieldListSurvivesASaveAndACopy) {
    const UploadFieldsSetting::Fields fields{{"Title \"x\"", "String", "fixed", 1, true, 40, true},
                                             {.FieldName = "Bare"}};
    const SettingsFile file("[UPLOAD DEFAULTS]\nFieldType0=\"Date\"\n");
    const auto upload = Loaded(file);
    upload->UploadFields.Set(fields);
    // A count set by hand must not cut the list: both fields come back although it says 0.
    upload->FieldCount.Set(0);
    ASSERT_TRUE(upload->Save());
    EXPECT_EQ(Loaded(file)->UploadFields(), fields);

    const SettingsFile other;
    // No save follows, so the copy itself has to write the fields to the other file.
    ASSERT_TRUE(upload->CopyTo(*Loaded(other)));
    EXPECT_EQ(Loaded(other)->UploadFields(), fields);
}

// The order of the two lines is part of the check, both after loading a field that gives neither
// value and after copying it into an empty file.
TEST(Upload, AFieldsLengthComesBeforeItsFlagInTheDefaults) {
    const auto writtenDefaults = [](const Upload_Class& upload, const SettingsFile& file) {
        upload.Store().INIFile().SaveSection("UPLOAD DEFAULTS");
        return file.Lines("UPLOAD DEFAULTS").filter(QRegularExpression("^(MaxLength|Mandatory)0="));
    };
    const SettingsFile file("[Upload_A]\nFieldCount=1\nFieldName0=\"Title\"\n");
    const auto upload = Loaded(file);
    EXPECT_THAT(writtenDefaults(*upload, file), ElementsAre("MaxLength0=0", "Mandatory0=False"));

    const SettingsFile other;
    const auto copy = Loaded(other);
    ASSERT_TRUE(upload->CopyTo(*copy));
    EXPECT_THAT(writtenDefaults(*copy, other), ElementsAre("MaxLength0=0", "Mandatory0=False"));
}

// A count of -1 loads as an empty list, while 2000000000 makes the load give false. SetName moves
// the same object on to the other section.
TEST(Upload, ACountThatCannotBeTrueFailsTheLoad) {
    const SettingsFile file("[Upload_Huge]\nFieldCount=2000000000\n[Upload_A]\nFieldCount=-1\n");
    const auto upload = Loaded(file);
    EXPECT_EQ(upload->UploadFieldsLength(), 0);
    upload->SetName("Huge");
    EXPECT_FALSE(upload->Load());
}

// Each case has the same slots, with @ replaced by the key prefix of its target. Slot 0 gives no
// field, and slot 3 is dropped for its blank name. In slot 1 "field 3" becomes source 4, and some
// targets put a title of their own in place of "One". Slot 2 ends as "Two:U::-1:12!" or the same
// under another name. Fields with a fixed value come first and have source 1.
TEST(Upload, EachKindOfOlderSectionConvertsOnce) {
    const struct {
        QByteArray target;
        QByteArray stem;
        QByteArray extra;
        QStringList leading;
        QString second = "Two";
    } cases[] = {
        {"DocuShare30", "DS", "", {"Object Type:String:Document:1:0", "DocuShare Folder/File:T::4:0"}, "Title"},
        {"domino", "Domino", "", {"One:T::4:0"}},
        {"TRIM5X", "TRIM", "TRIMObjectType=\"Letter\"", {"Record Type:String:Letter:1:0", "Title:T::4:0"}},
        {"Hummingbird", "PowerDOCS", "", {"DOCS Application_ID:String:ACROBAT:1:0", "Title:T::4:0"}},
        {"Objective63", "Objective63", "", {"Document Type:String:Document:1:0", "Name:T::4:0"}},
        {"Objective70", "Objective70", "", {"Document Type:String:document:1:0", "Name:T::4:0"}},
        {"WorkSite8X",
         "WorkSite8X",
         "WorkSite8XDatabase=db",
         {"Database:String:db:1:0", "Class:String:DOC:1:0", "Description:T::4:0"}},
        {"Vaultane", "Vaultane", "", {"One:T::4:0"}},
        {"Meridio44", "Meridio", "", {"Title:T::4:0"}},
        {"WebDAV", "WebDAV", "", {"Name:T::4:0"}},
        {"SMTP",
         "SMTP",
         "SMTPSendersName=Me\nSMTPReturnReceipt=yes",
         {"From:String:Me:1:0", "Reply To:String::1:0", "Return Receipt:Boolean:True:1:0", "Subject:T::4:0"},
         "To"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.target.toStdString());
        QByteArray slotKeys =
            "@FieldName0=Path\n@FieldName1=One\n@FieldType1=T\nInputField1=\"field 3\"\n@FieldName3=\" \"\n"
            "@FieldName2=Two\n@FieldType2=U\n@FieldLength2=12\n@FieldMandatory2=True\nInputFieldNumber2=-1\n";
        const SettingsFile file("[Upload_A]\nEDRMSTab=" + each.target + '\n' + slotKeys.replace('@', each.stem) +
                                each.extra);
        const QStringList expected = each.leading + QStringList{each.second + ":U::-1:12!"};

        const auto upload = Loaded(file);
        EXPECT_EQ(Described(*upload), expected);
        ASSERT_TRUE(upload->Save());
        EXPECT_THAT(file.Lines("Upload_A"),
                    AllOf(Contains(each.stem + "FieldName1=One"), Not(Contains(HasText("InputField1=")))));

        // Recording starts after the first load, so the message must come from the second one,
        // which reads the new list instead of converting again.
        const LogRecorder log;
        EXPECT_EQ(Described(*Loaded(file)), expected);
        EXPECT_THAT(log.Texts(), Contains("Using New Field setting style"));
    }
}

// FieldCount marks the section as converted, even at 0. The old name is therefore not read and
// "Field 4" does not make the path source 5, yet the save must leave both keys in the file.
TEST(Upload, ASectionWithAFieldListKeepsItsOlderKeysUnread) {
    const SettingsFile file("[Upload_A]\nFieldCount=0\nInputField0=\"Field 4\"\nDSFieldName3=x\n");
    const auto upload = Loaded(file);
    EXPECT_EQ(upload->OLD_DocuShareFieldName(3), "");
    EXPECT_EQ(upload->DocumentPathSource(), 2);
    ASSERT_TRUE(upload->Save());
    EXPECT_THAT(file.Lines("Upload_A"), IsSupersetOf({"InputField0=\"Field 4\"", "DSFieldName3=x"}));
}

TEST(Upload, OlderMailFieldsAreRenamedAndODBCHasNone) {
    EXPECT_THAT(Described(*Loaded(SettingsFile("[Upload_A]\nEDRMSTab=smtp\nSMTPFieldName11=Reply Address\n"))),
                Contains("Reply To:::0:0"));
    EXPECT_THAT(Described(*Loaded(SettingsFile("[Upload_A]\nEDRMSTab=ODBC\nDSFieldName1=x\n"))), IsEmpty());
}

// "Field 4" gives 5, one more than its number. InputFieldNumber0 wins when both are there, so 6
// gives 7. A number of -3 gives 2, and DocumentPathSource is not used in such a section.
TEST(Upload, ThePathSourceOfAnOlderSectionFollowsSlotZero) {
    for (const auto& [keys, source] : {std::pair{"InputField0=\"Field 4\"", 5},
                                       {"InputField0=\"Field 4\"\nInputFieldNumber0=6", 7},
                                       {"InputFieldNumber0=-3\nDocumentPathSource=9", 2}}) {
        EXPECT_EQ(Loaded(SettingsFile(QByteArray("[Upload_A]\n") + keys))->DocumentPathSource(), source) << keys;
    }
}

// Without a target, the DS key wins over the ODBC one. Domino does not fall back on the DS key,
// and Hummingbird falls back on the ODBC key only. An InputTextFile that is already there wins
// over the DS key.
TEST(Upload, TheInputFileIsTakenOverFromTheTargetsOwnOlderKey) {
    for (const auto& [keys, expected] : {
             std::pair{"DSTxtInputFile=ds\nODBCTxtInputFile=odbc", "ds"},
             {"EDRMSTab=Domino\nDominoTxtInputFile=own", "own"},
             {"EDRMSTab=Domino\nDSTxtInputFile=ds", ""},
             {"EDRMSTab=Hummingbird\nDSTxtInputFile=ds\nPowerDOCSTxtInputFile=own\nODBCTxtInputFile=odbc", "own"},
             {"EDRMSTab=Hummingbird\nDSTxtInputFile=ds\nODBCTxtInputFile=odbc", "odbc"},
             {"InputTextFile=new\nDSTxtInputFile=ds", "new"},
         }) {
        const SettingsFile file(QByteArray("[Upload_A]\n") + keys);
        ASSERT_TRUE(Loaded(file)->Save());
        EXPECT_EQ(Loaded(file)->InputTextFile(), expected) << keys;
        EXPECT_FALSE(file.Text().contains("TxtInputFile"));
    }
}

// Writing a plugin value must not make an old section look converted: after the restart,
// DSFieldName3 alone still gives four fields.
TEST(Upload, APluginValueChangesNoSectionsStyle) {
    for (const auto& [text, fieldCount] :
         {std::pair{"", 0}, {"[Upload_A]\n", 0}, {"[Upload_A]\nDSFieldName3=x\n", 4}}) {
        const SettingsFile file(text);
        const auto upload = Loaded(file);
        ASSERT_TRUE(upload->Load());
        upload->SetPluginSystemPropertyValue("token", "", false, false, "42");

        const auto restarted = Loaded(file);
        EXPECT_EQ(restarted->PluginSystemPropertyValue("token", "", false, false), "42");
        EXPECT_EQ(restarted->UploadFieldsLength(), fieldCount) << text;
    }
}

TEST(Uploads, EveryMarkedUploadGetsItsODBCPartBeforeItIsSaved) {
    const SettingsFile file(
        "[Upload]\nUploadNames=\"A;B\"\n"
        "[Upload_A]\nODBCRunAsSecondUpload=True\nODBCDSN=first\nChainToUpload=B\n"
        "[Upload_B]\nODBCRunAsSecondUpload=True\n");
    const auto upgrade = [&] {
        Uploads_Collection uploads;
        uploads.SetSettingsStore(file.Open());
        return uploads.Load(false) && uploads.CompleteLoad() && uploads.Save(true);
    };
    const QByteArray before = file.Text();
    {
        // The limit makes writing fail and ends with this block, so the upgrades below can write
        // again.
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(upgrade());
    }
    EXPECT_EQ(file.Text(), before);

    // The mark stays True, so the second upgrade meets uploads that already have their part and
    // must add no more. A now chains to its part, and the part to B, where A pointed before.
    ASSERT_TRUE(upgrade() && upgrade());
    EXPECT_THAT(file.Lines("Upload"), ElementsAre("UploadNames=\"A;B;A - ODBC Part;B - ODBC Part\""));
    EXPECT_THAT(file.Lines("Upload_A"),
                IsSupersetOf({"ChainToUpload=\"A - ODBC Part\"", "ODBCRunAsSecondUpload=True"}));
    EXPECT_THAT(file.Lines("Upload_A - ODBC Part"),
                IsSupersetOf({"EDRMSTab=\"ODBC\"", "ODBCDSN=\"first\"", "ChainToUpload=\"B\""}));
}

// Gives each test a marked upload that is loaded but not yet converted. Restart reopens the file
// for the same collection, so that what was written is what counts.
class MarkedUpload : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void Restart() {
        uploads.SetSettingsStore(file.Open());
        ASSERT_TRUE(uploads.Load(false) && uploads.CompleteLoad());
    }

    SettingsFile file{"[Upload]\nUploadNames=\"A\"\n[Upload_A]\nODBCRunAsSecondUpload=True\nODBCDSN=first\n"};
    Uploads_Collection uploads;
};

TEST_F(MarkedUpload, AConversionThatFailsLeavesNoEmptyPartBehind) {
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(uploads.ConvertSecondODBCRun("A"));
    }
    EXPECT_EQ(uploads.Item("A")->ChainToUpload(), "(none)");
    // A part left in the list by the failed conversion would be written here and be in the way of
    // the second try.
    ASSERT_TRUE(uploads.Save(false));

    Restart();
    ASSERT_TRUE(uploads.ConvertSecondODBCRun("A"));
    EXPECT_THAT(file.Lines("Upload_A - ODBC Part"), Contains("ODBCDSN=\"first\""));
}

// The copy gets its own part with the DSN from A, while A keeps its lines as they were and gets no
// part.
TEST_F(MarkedUpload, ACopyKeepsTheSecondRun) {
    ASSERT_TRUE(uploads.AddNew("B", "A"));

    EXPECT_THAT(file.Lines("Upload"), ElementsAre("UploadNames=\"A;B;B - ODBC Part\""));
    EXPECT_THAT(file.Lines("Upload_B"), Contains("ChainToUpload=\"B - ODBC Part\""));
    EXPECT_THAT(file.Lines("Upload_B - ODBC Part"), IsSupersetOf({"EDRMSTab=\"ODBC\"", "ODBCDSN=\"first\""}));
    EXPECT_THAT(file.Lines("Upload_A"), ElementsAre("ODBCRunAsSecondUpload=True", "ODBCDSN=first"));
}

}  // namespace
}  // namespace corvana::test
