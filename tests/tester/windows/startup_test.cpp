/*
 * Runs the whole program through start, plug-in choice, exit and restart, and checks the log, the
 * calls of the plug-in and the settings file that a run leaves behind. Files and script are
 * prepared before Launch() or Start(), since they are read while the program starts. Tests that
 * look at what starting logs use Launch(), because Start() throws those lines away. Exit() and the
 * window's close box end a run in different ways, and the next Start() shows what was remembered.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>

#include "foundation/debug_code.h"
#include "support/write_faults.h"
#include "tester/windows/bench_fixture.h"
#include "tester/windows/form_code.h"

namespace corvana::test {
namespace {

class Program : public BenchFixture {
protected:
    static QString Selected() { return Find<QComboBox>("Plugin_ComboBox").currentText(); }
    static QString Details() { return Find<QPlainTextEdit>("Details_TextBox").toPlainText(); }
    static bool DetailsAreRed() { return Find("Details_TextBox").palette().color(QPalette::Text) == Qt::red; }

    static QString EnabledFrames() {
        QStringList names{"Connection", "ZTR", "Upload", "Output", "Import"};
        names.removeIf([](const QString& name) { return !Enabled(name + "_Frame"); });
        return names.join(' ');
    }

    // A name that is not in the list gives -1 from findText(), and PickRow() then picks the first
    // entry, as its loop does not run.
    static void Pick(const QString& plugin) { PickRow(Find<QComboBox>("Plugin_ComboBox").findText(plugin)); }
    // Goes through the list by keyboard, so that picking the entry that is already current counts
    // as a pick too and loads the plug-in again. Details_TextBox is clicked because it follows the
    // combo box in the tab order, and Home makes the count of Down presses start at the first row.
    static void PickRow(int row) {
        ClickOn("Details_TextBox");
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Space);
        Press(Qt::Key_Home);
        for (; row > 0; --row) {
            Press(Qt::Key_Down);
        }
        Press(Qt::Key_Return);
    }
};

TEST_F(Program, TheOverrideFileSetsTheLogLevelToTheNearestPowerOfTwo) {
    // 5 is nearer to 4 than to 8, while 6 and 12 lie halfway and go up to 8 and 16. The result
    // stays between 1 and 16, as -3 and 100 show, and a text that is no number gives 8.
    for (const auto& [text, threshold] :
         {std::pair{"5", 4}, {"6", 8}, {"12", 16}, {"-3", 1}, {"100", 16}, {"abc", 8}}) {
        Override(QByteArray("Log Level=") + text);
        ASSERT_TRUE(Launch());
        EXPECT_EQ(Debug_Code::State().LogThreshold, threshold) << text;
        EXPECT_EQ(Debug_Code::State().LineCountMax, 200);
    }
}

TEST_F(Program, TheOverrideFileMovesThePluginsAndWithoutItTheUsualFoldersHold) {
    const ScopedVariable data("XDG_DATA_HOME", folder.Path("data"));
    const QString elsewhere = folder.Path("elsewhere");
    folder.Write("override.ini", "[Folder Paths]\nApplication Path=" + elsewhere.toUtf8());
    ASSERT_TRUE(Launch());
    EXPECT_THAT(TakeLog(),
                testing::IsSupersetOf(QStringList{"WARN Plugins folder: " + elsewhere + "/Plugins does not exist",
                                                  "WARN Plugins failed to load"}));
    EXPECT_EQ(qEnvironmentVariable("PATH"), "/usr/bin:" + elsewhere);
    EXPECT_TRUE(QFile::exists(folder.Path("data/Tallowmere/Corvana/Corvana.cfg")));

    QFile::remove(folder.Path("override.ini"));
    ASSERT_TRUE(Launch());
    EXPECT_THAT(TakeLog(),
                testing::AllOf(Contains("INFO Plugins - loaded"), Not(Contains(HasText("Application Path")))));
    EXPECT_EQ(Debug_Code::State().LineCountMax, 201);
}

TEST_F(Program, SettingsThatFailToLoadEndItWithTheReasonAndAreLeftAlone) {
    // The number is too large for 32 bits. The run must end without writing the file, or the
    // damaged line would be lost.
    const QByteArray damaged = SettingsFile() + "ScreenCount=99999999999\r\n";
    folder.Write("Corvana.cfg", damaged);
    EXPECT_FALSE(Launch());
    EXPECT_THAT(program->LoadErrors(), Contains(HasText("Overflow")));
    EXPECT_FALSE(Form_Code::IsFormVisible("Debug_Form") || Form_Code::IsFormVisible("Testing_Form"));
    EXPECT_EQ(SettingsFile(), damaged);

    const PermissionsEnforced enforced;
    // The permissions are not given back, so in the second pass both files are unreadable and the
    // errors still have to name override.ini.
    for (const char* file : {"Corvana.cfg", "override.ini"}) {
        QFile::setPermissions(folder.Path(file), {});
        EXPECT_FALSE(Launch());
        EXPECT_THAT(program->LoadErrors(), Contains(HasText(file)));
    }
}

TEST_F(Program, AUserSettingThatCannotBeReadIsReportedAndKeptAndTheBenchStarts) {
    // Unlike ScreenCount in the test above, a bad value here costs one log line and not the start,
    // and Exit() has to write the original text back rather than a default.
    folder.Write("Corvana.cfg", SettingsFile() + "InactivityTimeout=99999999999\r\n");
    ASSERT_TRUE(Launch());
    const QStringList errors = TakeLog().filter(QRegularExpression("^ERROR"));
    EXPECT_THAT(errors, ElementsAre(testing::AllOf(HasText("InactivityTimeout"), HasText("Overflow"))));
    EXPECT_TRUE(Form_Code::IsFormVisible("Testing_Form"));

    Exit();
    EXPECT_THAT(SettingsFile(), HasText("InactivityTimeout=99999999999\r\n"));
}

TEST_F(Program, WithoutPluginsOnlyTheIndexFileCanBePicked) {
    QDir(folder.Path("Plugins")).removeRecursively();
    Start();
    EXPECT_EQ(EnabledFrames(), "");
    EXPECT_FALSE(Enabled("Plugin_ComboBox") || Enabled("Details_Label"));
    dialogs.path = index;
    ClickOn("IndexBrowse_Button");
    EXPECT_EQ(TextOf("Index_TextBox"), index);

    Exit();
    EXPECT_THAT(SettingsFile(), HasText("Current Plugin=\"(none available)\""));
}

TEST_F(Program, AGroupIsEnabledWhenThePluginOffersIt) {
    script.groups = {{"ZTR", {{.Name = "P"}}}};
    Start();
    FillPaths();
    // Connection is enabled even for a plug-in without connection properties; only its grid stays
    // disabled.
    EXPECT_EQ(EnabledFrames(), "Connection ZTR");
    EXPECT_EQ(Details(), "ZTR Interface: Yes\nUpload Interface: No\nOutput Interface: No");
    EXPECT_TRUE(Grid("ZTR").isEnabled());
    EXPECT_FALSE(Grid("Connection").isEnabled() || Enabled("Upload_Button") || DetailsAreRed());

    // Import is none of the three interfaces that the details list, so the text turns red and two
    // warnings follow, although Import itself can be used.
    script.groups = {{"Import", {}}};
    Pick("Scripted");
    EXPECT_EQ(EnabledFrames(), "Connection Import");
    EXPECT_TRUE(DetailsAreRed() && Enabled("Import_Button"));
    EXPECT_THAT(TakeLog().filter("WARN # Scripted: "), ElementsAre(HasText("None of the"), HasText("will not work")));

    script.groups = {{"Upload", {}}};
    script.fields.first().AllowedTypes.clear();
    Pick("Scripted");
    Fill(Find("Index_TextBox"), index);
    EXPECT_FALSE(FieldGrid().isEnabled() || Enabled("Upload_Button") || Enabled("AddCustomField_Button"));
}

TEST_F(Program, APluginThatFailsToLoadIsDisabledAndTheNextOneWorks) {
    AddPlugin("Throwing");
    AddPlugin("Unmakeable");
    script.groups["Connection"] = {{.Name = "P", .Type = PropertyType::Integer}};
    Start();
    const auto expectFailure = [&](const QString& plugin) {
        Pick(plugin);
        EXPECT_THAT(TakeLog(), Contains(HasText("ERROR")));
        EXPECT_EQ(EnabledFrames(), "");
        EXPECT_FALSE(Grid("Connection").currentIndex().isValid());
        // Empties the script's hooks before Scripted is picked again, so that it loads without a
        // failure this time.
        script.during.clear();
        Pick("Scripted");
        EXPECT_EQ(EnabledFrames(), "Connection ZTR Upload Output Import");
        // Gives the grid a current cell, so that the next pass can see a failed load take it away;
        // the log is emptied so that an old error cannot satisfy that pass.
        ClickCell(Grid("Connection"), 0, 1);
        TakeLog();
    };

    expectFailure("Throwing");
    expectFailure("Unmakeable");
    for (const char* operation : {"ImportInterface", "ImportProperties", "UploadFields"}) {
        ThrowFrom(operation);
        expectFailure("Scripted");
    }
}

TEST_F(Program, OfTwoLibrariesThatGiveOneNameEachEntryLoadsItsOwn) {
    AddPlugin("Namesake");
    ASSERT_TRUE(Launch());
    WaitUntil([] { return Find<QComboBox>("Plugin_ComboBox").currentIndex() >= 0; });
    EXPECT_THAT(TakeLog(), Contains("WARN Plugins " + folder.Path("Plugins/Namesake.so") + " (Scripted) and " +
                                    folder.Path("Plugins/Scripted.so") +
                                    " (Scripted) have the same name, so they share their saved values"));
    EXPECT_TRUE(DetailsAreRed()) << "the first entry offers nothing but its connection";

    // Both entries read Scripted, and Pick() would find the first in either case, so the row has
    // to be given. Row 0 is Namesake.so and row 1 is Scripted.so.
    PickRow(1);
    EXPECT_EQ(Details(), "ZTR Interface: Yes\nUpload Interface: Yes\nOutput Interface: Yes");
    EXPECT_THAT(TakeCalls(), ElementsAre("Initialise"));
    PickRow(0);
    EXPECT_TRUE(DetailsAreRed());
    EXPECT_THAT(TakeCalls(), ElementsAre("Disconnect full", "Released"));
}

TEST_F(Program, PickingAPluginEndsTheConnectionAndDropsUntestedValues) {
    script.groups["Connection"] = {{.Name = "P", .Default = "v"}};
    Start();
    ClickOn("Connect_Button");
    ClickCell(Grid("Connection"), 0, 1);
    Type("untested");
    Pick("Scripted");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Connect P=v", "Disconnect full", "Disconnect full", "Released", "Initialise"));

    // P is v again at this Connect, so the value that was typed but never used to connect is gone.
    ClickOn("Connect_Button");
    Choose(Window(), {"&Tools", "&Smart Connect"});
    Pick("Scripted");
    // Chosen a second time, the item is back as it was at the start, and BrowseField_Button
    // connects by itself.
    Choose(Window(), {"&Tools", "&Smart Connect"});
    ClickOn("BrowseField_Button");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Connect P=v", "Disconnect full", "Released", "Initialise", "Connect P=v", "Browse [|]"));
}

TEST_F(Program, ExitRemembersEverythingForTheNextStart) {
    AddPlugin("Marking");
    script.groups["Connection"] = {{.Name = "Secret", .Type = PropertyType::Password}};
    script.groups["Upload"] = {{.Name = "Box"}};
    Start();
    EXPECT_EQ(Selected(), "Marking");
    Pick("Scripted");
    ClickCell(Grid("Connection"), 0, 1);
    Type("sesame");
    ClickCell(Grid("Upload"), 0, 1);
    Type("In");
    FillPaths();
    ClickOn("Upload_Button");
    Choose(Window(), {"&Tools", "&Smart Connect"});
    TakeCalls();
    Exit();
    EXPECT_THAT(TakeCalls(), ElementsAre("Disconnect full", "Released"));
    EXPECT_EQ(timesEnded, 1);
    EXPECT_THAT(SettingsFile(), Not(HasText("sesame")));

    // The remembered name is matched without regard to case. The switched Smart Connect is
    // remembered too, so Upload comes without a Connect before it.
    folder.Write("Corvana.cfg", SettingsFile().replace("\"Scripted\"", "\"SCRIPTED\""));
    Start();
    ClickOn("Upload_Button");
    ClickOn("Connect_Button");
    EXPECT_THAT(TakeCalls(), ElementsAre("Upload ~/a.tif ~/a.xml Title:Text= Box=In", "Connect Secret=sesame"));
}

TEST_F(Program, TheCloseBoxSavesOnlyThePlaceOfTheDebugWindow) {
    Start();
    ClickOn("Connect_Button");
    FillPaths();
    const QRect place(40, 60, 500, 300);
    Window("Debug_Form").move(place.topLeft());
    Window("Debug_Form").resize(place.size());
    Window().close();

    EXPECT_EQ(timesEnded, 1);
    EXPECT_FALSE(Form_Code::IsFormVisible("debug_form"));
    // 40 pixels at 15 units each are saved as 600. The filled paths are not in the file, as
    // closing the window skips what Exit() saves.
    EXPECT_THAT(SettingsFile(), testing::AllOf(HasText("Debug_Left=600\r\n"), Not(HasText("Plugin_Tester"))));
    End();
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect", "Released"));

    Start();
    EXPECT_EQ(QRect(Window("Debug_Form").pos(), Window("Debug_Form").size()), place);
}

TEST_F(Program, TheDebugWindowShowsCountsAndCapsTheLines) {
    Start();
    QWidget& window = Window("Debug_Form");
    // Gives an empty text unless exactly one item of this name is checked, so two checks at once
    // fail the comparison.
    const auto checked = [&](const char* name) {
        QList<QAction*> items = window.findChildren<QAction*>(name);
        items.removeIf([](const QAction* item) { return !item->isChecked(); });
        return items.size() == 1 ? items.first()->text() : QString();
    };
    const auto last = [&](int role) { return LogList().model()->index(49, 1).data(role); };
    Choose(window, {"&Debug", "&Log Level", "&2 - Warnings (Severe)"});
    Choose(window, {"&Debug", "Line &Cache", "50 Lines"});
    Choose(window, {"&Debug", "Line &Cache", "50 Lines"});
    EXPECT_EQ(checked("LogLevel_MenuItem") + checked("LineCache_MenuItem"), "&2 - Warnings (Severe)50 Lines");

    // Level 2 passes the chosen threshold and level 4 does not. Of the 1000 lines that pass, rows
    // 0 to 49 keep the newest 50, which are 951 to 1000.
    for (int line = 1; line <= 1000; ++line) {
        script.log->LogPluginMessage(QString::number(line), 2);
        script.log->LogPluginMessage("too slight", 4);
    }
    WaitUntil([&] { return last(Qt::DisplayRole) == "#Scripted: 1000"; });
    EXPECT_EQ(LogList().model()->rowCount(), 50);
    EXPECT_EQ(last(Qt::ForegroundRole), QColor(255, 128, 0));
    EXPECT_TRUE(last(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(LogList().rowAt(LogList().viewport()->height() - LogList().rowHeight(0)), 49) << "the newest is in view";
    EXPECT_FALSE(Form_Code::HasHorizontalScrollBar(LogList()));
    EXPECT_FALSE(Find<QAction>("Close_MenuItem", window).isVisible());
}

TEST_F(Program, ClosingTheDebugWindowStopsTheLogButNotTheBench) {
    for (const bool byMenu : {true, false}) {
        Start();
        Debug_Code::SetDebugLogFile(folder.Path("Debug.log"));
        script.log->LogPluginMessage("last words", 8);
        EXPECT_THAT(folder.Read("Debug.log"), HasText("last words"));

        // Both branches of the conditional must have the same type, so the bool from close() is
        // cast to void.
        byMenu ? Choose(Window("Debug_Form"), {"&Stop Debugging"}) : void(Window("Debug_Form").close());
        script.log->LogPluginMessage("too late", 1);
        ClickOn("Connect_Button");
        EXPECT_THAT(TakeCalls(), ElementsAre("Connect"));
        Exit();
        EXPECT_THAT(folder.Read("Debug.log"), Not(HasText("too late")));
        EXPECT_THAT(SettingsFile(), Not(HasText("Debug_Left")));
    }
}

}  // namespace
}  // namespace corvana::test
