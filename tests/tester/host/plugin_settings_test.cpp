#include "tester/host/plugin_settings.h"

#include <limits>

#include <QDir>

#include "foundation/scrambler.h"
#include "settings/root/corvana_settings.h"
#include "support/testing.h"
#include "support/write_faults.h"
#include "tester/host/settings_fixture.h"

namespace corvana::test {
namespace {

using testing::Not;

using PluginSettings = SettingsFixture;

const QStringList Scopes{"global", "job", "ztr", "upload"};

QString Key(const QString& scope, const QString& name) {
    return "plugin\\" + scope + '\\' + name;
}

TEST_F(PluginSettings, EveryTypeInEveryScopeIsReadBackAfterARestart) {
    constexpr qint32 lowest = std::numeric_limits<qint32>::min();
    const QDateTime date(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QString text = R"( "a", b; 日本 = %HOME% )";
    const QString path = QDir::homePath() + "/Scans/new";
    const QStringList array{"a,b", R"(say "hi", "bye")", "", " ", "\"", R"(",")"};
    for (const QString& scope : Scopes) {
        Settings().SaveStringSetting(Key(scope, "Text"), scope + text);
        Settings().SaveIntegerSetting(Key(scope, "Integer"), lowest);
        Settings().SaveDoubleSetting(Key(scope, "Tiny"), -1.25e-20);
        Settings().SaveDoubleSetting(Key(scope, "Third"), 1.0 / 3);
        Settings().SaveDateSetting(Key(scope, "Date"), date.toOffsetFromUtc(5 * 3600));
        Settings().SaveBooleanSetting(Key(scope, "Yes"), true);
        Settings().SaveBooleanSetting(Key(scope, "No"), false);
        Settings().SaveEncryptedSetting(Key(scope, "Secret"), "hunter2 é");
        Settings().SavePathSetting(Key(scope, "Path"), path);
        Settings().SaveArraySetting(Key(scope, "Array"), array);
        Settings().SaveArraySetting(Key(scope, "Emptied"), array);
        Settings().SaveArraySetting(Key(scope, "Emptied"), {});
    }

    Restart();

    for (const QString& scope : Scopes) {
        SCOPED_TRACE(scope.toStdString());
        EXPECT_EQ(Settings().StringSetting("PLUGIN\\" + scope.toUpper() + "\\text\\ignored", {}), scope + text);
        EXPECT_EQ(Settings().IntegerSetting(Key(scope, "Integer"), 0), lowest);
        EXPECT_EQ(Settings().DoubleSetting(Key(scope, "Tiny"), 0), -1.25e-20);
        EXPECT_EQ(Settings().DoubleSetting(Key(scope, "Third"), 0), 1.0 / 3);
        EXPECT_EQ(Settings().DateSetting(Key(scope, "Date"), {}), date);
        EXPECT_TRUE(Settings().BooleanSetting(Key(scope, "Yes"), false));
        EXPECT_FALSE(Settings().BooleanSetting(Key(scope, "No"), true));
        EXPECT_EQ(Settings().EncryptedSetting(Key(scope, "Secret"), {}), "hunter2 é");
        EXPECT_EQ(Settings().PathSetting(Key(scope, "Path"), {}), path);
        EXPECT_EQ(Settings().ArraySetting(Key(scope, "Array"), {}), array);
        EXPECT_EQ(Settings().ArraySetting(Key(scope, "Emptied"), array), QStringList());
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PluginSettings, TheStoredFormsAreThoseThatExistingFilesHold) {
    Settings().SaveDateSetting(Key("job", "Date"), {QDate(2024, 3, 5), QTime(14, 7, 9)});
    Settings().SaveEncryptedSetting(Key("job", "Secret"), "hunter2");
    Settings().SavePathSetting(Key("job", "Path"), QDir::homePath() + "/Scans");

    EXPECT_THAT(File(), HasText("\"2024/03/05 14:07:09\",\"" + EncryptString(EncryptString("hunter2")).toUtf8() + '"'));
    EXPECT_THAT(Settings().StringSetting(Key("job", "Path"), {}), HasText("%/Scans"));
}

TEST_F(PluginSettings, AMissingOrUnreadableValueGivesTheDefault) {
    const QString missing = Key("global", "Missing");
    const QString junk = Key("global", "Junk");
    const QDateTime date(QDate(1929, 1, 2), QTime(3, 4, 5));
    Settings().SaveStringSetting(missing, "");
    Settings().SaveStringSetting(junk, "abc");

    EXPECT_EQ(Settings().StringSetting(missing, "default"), "default");
    EXPECT_TRUE(Settings().BooleanSetting(missing, true));
    EXPECT_EQ(Settings().EncryptedSetting(missing, "default"), "default");
    EXPECT_EQ(Settings().PathSetting(missing, "%HOME%/x"), QDir::homePath() + "/x");
    EXPECT_EQ(Settings().ArraySetting(missing, {"a,\"b\"", ""}), QStringList({"a,\"b\"", ""}));
    EXPECT_EQ(Settings().ArraySetting(missing, {}), QStringList());
    for (const QString& key : {missing, junk}) {
        EXPECT_EQ(Settings().IntegerSetting(key, -7), -7);
        EXPECT_EQ(Settings().DoubleSetting(key, 2.5), 2.5);
        EXPECT_EQ(Settings().DateSetting(key, date), date);
    }
    EXPECT_THAT(File(), Not(HasText("\"Missing\"")));
}

TEST_F(PluginSettings, SystemValuesComeFromTheRoot) {
    EXPECT_EQ(Settings().StringSetting(R"(SYSTEM\Global\UserName)", {}), Root().Username());
    EXPECT_EQ(Settings().IntegerSetting(R"(system\global\screencount)", -1), Root().ScreenCount());
    for (const QString scope : {"job", "ztr", "upload"}) {
        EXPECT_EQ(Settings().StringSetting("system\\" + scope + "\\Name", {}), "_Default");
    }
}

TEST_F(PluginSettings, ABadKeyPathIsThePluginsErrorAndIsNotLogged) {
    const struct {
        bool write;
        QString path;
        qint32 number;
        QString description;
    } cases[] = {
        {false, R"(system\global)", -2147221303, R"(Invalid path supplied (too few components): system\global)"},
        {true, "", -2147221303, "Invalid path supplied (too few components): "},
        {false, R"(Other\global\x)", -2147221302, "Invalid base path supplied: Other"},
        {true, R"(\plugin\global\x)", -2147221302, "Invalid base path supplied: "},
        {true, R"(System\job\name)", -2147221302, "Writing to System is forbidden"},
        {false, R"(system\Route\name)", -2147221302, "Settings sub path does not exist: Route"},
        {true, R"(plugin\Route\x)", -2147221302, "Settings sub path does not exist: Route"},
        {false, R"(system\global\Name)", -2147221302, "Settings sub path does not exist: Name"},
        {false, R"(system\job\UserName)", -2147221302, "Settings sub path does not exist: UserName"},
    };
    for (const auto& each : cases) {
        const auto request = [&] {
            each.write ? Settings().SaveStringSetting(each.path, "x") : void(Settings().StringSetting(each.path, "x"));
        };
        EXPECT_THAT(request, testing::Throws<Error>(
                                 testing::AllOf(testing::Property(&Error::Number, each.number),
                                                testing::Property(&Error::Source, "Corvana.PluginSettings_Class"),
                                                testing::Property(&Error::Description, each.description))));
    }
    EXPECT_THAT(log.Texts(), testing::IsEmpty());
}

TEST_F(PluginSettings, AValueThatNoFileCanHoldIsRefusedAndSpoilsNothing) {
    EXPECT_THROW(Settings().SaveStringSetting(Key("job", "Bad"), "two\nlines"), Error);
    Settings().SaveStringSetting(Key("job", "Good"), "one line");

    Restart();

    EXPECT_EQ(Settings().StringSetting(Key("job", "Good"), {}), "one line");
}

TEST_F(PluginSettings, AValueThatCannotBeWrittenIsTheKeyWriteErrorInEveryScope) {
    for (const QString& scope : Scopes) {
        SCOPED_TRACE(scope.toStdString());
        const QByteArray before = File();
        log.Clear();
        {
            const FileSizeLimit fullDisk(4);
            EXPECT_THAT([&] { Settings().SaveStringSetting(Key(scope, "Lost"), "value"); },
                        testing::Throws<Error>(
                            testing::AllOf(testing::Property(&Error::Number, ObjectErrorBase + 101),
                                           testing::Property(&Error::Source, "Corvana.FastINI_Class"),
                                           testing::Property(&Error::Description, "Failed to save setting to file"))));
        }
        EXPECT_EQ(File(), before);
        EXPECT_THAT(log.Errors(), Not(testing::Contains(HasText("section"))));
        // The object keeps the value, as a key that was written through would stay in the cache.
        EXPECT_EQ(Settings().StringSetting(Key(scope, "Lost"), {}), "value");
    }
}

}  // namespace
}  // namespace corvana::test
