#include "foundation/settings_store.h"

#include <QDateTime>

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

class SettingsStore : public testing::Test {
protected:
    void Open(const QByteArray& bytes) { store.SetFileName(folder.Write("a.cfg", bytes)); }
    void Reopen() { store.SetFileName(store.FileName()); }
    QByteArray File() const { return folder.Read("a.cfg"); }

    TempFolder folder;
    SettingsStore_Class store;
    const QDateTime leapDay{QDate(2024, 2, 29), QTime(0, 0)};
};

TEST_F(SettingsStore, EveryFamilyHasItsStoredFormAndReadsBack) {
    const ScopedLocale german("de_DE");
    const ScopedVariable variable("STORE_TEST_FOLDER", "/scans");

    Open("");
    store.SaveStringSetting("S", "Text", true, "say \"hi\"");
    store.SavePathSetting("S", "Path", "%STORE_TEST_FOLDER%/in");
    store.SaveLongSetting("S", "Long", -2147483647 - 1);
    store.SaveDoubleSetting("S", "Double", 1234.5);
    store.SaveDateSetting("S", "Date", leapDay.addSecs(4000));
    store.SaveBooleanSetting("S", "Boolean", true);
    store.SaveArraySetting("S", "Array", {"a", "b,\"c\""});
    store.SaveMultiLineSetting("S", "Lines", "\r\n", "5\" disk\r\n\r\nend");
    EXPECT_EQ(File().replace("\r\n", "\n"), R"([S]
Text="say "hi""
Path="%STORE_TEST_FOLDER%/in"
Long=-2147483648
Double=1234,5
Date=2024/02/29
Boolean=True
Array="a","b,""c"""
Lines="5"" disk","","end"
)");
    store.SaveEncryptedSetting("S", "Password", "hunter2");
    EXPECT_FALSE(File().contains("hunter2"));

    Reopen();
    EXPECT_EQ(store.StringSetting("S", "Text", "", true), "say \"hi\"");
    EXPECT_EQ(store.StringSetting("S", "Text", "", false), "\"say \"hi\"\"");
    EXPECT_EQ(store.PathSetting("S", "Path", ""), "/scans/in");
    EXPECT_EQ(store.LongSetting("S", "Long", 0), -2147483647 - 1);
    EXPECT_EQ(store.DoubleSetting("S", "Double", 0), 1234.5);
    EXPECT_EQ(store.DateSetting("S", "Date", leapDay.addDays(9)), leapDay);
    EXPECT_TRUE(store.BooleanSetting("S", "Boolean", false));
    EXPECT_EQ(store.MultiLineSetting("S", "Lines", "", false, "\n"), "5\" disk\n\nend");
    EXPECT_EQ(store.EncryptedSetting("S", "Password", ""), "hunter2");
}

TEST_F(SettingsStore, ArraysComeBackUnchanged) {
    Open("");
    for (const QStringList& array :
         std::vector<QStringList>{{}, {""}, {"", ""}, {"\""}, {"\"\"", "x"}, {"a\",\"b", " c "}, {"\"a", "b\"", ","}}) {
        store.SaveArraySetting("S", "k", array);
        EXPECT_EQ(store.ArraySetting("S", "k", {"default"}), array);
    }
}

TEST_F(SettingsStore, OnlyAValueThatDiffersFromItsDefaultIsKept) {
    const auto saveAll = [&](bool differ) {
        const QString text = differ ? "value" : "default";
        store.SaveChangedStringSetting("S", "a", "default", true, text);
        store.SaveChangedMultiLineSetting("S", "b", "default", "\n", text);
        store.SaveChangedArraySetting("S", "c", {"default"}, {text});
        store.SaveChangedPathSetting("S", "d", "default", text);
        store.SaveChangedLongSetting("S", "e", 0, differ);
        store.SaveChangedDoubleSetting("S", "f", 0, differ);
        store.SaveChangedDateSetting("S", "g", leapDay, differ ? leapDay.addDays(1) : leapDay.addSecs(1));
        store.SaveChangedBooleanSetting("S", "h", false, differ);
        store.SaveChangedEncryptedSetting("S", "i", "default", text);
    };
    Open("");
    saveAll(true);
    EXPECT_THAT(File().replace("\r\n", " "),
                HasText(R"([S] a="value" b="value" c="value" d="value" e=1 f=1 g=2024/03/01 h=True i=")"));
    EXPECT_EQ(store.EncryptedSetting("S", "i", ""), "value");
    saveAll(false);
    EXPECT_EQ(File(), "[S]\r\n");
}

TEST_F(SettingsStore, TextsThatAreNotOfTheFamily) {
    Open("[S]\npair=\"\"\nlone=\"\nopen=\"a\nreal=1.5\npower=1e3\nhuge=12345678901234567890\nquoted=\"True\"\n");
    EXPECT_EQ(store.StringSetting("S", "pair", "?", true), "");
    EXPECT_EQ(store.StringSetting("S", "lone", "?", true), "\"");
    EXPECT_EQ(store.StringSetting("S", "open", "?", true), "\"a");
    EXPECT_EQ(store.LongSetting("S", "real", 7), 7);
    EXPECT_EQ(store.LongSetting("S", "power", 7), 7);
    EXPECT_EQ(store.DoubleSetting("S", "power", 7), 7);
    EXPECT_THAT([&] { store.LongSetting("S", "huge", 7); }, ThrowsError(6));
    EXPECT_EQ(store.DateSetting("S", "open", leapDay), leapDay);
    EXPECT_FALSE(store.BooleanSetting("S", "quoted", true));
    EXPECT_EQ(store.EncryptedSetting("S", "real", "default"), "");
}

TEST_F(SettingsStore, AMissingKeyIsCreatedInItsStoredForm) {
    Open("");
    EXPECT_EQ(store.EncryptedSetting("S", "k", " padded "), "padded");
    EXPECT_FALSE(store.SectionExists("S"));
    EXPECT_EQ(store.StringSetting("S", "k", "\"d\"", true, true), "\"d\"");
    EXPECT_EQ(store.FindSetting(u"S", u"k"), "\"\"d\"\"");
    EXPECT_EQ(File(), "");
}

TEST_F(SettingsStore, DefaultOnlyModeNeitherReadsNorWrites) {
    Open("[S]\nk=1\n");
    store.SetDefaultOnlyMode(true);
    EXPECT_EQ(store.LongSetting("S", "k", 7, true), 7);
    EXPECT_FALSE(store.FindSetting(u"S", u"k"));
    store.SaveLongSetting("S", "k", 2);
    store.SaveChangedLongSetting("S", "k", 7, 7);
    EXPECT_EQ(File(), "[S]\nk=1\n");
}

TEST_F(SettingsStore, DeletesOnlySectionsThatItKnows) {
    Open("[Job]\nk=1\n[Other]\n");
    folder.Write("a.cfg", File() + "[Later]\n");
    store.DeleteSection("Later");
    store.DeleteSection("JOB");
    EXPECT_EQ(File(), "[Other]\n[Later]\n");
}

TEST_F(SettingsStore, TheRegistryFallbackMovesAKeyIntoTheFile) {
    const ScopedVariable machineFolder("XDG_CONFIG_DIRS", folder.Path("machine"));
    const ScopedVariable userFolder("XDG_CONFIG_HOME", folder.Path("user"));
    folder.Write("machine/Tallowmere/registry.ini", "[Software\\Tallowmere Pty Ltd\\Corvana\\Job]\nk=machine\n");
    folder.Write("user/Tallowmere/registry.ini", "[Software\\Corvana\\Job]\nk=user\n");
    Open("");
    EXPECT_FALSE(store.SettingExists("Job", "k"));

    store.SetUseRegistry(true);
    EXPECT_TRUE(store.SettingExists("Job__Default", "k"));
    EXPECT_FALSE(store.SettingExists("Job__Default", "other"));
    EXPECT_EQ(store.StringSetting("Job__Default", "k", "", true), "machine");
    store.SetUseUserSettings(true);
    EXPECT_EQ(store.StringSetting("Job__Default", "k", "", true), "machine");
    EXPECT_EQ(store.StringSetting("Job", "k", "", false), "user");
    EXPECT_EQ(File(), "[Job__Default]\r\nk=\"machine\"\r\n[Job]\r\nk=user\r\n");
}

}  // namespace
}  // namespace corvana::test
