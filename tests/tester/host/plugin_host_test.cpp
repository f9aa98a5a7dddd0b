#include "tester/host/plugin_host.h"

#include <QFile>
#include <QRegularExpression>

#include "support/testing.h"
#include "support/write_faults.h"
#include "tester/host/recent_document.h"
#include "tester/host/settings_fixture.h"
#include "tester/plugins/bare_plugin.h"
#include "tester/plugins/script.h"

namespace corvana::test {
namespace {

using namespace Plugins_Code;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

QByteArray Library(const QString& name) {
    return ReadBytes(CORVANA_TEST_PLUGINS "/" + name + ".so");
}

QString NoConnectionLine(const QString& path) {
    return "Plugin: " + path + " does not provide the mandatory IConnection interface";
}

/// Each test has its own copies of the libraries, so that none of them has been loaded before.
class PluginFiles : public SettingsFixture {
protected:
    ~PluginFiles() override {
        qunsetenv("CORVANA_TEST_MARK");
        qunsetenv("CORVANA_TEST_THROW");
    }

    PluginHost HostOf(const QStringList& libraries) {
        for (const QString& name : libraries) {
            folder.Write(name + ".so", Library(name));
        }
        EXPECT_TRUE(FindAvailablePlugins(plugins, folder.Path()));
        log.Clear();
        return {plugins, Settings()};
    }

    TempFolder folder;
    PluginInfoList plugins;
};

TEST_F(PluginFiles, AMissingFolderIsAFailureAndAnEmptyOneIsNot) {
    EXPECT_TRUE(FindAvailablePlugins(plugins, folder.Path()));
    EXPECT_FALSE(FindAvailablePlugins(plugins, folder.Path("Plugins")));
    EXPECT_THAT(log.Texts(), ElementsAre("Plugins folder: " + folder.Path("Plugins") + " does not exist"));
}

TEST_F(PluginFiles, AnUnreadableFolderDoesNotPassForAnEmptyOne) {
    QFile::setPermissions(folder.Path(), {});
    const PermissionsEnforced enforced;

    EXPECT_FALSE(FindAvailablePlugins(plugins, folder.Path()));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("Plugins_Code.FindAvailablePlugins: Cannot list " + folder.Path())));
    QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PluginFiles, DiscoveryReadsTheDescriptionsOfFilesNamedLikeLibraries) {
    const QString path = folder.Write("a.Dll", Library("Marking"));
    folder.Write("b.dll.bak", Library("Throwing"));
    folder.Write("c.dll/inner.dll", Library("Throwing"));
    folder.Write("d.SO", Library("Unmakeable"));

    EXPECT_TRUE(FindAvailablePlugins(plugins, folder.Path()));

    EXPECT_THAT(log.Texts(),
                ElementsAre("Checking library file: a.Dll", "Name: Marking", "Version: 110",
                            "Connection Interface: BarePlugin", "Path: " + path, ".Net: False",
                            "Checked library file: a.Dll", "Ignoring non-library file: b.dll.bak",
                            "Checking library file: d.SO", "Name: Unmakeable", "Version: 42",
                            "Connection Interface: First", testing::_, ".Net: False", "Checked library file: d.SO"));
    EXPECT_THAT(plugins, SizeIs(2));
}

TEST_F(PluginFiles, NoCodeOfALibraryRunsUntilItIsLoaded) {
    folder.Write("marking.DLL", Library("Marking"));
    PluginHost host = HostOf({});
    ASSERT_THAT(host.PluginNames(), ElementsAre("Marking"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("CORVANA_TEST_MARK"));

    EXPECT_TRUE(host.LoadPlugin("MARKING"));

    EXPECT_TRUE(qEnvironmentVariableIsSet("CORVANA_TEST_MARK"));
    EXPECT_THAT(log.Texts(), ElementsAre("Name: Marking", "Version: 110", "Connection Interface: BarePlugin"));
    EXPECT_EQ(host.CurrentPlugin().UploadValue, 1);
}

TEST_F(PluginFiles, EachBrokenFileIsReportedAndDiscoveryGoesOn) {
    const QByteArray good = Library("Marking");
    const QStringList broken{
        folder.Write("1 empty.dll", {}),
        folder.Write("2 junk.dll", QByteArray("MZ junk\xFF").repeated(500)),
        folder.Write("3 header only.dll", good.first(100)),
        folder.Write("4 cut after its description.dll", good.first(4096)),
        folder.Write("5 other contract.dll", QByteArray(good).replace("CA03}/4.2", "CA03}/9.9")),
    };
    folder.Write("6 good.dll", good);

    EXPECT_TRUE(FindAvailablePlugins(plugins, folder.Path()));

    ASSERT_THAT(plugins, SizeIs(1));
    ASSERT_THAT(log.Errors(), SizeIs(broken.size()));
    for (qsizetype i = 0; i < broken.size(); ++i) {
        EXPECT_THAT(log.Errors()[i], HasText("Plugins_Code.CheckPlugin: "));
        EXPECT_EQ(log.Texts(LogLevel::Warning).value(i), NoConnectionLine(broken[i]));
    }
    EXPECT_THAT(log.Texts(LogLevel::Detail), Contains("Ignoring non-library file: 2 junk.dll"));
}

TEST_F(PluginFiles, ALibraryWithoutAConnectionOrANameIsNotListed) {
    const QString noConnection = folder.Write("a.so", Library("NoConnection"));
    const QString nameless = folder.Write("b.so", Library("Nameless"));

    EXPECT_FALSE(CheckPlugin(plugins, noConnection, true));
    EXPECT_FALSE(CheckPlugin(plugins, nameless, true));

    EXPECT_THAT(plugins, IsEmpty());
    EXPECT_THAT(log.Texts(), ElementsAre(NoConnectionLine(noConnection), "Plugin: " + nameless + " has no name"));
}

TEST_F(PluginFiles, WhateverAPluginThrowsIsReportedAndTheNextOneLoads) {
    PluginHost host = HostOf({"Marking", "Throwing"});
    const std::pair<QByteArray, QString> cases[] = {
        {"error", "Disconnect: 4711"}, {"std", "Disconnect: -2147467259"}, {"other", "Unknown error: -2147467259"}};
    for (const auto& [kind, reason] : cases) {
        qputenv("CORVANA_TEST_THROW", kind);
        log.Clear();
        EXPECT_FALSE(host.LoadPlugin("Throwing"));
        EXPECT_THAT(log.Errors(), Contains(HasText("Plugins_Code.LoadPlugin: ")).Times(6));

        log.Clear();
        EXPECT_TRUE(host.LoadPlugin("Marking"));
        EXPECT_THAT(log.Errors(), ElementsAre("Plugins_Code.UnloadPlugin: " + reason));
    }

    host.LoadPlugin("Throwing");
    EXPECT_FALSE(host.UnloadPlugin());
    EXPECT_EQ(host.CurrentPlugin().Connection, nullptr);
}

TEST_F(PluginFiles, APluginThatCannotBeMadeLeavesNoObject) {
    PluginHost host = HostOf({"Marking", "Throwing", "Unmakeable", "Unresolved"});
    QFile::remove(folder.Path("Marking.so"));
    qputenv("CORVANA_TEST_THROW", "constructor");

    const std::pair<QString, QString> cases[] = {{"Marking", ": 48"},
                                                 {"Throwing", "constructor: 4711"},
                                                 {"Unmakeable", "Unmakeable.First: 429"},
                                                 {"Unresolved", "DefinedNowhere"}};
    for (const auto& [name, reason] : cases) {
        log.Clear();
        EXPECT_FALSE(host.LoadPlugin(name));
        EXPECT_EQ(host.CurrentPlugin().Connection, nullptr);
        EXPECT_THAT(log.Errors().value(0), HasText(reason));
        EXPECT_THAT(log.Texts(), Contains("Name: " + name));
    }
}

TEST_F(PluginFiles, EachOfTwoLibrariesOfOneNameLoadsItsOwnFileAndDiscoveryWarnsOfThem) {
    const Script script;
    const QString scripted = folder.Write("a.so", Library("Scripted"));
    const QString namesake = folder.Write("b.so", Library("Namesake"));
    EXPECT_TRUE(FindAvailablePlugins(plugins, folder.Path()));
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("Plugins " + scripted + " (Scripted) and " + namesake +
                            " (Scripted) have the same name, so they share their saved values"));
    PluginHost host(plugins, Settings());

    for (const qint32 position : {1, 0, 1}) {
        log.Clear();
        EXPECT_TRUE(host.LoadPluginAt(position));
        EXPECT_EQ(host.CurrentPlugin().ZTRBrowse != nullptr, position == 0) << position;
        EXPECT_THAT(log.Texts(), Contains(position == 0 ? "Version: 10" : "Version: 20"));
    }
    EXPECT_FALSE(host.LoadPluginAt(2));
    EXPECT_EQ(host.CurrentPlugin().Connection, nullptr);
}

/// Takes every file for an assembly, and says in the log what happens to it as a plug-in.
class TalkingLoader : public DotNetPluginLoader, public BarePlugin {
public:
    ~TalkingLoader() override { Say("released"); }

    bool InspectAssembly(const QString& path, QString& name, QString& version, QString& connectionClass) override {
        if (path == "unreadable") throw Error(1, {}, "Bad image");
        name = path;
        version = "1.2.3";
        connectionClass = "Managed";
        return true;
    }
    bool LoadAssembly(const QString& path) override { return path != "Refused"; }

    void Initialise(ISystemSettings&, ILogging& log, bool& loadedThroughLoader) override {
        log_ = &log;
        Say(loadedThroughLoader ? "through the loader" : "directly");
    }
    void Disconnect(bool full) override { Say(full ? "full disconnect" : "partial disconnect"); }
    void RecentDocumentInfo(qint32 item, QString& value, qint32& status) override {
        value = "item " + QString::number(item);
        if (item == 1) status = RecentItemValid;
        if (item == 3) status = 0;
    }

private:
    void Say(const QString& text) {
        if (log_) log_->LogPluginMessage(text, LogLevel::Warning);
    }

    ILogging* log_ = nullptr;
};

class Assemblies : public SettingsFixture {
protected:
    static std::shared_ptr<DotNetPluginLoader> NewLoader() { return std::make_shared<TalkingLoader>(); }

    void SetUp() override {
        PluginInfoList plugins;
        for (const char* path : {"Acme", "ACME", "Refused"}) {
            ASSERT_TRUE(CheckPlugin(plugins, path, true, NewLoader));
        }
        host.emplace(plugins, Settings(), NewLoader);
    }

    /// What the plug-ins said, without what the host warns of.
    QStringList Said() const { return log.Texts(LogLevel::Warning).filter(QRegularExpression("^#")); }

    std::optional<PluginHost> host;
};

TEST_F(Assemblies, EachLoadReleasesTheOldObjectAndMakesANewOne) {
    EXPECT_THAT(log.Texts(), Contains(".Net: True"));

    EXPECT_TRUE(host->LoadPlugin("Acme"));
    EXPECT_TRUE(host->LoadPlugin("ACME"));
    host.reset();

    EXPECT_THAT(Said(), ElementsAre("#Acme: through the loader", "#Acme: full disconnect", "#: released",
                                    "#Acme: through the loader", "#: released"));
}

TEST_F(Assemblies, NamesThatDifferOnlyInCaseAreWarnedOfAndEachEntryLoadsItsOwn) {
    EXPECT_THAT(
        log.Texts(LogLevel::Warning),
        ElementsAre("Plugins Acme (Acme) and ACME (ACME) have the same name, so they share their saved values"));

    EXPECT_TRUE(host->LoadPluginAt(1));
    EXPECT_EQ(host->CurrentPlugin().Name, "ACME");
    EXPECT_THAT(Said(), ElementsAre("#ACME: through the loader"));
}

TEST_F(Assemblies, ANameThatIsNotListedOrARefusedAssemblyLeavesNothingLoaded) {
    for (const char* name : {"Unlisted", "Refused"}) {
        ASSERT_TRUE(host->LoadPlugin("Acme"));
        EXPECT_FALSE(host->LoadPlugin(name));
        EXPECT_EQ(host->CurrentPlugin().Connection, nullptr);
    }
}

TEST_F(Assemblies, WithoutAWorkingLoaderNoFileIsListed) {
    PluginInfoList plugins;
    EXPECT_FALSE(CheckPlugin(plugins, "unreadable", true, NewLoader));
    EXPECT_FALSE(CheckPlugin(plugins, CORVANA_TEST_PLUGINS "/Marking.so", true, [] { return nullptr; }));
    EXPECT_THAT(log.Errors(), ElementsAre("Plugins_Code.CheckPlugin: Bad image: 1", HasText(": 91")));
}

TEST_F(Assemblies, TheStatusOfARecentItemHoldsUntilThePluginChangesIt) {
    ASSERT_TRUE(host->LoadPlugin("Acme"));
    log.Clear();

    LogRecentDocumentInfo(host->CurrentPlugin());

    EXPECT_THAT(log.Texts(LogLevel::Information),
                ElementsAre("Acme - Recent Document Info", "User Display Value: item 1", "User Display Name: item 2",
                            "Document Reference: ", "Barcode Value: "));
}

TEST_F(Assemblies, UserMessagesGatherAcrossLoadsUntilABoxClearsThem) {
    QStringList shown;
    const auto show = [&](bool clear) {
        ShowPluginUserMessages(host->PluginLog(), "Failed", clear,
                               [&](const QString& text, const QString& title) { shown.append(title + '/' + text); });
    };
    host->PluginLog().LogUserErrorMessage("one");
    ASSERT_TRUE(host->LoadPlugin("Acme"));
    host->PluginLog().LogUserErrorMessage("two");

    show(false);
    show(true);
    host->PluginLog().LogUserErrorMessage("  ");
    show(true);

    EXPECT_THAT(shown, ElementsAre("Failed/one\r\ntwo", "Failed/one\r\ntwo", "Failed/Failed"));
}

}  // namespace
}  // namespace corvana::test
