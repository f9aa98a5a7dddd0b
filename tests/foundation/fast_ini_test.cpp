#include "foundation/fast_ini.h"

#include <QFile>

#include "platform/atomic_file.h"
#include "support/testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qint32 KeyWriteError = -2147221403;
constexpr qint32 SectionDeleteError = -2147221402;
constexpr qint32 SectionWriteError = -2147221399;

QString WithNuls(QString text) {
    return text.replace('|', QChar::Null);
}

class FastIni : public testing::Test {
protected:
    void Open(const QByteArray& bytes) { ini.SetFilePath(folder.Write("a.cfg", bytes)); }
    QByteArray File() const { return ReadBytes(path); }

    TempFolder folder;
    const QString path = folder.Path("a.cfg");
    LogRecorder log;
    FastINI_Class ini;
};

TEST_F(FastIni, ReadsLinesAsTheyStand) {
    Open("lost=1\r\n  [Job] note\r\na=b=c\r\n pad = \"x\" \nstray\r\n;off=1\r\n[open=2\r\nÄrger=[3]\r\n[JOB]\r\nz=1");

    EXPECT_THAT(log.Texts(), ElementsAre("Starting load " + path, "Finishing load " + path));
    EXPECT_THAT(ini.SectionNames(), ElementsAre("Job"));
    EXPECT_THAT(ini.Section("job").Keys(), ElementsAre("a", " pad ", "[open", "Ärger"));
    EXPECT_EQ(ini.GetSection("job"), WithNuls("a=b=c| pad = \"x\" |stray|[open=2|Ärger=[3]"));
    EXPECT_EQ(ini.GetSetting("JOB", "A", "?"), "b=c");
    EXPECT_EQ(ini.GetSetting("Job", " pad ", "?"), " \"x\" ");
    EXPECT_EQ(ini.FindSetting(u"Job", u"äRGER"), "[3]");
    EXPECT_FALSE(ini.SettingExists("Job", "z"));
}

TEST_F(FastIni, TypedForms) {
    Open("[S]\nn=-12\nreal=1.5\nhuge=99999999999\nyes=y\nempty=\nodd=!_KEY_1_not_THeRe_7)\n");
    EXPECT_EQ(ini.GetLongSetting("S", "n", 7), -12);
    EXPECT_EQ(ini.GetLongSetting("S", "real", 7), 7);
    EXPECT_EQ(ini.GetLongSetting("S", "huge", 7), 7);
    EXPECT_TRUE(ini.GetBooleanSetting("S", "yes", false));
    EXPECT_FALSE(ini.GetBooleanSetting("S", "empty", true));
    EXPECT_TRUE(ini.SettingExists("S", "empty"));
    EXPECT_FALSE(ini.SettingExists("S", "odd"));

    Open("");
    ini.SaveLongSetting("S", "a", -1);
    ini.SaveBooleanSetting("S", "b", true);
    ini.SaveChangedLongSetting("S", "c", 2, 3);
    ini.SaveChangedBooleanSetting("S", "d", false, true);
    EXPECT_EQ(File(), "[S]\r\na=-1\r\nb=True\r\nc=2\r\nd=False\r\n");
}

TEST_F(FastIni, ASectionIsReadOnFirstUseAndNeverAgain) {
    Open("[A]\nk=1\n[B]\nk=1\n");
    EXPECT_THAT(ini.INISection(u"A")->SettingsCollection().Keys(), IsEmpty());
    EXPECT_EQ(ini.GetSetting("A", "k", ""), "1");

    WriteBytes(path, "[A]\nk=22\n[B]\nk=22\n");
    EXPECT_EQ(ini.GetSetting("A", "k", ""), "1");
    EXPECT_EQ(ini.GetSetting("B", "k", ""), "22");

    ini.SetFilePath(ini.FilePath());
    EXPECT_EQ(ini.GetSetting("A", "k", ""), "22");
}

TEST_F(FastIni, CreatedAndBulkSavedKeysWaitForTheirSection) {
    ini.SetFilePath(path);
    EXPECT_EQ(ini.GetSetting("S", "a", "1"), "1");
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_EQ(ini.GetSetting("S", "a", "1", true), "1");
    {
        const FastINI_Class::BulkMode bulk(ini);
        { const FastINI_Class::BulkMode inner(ini); }
        ini.SaveSetting("S", "b", "2");
    }
    ini.SaveSection("Unchanged");
    ini.SaveChangedSetting("Other", "k", "same", "same");
    ini.DeleteSection("Unknown");
    EXPECT_FALSE(ini.BulkSave());
    EXPECT_FALSE(QFile::exists(path));

    ini.SaveSection("s");
    EXPECT_EQ(File(), "[S]\r\na=1\r\nb=2\r\n");
}

TEST_F(FastIni, AKeyWriteKeepsItsLineInPlaceAndARewriteFollowsTheCache) {
    Open("[S]\nNAME=1\nstray\nb=2\nc=3\n");
    ini.GetSetting("S", "b", "");
    ini.SaveSection("S");
    ini.SaveSetting("S", "Name", "4");
    ini.RemoveSetting("S", "c");
    EXPECT_EQ(File(), "[S]\nNAME=4\r\nstray\nb=2\nc=3\n");

    ini.SaveSection("S");
    EXPECT_EQ(File(), "[S]\nb=2\r\nName=4\r\n");
    EXPECT_EQ(ini.INISection(u"S")->SectionString(), WithNuls("b=2|Name=4||"));

    WriteBytes(path, "[S]\nforeign=1\n");
    ini.SaveSection("S");
    EXPECT_EQ(File(), "[S]\nb=2\r\nName=4\r\n");
}

TEST_F(FastIni, TheFirstOfARepeatedKeyWins) {
    Open("[S]\r\nA=1\r\nB=2\r\na=3\r\nC=4\r\n");
    EXPECT_EQ(ini.GetSetting("S", "a", ""), "1");
    EXPECT_EQ(ini.GetSetting("S", "C", ""), "4");
    ini.SaveSetting("S", "B", "5");
    ini.SaveSection("S");
    EXPECT_EQ(File(), "[S]\r\nA=1\r\nC=4\r\nB=5\r\n");

    INISection_Class section("", nullptr);
    EXPECT_TRUE(section.Load("T", WithNuls("A=1|stray|a=2|[x]=3|B=4")));
    EXPECT_EQ(section.SectionString(), WithNuls("A=1|B=4||"));
}

TEST_F(FastIni, AValueSavedBackToItsDefaultLeavesTheFile) {
    Open("[S]\nk=1\nstray\nK=2\nother=3\n");
    ini.GetSetting("S", "created", "x", true);
    ini.SaveChangedSetting("S", "k", "d", "d");
    EXPECT_EQ(File(), "[S]\nstray\nother=3\n");
    EXPECT_FALSE(ini.SettingExists("S", "k"));

    ini.SaveChangedSetting("S", "k", "D", "d");
    EXPECT_EQ(File(), "[S]\nstray\nother=3\nk=D\r\n");
}

TEST_F(FastIni, RefusesWhatWouldReadBackAsSomethingElse) {
    const std::vector<std::array<QString, 3>> cases{
        {"S", "k", "secret\n[X]"}, {"S", "k", "secret\r"}, {"S", "k", WithNuls("secret|")},
        {"S", "a\nb", "v"},        {"S", "a=b", "v"},      {"S", " [X]", "v"},
        {"S", "\t;k", "v"},        {"a]b", "k", "v"},      {"a\nb", "k", "v"},
        {"New", "a=b", "v"}};
    for (const bool bulkSave : {false, true}) {
        for (const auto& names : cases) {
            SCOPED_TRACE(testing::PrintToString(names));
            Open("[S]\r\nk=1\r\n");
            ini.SetBulkSave(bulkSave);
            EXPECT_THAT([&] { ini.SaveSetting(names[0], names[1], names[2]); }, ThrowsError(KeyWriteError));
            EXPECT_THAT([&] { ini.SaveChangedSetting(names[0], names[1], names[2], ""); }, ThrowsError(KeyWriteError));
            EXPECT_THAT(ini.SectionNames(), ElementsAre("S"));

            ini.GetSetting(names[0], names[1], names[2], true);
            ini.SaveSection(names[0]);
            EXPECT_EQ(File(), "[S]\r\nk=1\r\n");
        }
    }
    EXPECT_THAT(log.Texts(), testing::Not(Contains(HasText("secret"))));
}

TEST_F(FastIni, DeletesASectionAtOnceWithAllItsRepeats) {
    Open("[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n");
    ini.SetBulkSave(true);
    ini.DeleteSection("a");
    EXPECT_EQ(File(), "[B]\nk=2\n");
    EXPECT_THAT(ini.SectionNames(), ElementsAre("B"));
    EXPECT_EQ(ini.GetSetting("A", "k", "gone", true), "gone");
}

TEST_F(FastIni, AFailedWriteIsThrownAndLeavesTheFileWhole) {
    const QByteArray before = "[A]\nk=1\n[B]\nk=2\n";
    Open(before);
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_THAT([&] { ini.SaveSetting("A", "k", "new"); }, ThrowsError(KeyWriteError));
        EXPECT_THAT([&] { ini.DeleteSection("B"); }, ThrowsError(SectionDeleteError));
        log.Clear();
        EXPECT_THAT([&] { ini.SaveSection("A"); }, ThrowsError(SectionWriteError));
    }
    EXPECT_EQ(File(), before);
    EXPECT_EQ(ini.LastFailure(), "Cannot write " + path + ": File too large");
    EXPECT_THAT(
        log.Errors(),
        ElementsAre(ini.LastFailure(), "FastINI_Class.Corvana.FastINI_Class: Failed to save setting section to file"));
    EXPECT_TRUE(ini.SectionExists("B"));

    ini.SaveSection("A");
    EXPECT_EQ(File(), "[A]\nk=new\r\n[B]\nk=2\n");
}

TEST_F(FastIni, AnUnreadableFileNeverPassesForAnEmptyOne) {
    const PermissionsEnforced enforced;
    Open("[A]\nk=1\n[B]\nk=2\n");
    ini.GetSetting("A", "k", "");
    WriteBytes(path, "[A]\nk=1\n[B]\nk=22\n");
    QFile::setPermissions(path, QFile::WriteOwner);

    EXPECT_THROW(ini.GetSetting("B", "k", ""), Error);
    EXPECT_THAT([&] { ini.SaveSetting("A", "k", "2"); }, ThrowsError(KeyWriteError));
    EXPECT_THAT([&] { ini.SetFilePath(path); },
                testing::ThrowsMessage<Error>("Cannot read " + path.toStdString() + ": Permission denied"));
    EXPECT_THROW(ini.GetLongSetting("A", "k", 0), Error);
    EXPECT_THROW(ini.SaveSetting("A", "k", "2"), Error);
    EXPECT_FALSE(ini.Load());

    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_TRUE(ini.Load());
    EXPECT_EQ(ini.GetSetting("B", "k", ""), "22");
    EXPECT_THROW(ini.SetFilePath(folder.Path()), Error);
}

TEST_F(FastIni, ABatchWritesOnceAtTheOutermostCommitOverWhatIsOnDiskThen) {
    Open("[A]\nk=1\n[Reborn]\nold=1\n[Gone]\nk=1\n");
    const FileStamp before = FileStamp::Of(path);

    FastINI_Class::Batch batch(ini);
    {
        FastINI_Class::Batch inner(ini);
        ini.SaveSetting("A", "k", "2");
        ini.SaveSetting("Gone", "k", "2");
        ini.SaveSection("Gone");
        ini.DeleteSection("Gone");
        ini.DeleteSection("Reborn");
        inner.Commit();
    }
    EXPECT_EQ(ini.GetSetting("Reborn", "old", "none", true), "none");
    ini.SaveSection("Reborn");
    EXPECT_EQ(FileStamp::Of(path), before);

    WriteBytes(path, File() + "[Foreign]\nk=1\n");
    batch.Commit();
    EXPECT_EQ(File(), "[A]\nk=2\r\n[Foreign]\nk=1\n[Reborn]\r\nold=none\r\n");
}

TEST_F(FastIni, ABatchThatIsAbandonedOrFailsLeavesFileAndCacheAsTheyWere) {
    const QByteArray before = "[Saved]\nk=1\n[Held]\nk=1\n[Gone]\nk=1\n[Reborn]\nk=1\n[Waiting]\nk=1\n";
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "failed" : "abandoned");
        Open(before);
        const FastINI_Class::BulkMode bulk(ini);
        {
            FastINI_Class::Batch earlier(ini);
            ini.SaveSetting("Waiting", "k", "postponed");
            earlier.Commit();
        }
        {
            FastINI_Class::Batch batch(ini);
            ini.DeleteSection("Gone");
            ini.DeleteSection("Reborn");
            ini.INISection(u"Held")->RemoveSetting(u"k");
            for (const QString section : {"Saved", "Reborn", "Waiting", "New"}) {
                ini.SaveSetting(section, "k", "called off");
                ini.SaveSection(section);
            }
            const FileSizeLimit fullDisk(0);
            if (commit) {
                EXPECT_THAT([&] { batch.Commit(); }, ThrowsError(SectionWriteError));
            }
        }
        EXPECT_EQ(File(), before);
        EXPECT_THAT(ini.SectionNames(), testing::UnorderedElementsAre("Saved", "Held", "Gone", "Reborn", "Waiting"));
        EXPECT_EQ(ini.GetSetting("Reborn", "k", ""), "1");

        for (const QString& section : ini.SectionNames()) {
            ini.SaveSection(section);
        }
        EXPECT_EQ(File(), before.chopped(2) + "postponed\r\n");
    }
}

TEST_F(FastIni, AnInnerBatchThatIsAbandonedTakesBackItsOwnWritesAlone) {
    Open("[Key]\n[Rewritten]\nold=1\n[Gone]\nk=1\n[Kept]\nk=1\n");
    FastINI_Class::Batch outer(ini);
    ini.SaveSetting("Key", "k", "outer");
    ini.RemoveSetting("Rewritten", "old");
    ini.SaveSetting("Rewritten", "k", "outer");
    ini.SaveSection("Rewritten");
    ini.DeleteSection("Gone");
    {
        const FastINI_Class::Batch abandoned(ini);
        FastINI_Class::Batch innermost(ini);
        ini.DeleteSection("Rewritten");
        ini.DeleteSection("Kept");
        for (const QString section : {"Key", "Gone", "New"}) {
            ini.SaveSetting(section, "k", "inner");
        }
        innermost.Commit();
    }
    EXPECT_EQ(ini.GetSetting("Gone", "k", "none"), "none");
    EXPECT_EQ(ini.GetSetting("Key", "k", ""), "outer");
    outer.Commit();
    EXPECT_EQ(File(), "[Key]\nk=outer\r\n[Rewritten]\nk=outer\r\n[Kept]\nk=1\n");
}

}  // namespace
}  // namespace corvana::test
