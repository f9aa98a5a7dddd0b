#include "foundation/settings_code.h"

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace Settings_Code;
using testing::ElementsAre;

TEST(SettingsCode, ExpandsDefinedVariablesOnce) {
    const ScopedVariable upper("SCAN_DIR", "/üpper");
    const ScopedVariable lower("scan_dir", "/lower");
    const ScopedVariable nested("SCAN_NESTED", "%SCAN_DIR%");
    const ScopedVariable empty("SCAN_EMPTY", "");
    const ScopedVariable config("XDG_CONFIG_HOME", "/config");
    const std::pair<QString, QString> cases[] = {
        {R"(%SCAN_DIR%\a%scan_dir%)", R"(/üpper\a/lower)"},
        {"%Scan_Nested%", "%SCAN_DIR%"},
        {"a%SCAN_EMPTY%%SCAN_DIR%", "a/üpper"},
        {"%SCAN_NONE% 100%% of %SCAN_DIR% %", "%SCAN_NONE% 100%% of /üpper %"},
        {"%AppData%/x", "/config/x"},
    };
    for (const auto& [text, expanded] : cases) {
        EXPECT_EQ(ReplaceEnvironmentStrings(text), expanded);
    }
    const ScopedVariable set("APPDATA", "/set");
    EXPECT_EQ(ReplaceEnvironmentStrings("%APPDATA%"), "/set");
    EXPECT_EQ(ReplaceEnvironmentStrings(QString("%APPDATA%").repeated(10'000)).left(9), "%APPDATA%");
}

TEST(SettingsCode, FoldsTheLongestRunOfWholeFolders) {
    const LogRecorder log;
    const ScopedVariable home("HOME", "/home/ann");
    const QString deep = QString("/folder").repeated(100);
    const std::pair<QString, QString> cases[] = {
        {"/home/ann/.config/Scans", "%APPDATA%/Scans"},
        {R"(/home/ann/.local/share\x)", R"(%ALLUSERSPROFILE%\x)"},
        {"/home/ann/.configured", "%USERPROFILE%/.configured"},
        {"/home/ann", "%USERPROFILE%"},
        {"/home/ann" + deep, "%USERPROFILE%" + deep},
        {"/home/anna/x", "/home/anna/x"},
        {"/home/ANN/x", "/home/ANN/x"},
        {"", ""},
    };
    for (const auto& [path, folded] : cases) {
        EXPECT_EQ(ReplacePathWithEnvironmentStrings(path), folded);
        EXPECT_EQ(ReplaceEnvironmentStrings(folded), path);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(SettingsCode, FailuresAreLoggedWithTheSystemsText) {
    const LogRecorder log;
    const ScopedVariable variable("SCAN_DIR", std::nullopt);
    EXPECT_EQ(GetEnvVariable("SCAN_DIR"), "");
    EXPECT_FALSE(SetEnvVariable("SCAN_DIR=x", "y"));
    EXPECT_TRUE(SetEnvVariable("SCAN_DIR", "é"));
    EXPECT_EQ(GetEnvVariable("SCAN_DIR"), "é");
    EXPECT_THAT(log.Errors(), ElementsAre("Settings_Code.GetEnvVariable: Error: 203 - No such environment variable",
                                          "Settings_Code.SetEnvVariable: Error: 87 - Invalid argument"));
}

TEST(SettingsCode, PathGainsOnlyWholeNewEntries) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"/a:/b", "/c", "/a:/b:/c"},
        {"/a:/b", "/b", "/a:/b"},
        {"/a:/b", "/A", "/a:/b"},
        {"/x/a:/y/a", "/a", "/x/a:/y/a:/a"},
        {"/a:", "/b", "/a:/b"},
        {"", "/a", "/a"},
        {"/a", "", "/a"},
        {"/a", "/b:c", "/a"},
    };
    for (const auto& [before, folder, after] : cases) {
        const ScopedVariable path("PATH", before);
        AppendToPathVariable(folder);
        EXPECT_EQ(qEnvironmentVariable("PATH"), after);
    }
}

}  // namespace
}  // namespace corvana::test
