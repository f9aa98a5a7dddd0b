/*
 * Drives the tester's windows by clicks and keys and checks what the user and the plug-in get to
 * see. A test plans the plug-in's behaviour in script, acts on the form, and then takes the log
 * lines, dialogs and calls that came of it. Taking empties the record, so each check covers only
 * what happened since the last one, and the order of the takes matters. Failures are planned with
 * ThrowFrom or with answers such as transferResult.
 */
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>

#include "support/write_faults.h"
#include "tester/windows/bench_fixture.h"
#include "tester/windows/form_code.h"

namespace corvana::test {
namespace {

// The scripted plug-in answers question n with "item n", so the numbers show which item each line
// asked for.
const QStringList RecentLines{"INFO Scripted - Recent Document Info", "INFO User Display Value: item 1",
                              "INFO User Display Name: item 2", "INFO Document Reference: item 3",
                              "INFO Barcode Value: item 4"};

class Actions : public BenchFixture {
protected:
    Actions() {
        // Each group gets one property with a default, which is why the recorded calls end in
        // "P=v". This has to come before Start, which loads the plug-in.
        for (PluginPropertyList& group : script.groups) {
            group = {{.Name = "P", .Default = "v"}};
        }
        script.importedPath = document;
        Start();
        FillPaths();
    }
};

TEST_F(Actions, SmartConnectConnectsBeforeATestUntilItHasAConnection) {
    // Tells whether the click on Output led to a Connect first. It also checks that the output
    // takes place even when that connection was refused or threw.
    const auto connectsFirst = [&] {
        TakeCalls();
        ClickOn("Output_Button");
        const QStringList calls = TakeCalls();
        EXPECT_EQ(calls.last(), "Output ~/a.tif  P=v");
        return calls.first() == "Connect P=v";
    };

    // A refusal and an exception both leave the tester without a connection, so the next test
    // tries again. The third attempt succeeds, and the fourth finds the connection in place.
    script.connects = false;
    EXPECT_TRUE(connectsFirst());
    script.connects = true;
    ThrowFrom("Connect");
    EXPECT_TRUE(connectsFirst());
    EXPECT_THAT(TakeLog(), Contains("ERROR # Scripted: Error: Broken: 42"));
    script.during.clear();
    EXPECT_TRUE(connectsFirst());
    EXPECT_FALSE(connectsFirst());

    script.connects = false;
    ClickOn("Connect_Button");
    ClickOn("PartialDisconnect_Button");
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v", "Disconnect partial"));
    EXPECT_FALSE(connectsFirst()) << "neither of those ends the connection";
    ClickOn("FullDisconnect_Button");
    EXPECT_TRUE(connectsFirst());

    // The attempt just before was refused, so there is still no connection here. That no Connect
    // comes now is due to the menu switch alone.
    Choose(Window(), {"&Tools", "&Smart Connect"});
    EXPECT_FALSE(connectsFirst());
}

TEST_F(Actions, TheFileMenuAndFullDisconnectShareTheirAccelerator) {
    ClickOn("Connect_Button");
    Press(Qt::Key_F, Qt::AltModifier);
    Press(Qt::Key_F);
    // The disconnect may come some time after the key press. The Connect click has already left an
    // entry, which last() needs.
    WaitUntil([&] { return script.calls.last() == "Disconnect full"; });
    Press(Qt::Key_F, Qt::AltModifier);
    Press(Qt::Key_X);
    EXPECT_EQ(timesEnded, 1);
}

TEST_F(Actions, EachResultOfImportAndOutputIsToldAsWhatItIs) {
    for (const QString test : {"Import", "Output"}) {
        // Returns the log lines first and the dialogs after them, so one list checks both and
        // shows that nothing else was reported.
        const auto run = [&](qint32 result) {
            script.transferResult = result;
            ClickOn(test + "_Button");
            return TakeLog() + dialogs.TakeSeen();
        };
        const QStringList path =
            test == "Import" ? QStringList{"INFO Returned Document Path: " + document} : QStringList();

        // Only the result 1 is followed by the questions about the recent document, and only an
        // import adds the returned path.
        EXPECT_EQ(run(1), QStringList{"INFO " + test + " Succeeded"} + RecentLines + path);
        EXPECT_THAT(run(0), ElementsAre("INFO " + test + " Cancelled"));
        EXPECT_THAT(run(2), ElementsAre("INFO Invalid return code: 2"));
        // These messages are expected in the next failure dialog, joined by a line break and with
        // their markup as plain text, but not in the log. The failure after that shows the general
        // text again, so they are used up once.
        script.log->LogUserErrorMessage("<b>One");
        script.log->LogUserErrorMessage("Two");
        EXPECT_THAT(run(-3), ElementsAre("WARN " + test + " Failed - Error code: -3",
                                         "error: " + test + " Failed: <b>One\nTwo"));
        ThrowFrom(test);
        EXPECT_THAT(run(1), ElementsAre("ERROR Testing_Form." + test + "_Button_Click: Broken: 42",
                                        "WARN " + test + " Failed", "error: " + test + " Failed: " + test + " Failed"));
        script.during.clear();
    }

    // The plug-in reports success, but the path it returns does not exist. The import counts as
    // failed, and the recent document is not asked for.
    script.transferResult = 1;
    script.importedPath = "/nowhere";
    ClickOn("Import_Button");
    EXPECT_THAT(TakeLog(), ElementsAre("INFO Import Failed - returned document does not exist",
                                       "INFO Returned Document Path: /nowhere"));
    Fill(Find("PreviousDocumentReference_TextBox"), "17");
    ClickOn("Output_Button");
    // The calls of the loop above are still in the record, so only the presence of these two is
    // checked.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"Import ~ P=v", "Output ~/a.tif 17 P=v"}));
}

TEST_F(Actions, AnUploadSucceedsOnlyIfThePluginReturnsAndSaysSo) {
    const auto upload = [&] {
        ClickOn("Upload_Button");
        return TakeLog() + dialogs.TakeSeen();
    };
    ClickCell(FieldGrid(), 0, 0);
    Type("mine");
    EXPECT_EQ(upload(), QStringList{"INFO Upload Succeeded"} + RecentLines);

    // The second operation is asked while the upload fields are prepared, and its failure is
    // reported just like one in the upload itself.
    for (const char* operation : {"Upload", "CustomFieldTypes"}) {
        ThrowFrom(operation);
        EXPECT_THAT(upload(), ElementsAre("ERROR # Scripted: Error: Broken: 42", "WARN Upload Failed",
                                          "error: Upload Failed: Upload Failed"));
    }
    // The plug-in returns normally but clears the success flag, and the dialog gives the reason it
    // logged meanwhile.
    script.during = {{"Upload", [&] { script.log->LogUserErrorMessage("Store is full"); }}};
    script.uploads = false;
    EXPECT_THAT(upload(), ElementsAre("WARN Upload Failed", "error: Upload Failed: Store is full"));
    EXPECT_EQ(TakeCalls().last(), "Upload ~/a.tif ~/a.xml Title:Text=mine P=v");

    // Without fields there is nothing to upload. The connection is made all the same, but the
    // plug-in's Upload is not reached.
    script.fields.clear();
    Start();
    FillPaths();
    EXPECT_THAT(upload(), Contains("error: Upload Failed: Unable to prepare Upload fields"));
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v"));
}

TEST_F(Actions, AnErrorInAnyOtherActionIsLoggedAndTheEntriesStay) {
    Fill(Find("VisibleValue_TextBox"), "typed");
    script.entryMode = TypedEntry;
    // Pairs of a button and an operation that its click leads to. ThrowFrom replaces the earlier
    // plan, so one operation fails at a time.
    const QList<QStringList> cases{
        {"PartialDisconnect_Button", "Disconnect"},    {"FullDisconnect_Button", "Disconnect"},
        {"BrowseField_Button", "EntryMode"},           {"BrowseField_Button", "Browse"},
        {"AddCustomField_Button", "CustomFieldTypes"}, {"Output_Button", "RecentDocumentInfo"}};
    for (const QStringList& failing : cases) {
        ThrowFrom(failing[1]);
        ClickOn(failing[0]);
        EXPECT_THAT(TakeLog().filter("ERROR"), ElementsAre(HasText("Broken: 42"))) << failing[0].toStdString();
    }
    EXPECT_EQ(TextOf("VisibleValue_TextBox"), "typed");
    // The failed attempt to add a custom field has left no row behind.
    EXPECT_EQ(FieldGrid().model()->rowCount(), 1);
}

TEST_F(Actions, ATestFailsWhileTheSettingsFileCannotBeWritten) {
    ClickCell(Grid("Upload"), 0, 1);
    Type("mine");
    const QByteArray before = SettingsFile();
    {
        const FileSizeLimit fullDisk(10);
        ClickOn("Upload_Button");
    }
    const QStringList log = TakeLog();
    EXPECT_THAT(log, Contains(HasText("ERROR Testing_Form.Upload_Button_Click: ")));
    EXPECT_EQ(log.last(), "WARN Upload Failed");
    EXPECT_THAT(dialogs.TakeSeen(), ElementsAre(HasText("Corvana.cfg")));
    // The save fails after Connect and before Upload. The second click connects again, so the
    // failed attempt does not count as a connection.
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v"));
    EXPECT_EQ(SettingsFile(), before);

    ClickOn("Upload_Button");
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v", "Upload ~/a.tif ~/a.xml Title:Text= P=mine"));
    EXPECT_THAT(SettingsFile(), HasText("Scripted_P=\"mine\""));
}

TEST_F(Actions, ATestButtonWaitsForItsPathsWhichMayVanishAllTheSame) {
    const QString target = folder.Path("target");
    // The start of the box's name, the start of the test button's name, a path of the right kind
    // and the dialog's title.
    const QList<QStringList> boxes{{"Document", "Upload", document, "Browse for Document to Upload"},
                                   {"Index", "Upload", index, "Browse for Index file to Upload"},
                                   {"OutputDocument", "Output", document, "Browse for Document to Output"},
                                   {"ImportFolder", "Import", target, "Browse for Folder"}};
    // A link to a folder passes for a folder, yet QFile::remove can take it away, which it cannot
    // do with a real one.
    QFile::link(folder.Path("Plugins"), target);
    for (const QStringList& box : boxes) {
        // The other boxes hold valid paths from FillPaths, so this box alone decides whether the
        // button is enabled.
        Fill(Find(box[0] + "_TextBox"), box[2] == target ? document : target);  // of the wrong kind
        EXPECT_FALSE(Enabled(box[1] + "_Button"));
        Fill(Find(box[0] + "_TextBox"), {});
        dialogs.path = box[2];
        ClickOn(box[0] + "Browse_Button");
        // Cancelling must leave the path of the first dialog in place, so the button stays
        // enabled.
        ClickOn(box[0] + "Browse_Button");  // cancelled
        EXPECT_TRUE(Enabled(box[1] + "_Button"));
        EXPECT_EQ(dialogs.TakeSeen(), QStringList(2, "dialog: " + box[3]));
    }

    Fill(Find("ImportFolder_TextBox"), target);
    QFile::remove(target);
    QFile::remove(index);
    ClickOn("Import_Button");
    ClickOn("Upload_Button");
    // Now both upload files are gone and the message names the document, so that one is checked
    // first.
    QFile::remove(document);
    ClickOn("Upload_Button");
    ClickOn("Output_Button");
    EXPECT_THAT(dialogs.TakeSeen(), ElementsAre("error: Import Failed: Folder " + target + " no longer exists",
                                                "error: Upload Failed: " + index + " no longer exists",
                                                "error: Upload Failed: " + document + " no longer exists",
                                                "error: Output Failed: " + document + " no longer exists"));
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v"));
}

TEST_F(Actions, AFieldBrowseOffersAListWhoseValuesKeepTheirHiddenOnes) {
    // Hidden values go by the position in the full list, before the empty entry is dropped: A at 0
    // has "1", B at 2 has "3". C at 3 has none, and the box still shows "3".
    script.visibleValues = {"A", "", "B", "C"};
    script.hiddenValues = {"1", "2", "3"};
    ClickOn("BrowseField_Button");
    auto& list = Find<QComboBox>("VisibleValue_ComboBox");
    EXPECT_THAT(Form_Code::ComboBoxItems(list), ElementsAre("A", "B", "C"));
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_FALSE(Find("VisibleValue_TextBox").isVisible());

    Press(Qt::Key_Tab);
    for (const char* hidden : {"1", "3", "3"}) {
        Press(Qt::Key_Down);
        EXPECT_EQ(TextOf("HiddenValue_TextBox"), hidden);
    }
    ClickOn("BrowseField_Button");
    // With nothing chosen, both lists hold one empty string, which gives "[|]".
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v", "Browse [|] P=v", "Browse [C|3] P=v"));
}

TEST_F(Actions, AFieldBrowseCompletesWhatWasTyped) {
    script.entryMode = TypedEntry;
    script.visibleValues = {"Smith", "Smythe"};
    script.hiddenValues = {"7"};
    Fill(Find("VisibleValue_TextBox"), "Sm");
    ClickOn("BrowseField_Button");
    // The first value offered replaces what was typed, and the hidden value of the same position
    // goes with it.
    EXPECT_EQ(TextOf("VisibleValue_TextBox") + TextOf("HiddenValue_TextBox"), "Smith7");

    // In this mode no hidden list is passed, hence "[Smith]" without a bar. An empty answer clears
    // both boxes, although the script still holds the hidden value "7".
    script.hiddenValueMode = 0;
    script.visibleValues.clear();
    ClickOn("BrowseField_Button");
    EXPECT_EQ(TextOf("VisibleValue_TextBox") + TextOf("HiddenValue_TextBox"), "");
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v", "Browse [Sm|] P=v", "Browse [Smith] P=v"));
}

// The steps inside these calls are those of a plug-in that waits in an event loop of its own.

TEST_F(Actions, WhatIsAskedForDuringAPluginCallWaitsUntilItReturns) {
    script.during["Upload"] = [&] {
        ClickOn("FullDisconnect_Button");
        Find("Plugin_ComboBox").setFocus();
        // Opens the list and picks the current entry again, which asks for the same plug-in to be
        // loaded anew.
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
        Exit();
        ClickOn("Connect_Button");
        // Marks the end of the plug-in's call; entries after it were held back until then.
        script.calls << "returns";
    };
    ClickOn("Upload_Button");

    // After "returns" come the disconnect, then the reload with its own disconnect, release and
    // Initialise, then the exit with the last disconnect and release. The click on Connect came
    // after the exit and leads to no call.
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect P=v", HasText("Upload"), "returns", "Disconnect full",
                                         "Disconnect full", "Released", "Initialise", "Disconnect full", "Released"));
    EXPECT_EQ(timesEnded, 1);
}

TEST_F(Actions, BothWindowsCanBeClosedWhileAPluginLoads) {
    // Planned after the fixture's own Start, so it runs only in the second launch below. The end
    // of the first program is not counted in timesEnded.
    script.during["Initialise"] = [&] {
        Window("Debug_Form").close();
        Window().close();
        // The log must still accept lines although its window has been asked to close.
        script.log->LogPluginMessage("Still here", 1);
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(timesEnded, 0);
    };
    Start();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(timesEnded, 1);
}

}  // namespace
}  // namespace corvana::test
