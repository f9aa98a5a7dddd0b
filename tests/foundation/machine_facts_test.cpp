#include <QDir>
#include <QProcess>

#include "foundation/network_code.h"
#include "foundation/registry_code.h"
#include "foundation/system_folders.h"
#include "support/scoped_settings.h"
#include "support/testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using Registry::Root;
using testing::ElementsAre;

TEST(SystemFolders, AMissingFolderIsGivenOnlyOnRequest) {
    const TempFolder folder;
    const ScopedVariable data("XDG_DATA_HOME", folder.Path("missing"));
    const ScopedVariable config("XDG_CONFIG_HOME", folder.Path());
    SystemFolders_Class folders;
    EXPECT_EQ(folders.CommonApplicationData(), folder.Path("missing"));
    folders.SetReturnNonExistantPaths(false);
    EXPECT_EQ(folders.CommonApplicationData(), "");
    EXPECT_EQ(folders.UserApplicationData(), folder.Path());
}

TEST(SystemFolders, TheProbeLeavesTheFolderAsItWas) {
    const LogRecorder log;
    const TempFolder folder;
    folder.Write("~etf00", "mine");
    folder.Write("~etf001/inner", "");
    EXPECT_FALSE(SystemFolders_Class::HasWritePermissions(folder.Path("missing")));
    EXPECT_TRUE(SystemFolders_Class::HasWritePermissions(folder.Path()));
    EXPECT_THAT(log.Texts(),
                ElementsAre("Has write permissions on " + folder.Path(), "Has modify permissions on " + folder.Path()));
    EXPECT_THAT(QDir(folder.Path()).entryList({"~*"}), ElementsAre("~etf00", "~etf001"));
    EXPECT_EQ(folder.Read("~etf00"), "mine");
}

TEST(SystemFolders, TheProbeSaysWhyItCannotWrite) {
    const LogRecorder log;
    const TempFolder folder;
    QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::ExeOwner);
    const PermissionsEnforced evenForRoot;
    EXPECT_FALSE(SystemFolders_Class::HasWritePermissions(folder.Path()));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(HasText("SystemFolders_Class.HasWritePermissions: "),
                                                         HasText(" - " + folder.Path()))));
    EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("Does not have write permissions on " + folder.Path()));
}

TEST(NetworkCode, NamesAreTheSystemsNotTheEnvironments) {
    const ScopedVariable user("USER", "impostor");
    const auto output = [](const QString& command) {
        QProcess process;
        process.startCommand(command);
        process.waitForFinished();
        return process.exitCode() == 0 ? QString::fromLocal8Bit(process.readAll()).trimmed() : QString();
    };
    EXPECT_EQ(Network_Code::GetWindowsUserName(), output("id -un"));
    EXPECT_EQ(Network_Code::GetWindowsComputerName(), output("uname -n"));
}

TEST(RegistryCode, MachineAndUserKeysAreApart) {
    const TempFolder folder;
    const ScopedVariable system("XDG_CONFIG_DIRS", folder.Path("none") + ":" + folder.Path("system"));
    const ScopedVariable user("XDG_CONFIG_HOME", folder.Path("user"));
    const auto read = [](const QString& key, const QString& name) {
        return Registry_Code::GetRegistryString(Root::LocalMachine, key, name, "default");
    };
    folder.Write("user/Tallowmere/registry.ini", "[Software\\App\\Jobs]\nName=mine\n");
    EXPECT_EQ(read(R"(Software\App\Jobs)", "Name"), "default");
    EXPECT_EQ(Registry::ApplicationSetting("App", "Jobs", "Name"), "mine");

    folder.Write("system/Tallowmere/registry.ini",
                 "[Software\\App\\3.0]\r\nPath=  C:\\a,b=c \r\nBlank= \r\nEmpty=\r\n[Other]\r\nName=x");
    EXPECT_EQ(read(R"(software\APP\3.0)", "path"), R"(C:\a,b=c)");
    EXPECT_EQ(read(R"(Software\App\3.0)", "Blank"), " ");
    EXPECT_EQ(read(R"(Software\App\3.0)", "Empty"), "");
    EXPECT_EQ(read(R"(Software\App\3.0)", "Name"), "default");
    EXPECT_TRUE(Registry::KeyExists(Root::LocalMachine, R"(Software\App\3.0)"));
    EXPECT_TRUE(Registry::KeyExists(Root::LocalMachine, R"(Software\app)"));
    EXPECT_FALSE(Registry::KeyExists(Root::LocalMachine, R"(Software\App\3)"));
}

}  // namespace
}  // namespace corvana::test
