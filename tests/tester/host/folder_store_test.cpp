// The example plug-in, loaded and driven the way the bench does it.

#include <QDir>
#include <QSet>

#include "support/testing.h"
#include "tester/host/plugin_host.h"
#include "tester/host/recent_document.h"
#include "tester/host/settings_fixture.h"
#include "tester/host/status_provider.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Overrides = QMap<QString, QString>;

/// The check of the installed package points this at the plug-ins that it has built.
PluginInfoList FindExamples() {
    PluginInfoList plugins;
    // The variable wins over the path that was compiled in, which serves when it is not set.
    Plugins_Code::FindAvailablePlugins(plugins,
                                       qEnvironmentVariable("CORVANA_EXAMPLE_PLUGINS", CORVANA_EXAMPLE_PLUGINS));
    return plugins;
}

// Works on its own copy of the list. With {{"Limit", "2"}} only Limit becomes "2" and the others
// get their defaults. A name that no property has is ignored without a word.
PluginPropertyList Filled(PluginPropertyList properties, const Overrides& values) {
    for (PluginProperty& property : properties) {
        property.Value = values.value(property.Name, property.Default);
    }
    return properties;
}

// Gives each test a loaded and connected plug-in with its store in a temporary folder. The helpers
// fill in the properties, call the plug-in the way the host would and hand back its result, so a
// test names only the values that matter to it.
class FolderStore : public SettingsFixture {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so the tests can rely on a
        // connected plug-in.
        ASSERT_TRUE(host.LoadPlugin("FolderStore"));
        ASSERT_TRUE(Connect());
    }

    const LoadedPlugin& Plugin() const { return host.CurrentPlugin(); }
    QString RecentReference() const { return Plugins_Code::ReadRecentDocument(Plugin()).DocumentReference; }
    QString Messages() { return host.PluginLog().FormattedMessage("\n", true); }

    bool Connect(Overrides values = {}) {
        // Keeps the store inside the temporary folder unless a test chooses another place.
        if (!values.contains("StoreFolder")) values["StoreFolder"] = files.Path("store");
        auto properties = Filled(Plugin().Connection->ConnectionProperties(), values);
        bool connected = false;
        Plugin().Connection->Connect(properties, connected);
        return connected;
    }

    bool Upload(const Overrides& fieldValues = {}, const Overrides& values = {}, const UploadFieldList& custom = {}) {
        UploadFieldList fields;
        Plugin().Upload->UploadFields(fields);
        for (UploadField& field : fields) {
            // A field that the test does not name gets an empty value, and its type is the first
            // that it allows. That list must therefore not be empty.
            field.Value = fieldValues.value(field.Name);
            field.DestinationType = field.AllowedTypes.first();
        }
        fields += custom;
        auto properties = Filled(Plugin().Upload->Properties(), values);
        StatusProvider_Class status;
        // Starts as true, so a failed upload is noticed only if the plug-in sets it to false.
        bool success = true;
        Plugin().Upload->Upload(document, index, fields, properties, status, success);
        return success;
    }

    qint32 Output(const QString& previous, const Overrides& values = {}) {
        auto properties = Filled(Plugin().Output->Properties(), values);
        return Plugin().Output->Output(document, properties, previous);
    }

    qint32 Import(const Overrides& values = {}) {
        auto properties = Filled(Plugin().Import->Properties(), values);
        // The target is the temporary folder itself, beside the store. The path of the fetched
        // file arrives in imported.
        return Plugin().Import->Import(files.Path(), properties, imported);
    }

    // Comes first because the next two members write into it. It is also destroyed after the host,
    // which is the last.
    TempFolder files;
    QString document = files.Write("invoice.pdf", "the document");
    QString index = files.Write("invoice.txt", "the index");
    QString imported;
    PluginHost host{FindExamples(), Settings()};
};

TEST_F(FolderStore, EveryPluginBesideItLoadsToo) {
    for (const QString& name : host.PluginNames()) {
        EXPECT_TRUE(host.LoadPlugin(name));
    }
    // A plug-in can load and still complain, so the log has to be empty as well.
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(FolderStore, WorksWithItsDefaultsAndShowsEveryPropertyType) {
    // Goes round the Connect helper, which would replace the default of StoreFolder.
    auto properties = Filled(Plugin().ConnectionProperties, {});
    bool connected = false;
    Plugin().Connection->Connect(properties, connected);
    ASSERT_TRUE(connected);
    ASSERT_TRUE(Upload());
    ASSERT_EQ(Import(), TransferResult::Succeeded);
    EXPECT_EQ(ReadBytes(imported), "the document");
    // The fallback is an invalid date, so a valid one proves that connecting has stored it.
    EXPECT_TRUE(Settings().DateSetting(R"(plugin\global\FolderStore.LastConnected)", {}).isValid());

    QSet<qint32> types;
    for (const PluginProperty& property : properties + Plugin().ZTRProperties + Plugin().UploadProperties +
                                              Plugin().Output->Properties() + Plugin().Import->Properties()) {
        types.insert(property.Type);
    }
    // The lists together must use each of the nine types and no other.
    EXPECT_THAT(types, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(FolderStore, AnUploadStoresTheFilesAndTheFields) {
    // Title and Amount are fields of the plug-in, while Due is a custom one. Both kinds have to
    // reach the record.
    ASSERT_TRUE(Upload({{"Title", "March rent"}, {"Amount", "12.50"}}, {{"Cabinet", "Bills"}},
                       {{.Name = "Due", .Value = "2024-03-31", .DestinationType = "Date"}}));

    EXPECT_EQ(files.Read("store/000001/document/invoice.pdf"), "the document");
    EXPECT_EQ(files.Read("store/000001/index"), "the index");
    EXPECT_THAT(files.Read("store/000001/record.json"), testing::AllOf(HasText("12.50"), HasText("2024-03-31")));
    EXPECT_THAT(Plugins_Code::ReadRecentDocument(Plugin()),
                testing::FieldsAre("March rent", "invoice.pdf", "000001", "FS000001"));
    EXPECT_THAT(log.Texts(), testing::Contains("#FolderStore: Filed invoice.pdf in Bills as 000001"));
    // The properties are asked for anew, and the list now offers the cabinet that the upload
    // named.
    EXPECT_THAT(Plugin().Upload->Properties().first().ListValues, ElementsAre("Inbox", "Bills"));
}

TEST_F(FolderStore, AFailedOperationSaysWhyAndLeavesNothingBehind) {
    EXPECT_FALSE(Upload({{"Amount", "plenty"}}));
    EXPECT_THAT(Messages(), HasText("Amount must be a number"));
    // From inside the store this path leads back to the store itself, so a mere check that the
    // folder exists would accept it.
    EXPECT_LT(Output("../store"), 0);
    EXPECT_THAT(Messages(), HasText("no document ../store"));
    // Here the index is what cannot be copied. The check of the store below shows that no part of
    // the document stayed behind either.
    EXPECT_LT(Output({}, {{"IndexFile", files.Path("missing")}}), 0);
    EXPECT_THAT(Messages(), HasText("Cannot copy"));
    EXPECT_LT(Import(), 0);
    EXPECT_THAT(Messages(), HasText("upload one first"));
    // Includes hidden entries, so a half-made folder with a dot in front would count.
    EXPECT_TRUE(QDir(files.Path("store")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // The parent of this folder is a regular file, so the folder cannot be made.
    EXPECT_THROW(Connect({{"StoreFolder", document + "/store"}}), Error);
    // Loaded again but not connected, so the upload must be refused.
    ASSERT_TRUE(host.LoadPlugin("FolderStore"));
    EXPECT_FALSE(Upload());
    EXPECT_THAT(Messages(), HasText("Not connected"));
}

TEST_F(FolderStore, FieldBrowseFindsTitlesWithTheirReferences) {
    ASSERT_TRUE(Upload({{"Title", "Rent"}}));
    // Without a title the document goes by its file name, "invoice". The output after it becomes
    // 000003 and shares the title of 000001.
    ASSERT_TRUE(Upload());
    ASSERT_EQ(Output("000001"), TransferResult::Succeeded);
    const auto browse = [&](const Overrides& values, const QString& entry) {
        auto properties = Filled(Plugin().ZTRProperties, values);
        // Both lists go in with the entry and come back with the findings: titles in the visible
        // one, their references in the hidden one at the same positions.
        QStringList visible{entry};
        QStringList hidden{""};
        Plugin().ZTRBrowse->Browse(properties, visible, hidden);
        return visible + hidden;
    };

    // The limit of 2 leaves out 000001. The entry does not filter here, as "invoice" is found too,
    // but in the second call it does, whatever the case of its letters.
    EXPECT_THAT(browse({{"Limit", "2"}}, "Rent"), ElementsAre("Rent", "invoice", "000003", "000002"));
    EXPECT_THAT(browse({{"Mode", "Type the start"}}, "INV"), ElementsAre("invoice", "000002"));
}

TEST_F(FolderStore, ImportFetchesTheChosenDocumentAndOverwritesNothing) {
    ASSERT_TRUE(Upload({}, {{"Cabinet", "Bills"}}));
    // This one is newer and not put into Bills, so choosing 000001 below shows that the cabinet
    // was respected.
    ASSERT_TRUE(Upload());
    auto properties = Filled(Plugin().Import->Properties(), {{"Cabinet", "Bills"}});
    QString chosen;
    // The same browse is tried without and then with a connection. Only the second may fill in the
    // reference.
    Plugin().Connection->Disconnect(true);
    EXPECT_EQ(Plugin().Import->BrowseProperty("Document", properties, chosen), BrowseResult::ConnectionNeeded);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(Plugin().Import->BrowseProperty("Document", properties, chosen), BrowseResult::ValueSet);

    EXPECT_EQ(Import({{"Document", chosen}}), TransferResult::Succeeded);
    EXPECT_EQ(RecentReference(), "000001");
    WriteBytes(imported, "edited");
    // The fetched file is still there, so the second import gives up and the edit survives.
    EXPECT_EQ(Import({{"Document", chosen}}), TransferResult::Cancelled);
    EXPECT_EQ(ReadBytes(imported), "edited");
}

TEST_F(FolderStore, TheSealKeyExposesAnAlteredDocument) {
    ASSERT_TRUE(Connect({{"SealKey", "secret"}}));
    ASSERT_TRUE(Upload());
    ASSERT_TRUE(Upload());
    // Changes the stored file behind the plug-in's back, while the second document stays as it was
    // filed.
    files.Write("store/000001/document/invoice.pdf", "forged");

    // With no document named the untouched one is fetched, so one altered document does not block
    // the others.
    EXPECT_EQ(Import(), TransferResult::Succeeded);
    EXPECT_LT(Import({{"Document", "000001"}}), 0);
    EXPECT_THAT(Messages(), HasText("has been altered"));
}

}  // namespace
}  // namespace corvana::test
