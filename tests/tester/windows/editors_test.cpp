/*
 * Drives the property grids and the upload field grid of the bench window by mouse and keyboard,
 * and checks the cells, the log and the calls that reach the scripted plug-in. A test first fills
 * script or the settings file, since Start() loads the next run from them, and then clicks, types
 * and compares. Start() also empties the log and the calls. The editors are overlay widgets placed
 * over the current cell, so many checks ask which of them is visible, where it lies and what has
 * the focus.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "tester/windows/bench_fixture.h"
#include "tester/windows/form_code.h"

namespace corvana::test {
namespace {

using Form_Code::ComboBoxItems;

class Editors : public BenchFixture {
protected:
    /// Starts with these properties in the output group, and turns to the value of the first.
    void Show(const PluginPropertyList& properties) {
        script.groups["Output"] = properties;
        Start();
        ClickCell(Grid("Output"), 0, 1);
    }

    static QString Value(int row) { return CellText(Grid("Output"), row, 1); }
    static QString Description() { return In<QLabel>("Output", "Tooltip_Label").text(); }

    /// The editors that are not parked, in whichever group.
    static QStringList Placed() {
        // Each group may have an editor of the same name, so a name appears once for every visible
        // one. The order is that of the list of names, not that of the screen.
        QStringList names;
        for (const char* name : {"Password_TextBox", "List_ComboBox", "Standard_ComboBox", "Integer_TextBox",
                                 "Path_TextBox", "Upload_List_ComboBox"}) {
            for (const QWidget* editor : Window().findChildren<QWidget*>(name)) {
                if (editor->isVisible()) names << name;
            }
        }
        return names;
    }

    // geometry() counts from the editor's parent and visualRect() from the grid's viewport, so
    // comparing them makes sense only while both have the same origin.
    static bool Covers(const QWidget& editor, const QTableView& grid) {
        return editor.geometry() == grid.visualRect(grid.currentIndex());
    }
};

TEST_F(Editors, EachTypeIsEditedByKeyboardAndReachesThePlugin) {
    Show({{.Name = "Plain", .Type = PropertyType::Text, .Default = "old", .Description = "Any text"},
          {.Name = "Secret", .Type = PropertyType::Password, .Default = "old"},
          {.Name = "Fixed", .Type = PropertyType::List, .Default = "one", .ListValues = {"one", "", "two"}},
          {.Name = "Open", .Type = PropertyType::EditableList, .Default = "old", .ListValues = {"Reddish"}},
          {.Name = "Count", .Type = PropertyType::Integer, .Default = "7"},
          {.Name = "Where", .Type = PropertyType::Browse, .Default = "old"},
          {.Name = "Locked", .Type = PropertyType::BrowseOnly, .Default = "old"}});
    EXPECT_EQ(Description(), " Any text");
    EXPECT_THAT(Placed(), IsEmpty());
    Type("new");

    // What is typed is not what each editor keeps: t selects two in the list, red is not completed
    // to Reddish, -1.a2 loses all but its digits and becomes 12, and the last path box ignores the
    // keys, so that Locked stays old.
    const QList<QStringList> steps{{"Password_TextBox", "p w "}, {"List_ComboBox", "t"},  {"Standard_ComboBox", "red"},
                                   {"Integer_TextBox", "-1.a2"}, {"Path_TextBox", "a/b"}, {"Path_TextBox", "typed"}};
    for (const QStringList& step : steps) {
        Press(Qt::Key_Down);
        EXPECT_THAT(Placed(), ElementsAre(step[0]));
        EXPECT_EQ(FocusName(), step[0]);
        Type(step[1]);
    }
    EXPECT_EQ(Value(1), "****");
    EXPECT_TRUE(Grid("Output").isColumnHidden(2));

    // Passing through on the way back changes nothing.
    for (int row = 6; row > 1; --row) {
        Press(Qt::Key_Up);
    }
    EXPECT_EQ(In<QLineEdit>("Output", "Password_TextBox").displayText(), "****");

    FillPaths();
    ClickOn("Output_Button");
    EXPECT_EQ(TakeCalls().last(),
              "Output ~/a.tif  Plain=new Secret=p w  Fixed=two Open=red Count=12 Where=a/b Locked=old");
    EXPECT_EQ(Grid("Output").currentIndex().row(), 1);
}

TEST_F(Editors, APlainCellIsEmptiedOrPastedIntoWithoutBeingOpenedFirst) {
    // Each row takes another way in: row 0 goes from old to empty by Delete, row 1 by Backspace,
    // row 2 becomes new by pasting, and row 3 is emptied but gets old back, because Escape drops
    // the edit that Delete began.
    Show(PluginPropertyList(4, {.Name = "Plain", .Default = "old"}));
    QGuiApplication::clipboard()->setText("new");
    Press(Qt::Key_Delete);
    Press(Qt::Key_Down);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Down);
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Escape);

    EXPECT_THAT((QStringList{Value(0), Value(1), Value(2), Value(3)}), ElementsAre("", "", "new", "old"));
}

TEST_F(Editors, AListTakesItsOwnSpellingOrItsDefaultOnceItIsPlaced) {
    // The saved values must be in the file before Show() starts the program. TWO differs from an
    // item only in case and becomes two, x in row 1 is no item and gives way to the default two,
    // and x in row 2 stays, as C has no default; its combo box then has no selection.
    folder.Write("Corvana.cfg",
                 SettingsFile() + "[Plugin_Tester_Output]\nScripted_A=TWO\nScripted_B=x\nScripted_C=x\n");
    const QStringList items{"one", "two"};
    Show({{.Name = "A", .Type = PropertyType::List, .Default = "one", .ListValues = items},
          {.Name = "B", .Type = PropertyType::List, .Default = "two", .ListValues = items},
          {.Name = "C", .Type = PropertyType::List, .ListValues = items}});
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);

    EXPECT_THAT((QStringList{Value(0), Value(1), Value(2)}), ElementsAre("two", "two", "x"));
    EXPECT_EQ(In<QComboBox>("Output", "List_ComboBox").currentIndex(), -1);
}

TEST_F(Editors, AnEditorFollowsItsCellAndIsParkedWhenTheUserLeaves) {
    PluginPropertyList many(30, {.Name = "N", .Type = PropertyType::Integer, .Description = "Digits"});
    script.groups["Import"] = many;
    Show(many);
    QTableView& grid = Grid("Output");
    Window().resize(Window().size() + QSize(200, 0));
    grid.setColumnWidth(0, 150);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Covers(In("Output", "Integer_TextBox"), grid));

    // Row 0 leaves the view but stays the current cell, so its editor has nothing to cover, while
    // typed digits still go to row 0.
    grid.verticalScrollBar()->setValue(10);
    EXPECT_THAT(Placed(), IsEmpty());
    Type("34");
    EXPECT_EQ(Value(0), "34") << "typing brings the editor back";

    ClickCell(Grid("Import"), 1, 1);
    // A single entry means that the editor in Output is parked, as Import shows its own under the
    // same name.
    EXPECT_THAT(Placed(), ElementsAre("Integer_TextBox"));
    EXPECT_EQ(Description(), "");
    ClickCell(grid, 0, 1);
    EXPECT_TRUE(In("Output", "Integer_TextBox").hasFocus()) << "and so does a click on the current cell";

    // Column 0 holds the name, which cannot be edited, so the 5 has to be lost.
    ClickCell(grid, 1, 0);
    Type("5");
    EXPECT_THAT(Placed(), IsEmpty());
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(Description(), "");
    EXPECT_EQ(CellText(grid, 1, 0), "N");
}

TEST_F(Editors, TypingGoesOnWhileAHalfHiddenRowIsRevealed) {
    Show(PluginPropertyList(30, {.Name = "N", .Type = PropertyType::Integer}));
    QTableView& grid = Grid("Output");
    // Gives the viewport room for 2.75 rows: with rows of 20 pixels it is 20 * 11 / 4 = 55 high,
    // so row 2 shows 15 of its 20. Multiplying first keeps the integer division from cutting the
    // factor to 2.
    grid.setFixedHeight(grid.height() - grid.viewport()->height() + grid.rowHeight(0) * 11 / 4);
    ClickCell(grid, 2, 1);
    Type("12");
    // The row is scrolled into view some time after the click, so the test waits for it between
    // the two halves of the text, neither of which may be lost.
    WaitUntil([&] { return grid.verticalScrollBar()->value() > 0; });
    Type("34");

    EXPECT_EQ(Value(2), "1234");
    EXPECT_TRUE(Covers(In("Output", "Integer_TextBox"), grid));
}

TEST_F(Editors, AnEmptiedNumberShowsTheDefaultThatThePluginWasGiven) {
    Show({{.Name = "Count", .Type = PropertyType::Integer, .Default = "7"}});
    // The cell stays empty until the plug-in runs; only Output brings the default 7 into the
    // editor.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Value(0), "");
    FillPaths();
    ClickOn("Output_Button");
    EXPECT_EQ(In<QLineEdit>("Output", "Integer_TextBox").text(), "7");
}

TEST_F(Editors, ATextTooLongForItsCellIsRefusedInTheEditorToo) {
    // The password is already 255 characters long and End puts the cursor behind the last x, so y
    // would be the 256th. The default of 510 characters is nevertheless still whole in its cell
    // after its editor has been placed.
    const QString full(255, 'x');
    Show({{.Name = "Secret", .Type = PropertyType::Password, .Default = full},
          {.Name = "Long", .Type = PropertyType::File, .Default = full + full}});
    Press(Qt::Key_End);
    Type("y");
    EXPECT_EQ(In<QLineEdit>("Output", "Password_TextBox").text(), full);
    Press(Qt::Key_Down);

    EXPECT_EQ(Value(0), QString(255, '*'));
    EXPECT_EQ(Value(1), full + full);
    EXPECT_THAT(TakeLog(), ElementsAre(HasText("too long")));
}

TEST_F(Editors, APropertyThatNeedsAConnectionIsEditedFromTheFreshList) {
    script.during["Connect"] = [this] {
        script.groups["Output"] = {{.Name = "New"},
                                   {.Name = "Box", .Type = PropertyType::List, .ListValues = {"a", "b"}}};
    };
    Show({{.Name = "Box", .Default = "b", .RequiresConnection = true},
          {.Name = "Gone", .Type = PropertyType::Password}});
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect"));
    EXPECT_THAT(ComboBoxItems(In<QComboBox>("Output", "List_ComboBox")), ElementsAre("a", "b"));

    Press(Qt::Key_Down);
    Type("x");
    Press(Qt::Key_Up);
    EXPECT_EQ(Value(1), "");

    FillPaths();
    ClickOn("Output_Button");
    // The plug-in gets the properties of the fresh list and no longer Gone. Box is still b, which
    // was the default in the first list, although the fresh entry names none.
    EXPECT_THAT(TakeCalls(), ElementsAre("Output ~/a.tif  New= Box=b"));
}

TEST_F(Editors, WithoutTheConnectionItNeedsAPropertyCannotBeChanged) {
    script.connects = false;
    Show({{.Name = "Free", .Type = PropertyType::File, .Default = "mine"},
          {.Name = "Secret", .Type = PropertyType::Password, .RequiresConnection = true},
          {.Name = "Plain", .Default = "kept", .RequiresConnection = true}});
    for (int row = 1; row <= 2; ++row) {
        Press(Qt::Key_Down);
        Type("swordfish");
        // The width differs in each pass, 101 and then 102, so that the column really changes and
        // the overlay would have to follow.
        Grid("Output").setColumnWidth(0, 100 + row);
        EXPECT_THAT(TakeCalls(), ElementsAre("Connect")) << "neither a key nor a drag is another attempt to log in";
        EXPECT_THAT(TakeLog(), ElementsAre("ERROR Testing_Form.MoveOverlayControls: Failed to move overlay controls "
                                           "due to connection failure"));
    }
    EXPECT_THAT(Placed(), ElementsAre("Path_TextBox"));
    EXPECT_THAT((QStringList{Value(0), Value(1), Value(2)}), ElementsAre("mine", "", "kept"));

    // Up is pressed while the login still fails, so F2 in row 1 has to make an attempt of its own
    // before the editor can appear.
    Press(Qt::Key_Up);
    script.connects = true;
    Press(Qt::Key_F2);
    EXPECT_EQ(FocusName(), "Password_TextBox");
}

TEST_F(Editors, TheBrowseButtonOpensTheDialogOfItsType) {
    Show({{.Name = "File", .Type = PropertyType::File}, {.Name = "Folder", .Type = PropertyType::Folder}});
    for (const QString& path : {document, folder.Path()}) {
        const int row = path == document ? 0 : 1;
        ClickCell(Grid("Output"), row, 1);
        dialogs.path = path;
        // Tab goes from the path box to its browse button and Return presses it, which takes the
        // path. The click after that opens a second dialog, which must leave the value alone.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        Click(In("Output", "Browse_Button"));  // cancelled
        EXPECT_EQ(Value(row), path);
    }
    EXPECT_THAT(dialogs.TakeSeen(), ElementsAre("dialog: Browse for File", "dialog: Browse for File",
                                                "dialog: Browse for Folder", "dialog: Browse for Folder"));
}

TEST_F(Editors, ThePluginBrowsesAndIsConnectedForItIfItAsks) {
    Show({{.Name = "Id", .DisplayName = "Shown", .Type = PropertyType::BrowseOnly, .Default = "v"}});
    const auto browse = [&](const QList<qint32>& results) {
        script.browseResults = results;
        Click(In("Output", "Browse_Button"));
        return TakeCalls();
    };

    EXPECT_THAT(browse({0}), ElementsAre("OutputBrowse Id v Id=v"));
    // Result 2 asks for a connection, after which the browse is repeated and gets v again; result
    // 1 then accepts v+, and the connection made for this is ended.
    EXPECT_THAT(browse({2, 1}),
                ElementsAre("OutputBrowse Id v Id=v", "Connect", "OutputBrowse Id v Id=v", "Disconnect full"));
    EXPECT_EQ(In<QLineEdit>("Output", "Path_TextBox").text(), "v+");
    EXPECT_THAT(dialogs.TakeSeen(), IsEmpty());

    // Once this menu item has been switched, result 2 no longer connects: there is a single call,
    // and the user sees the message that the plug-in logged.
    Choose(Window(), {"&Tools", "&Smart Connect"});
    script.log->LogUserErrorMessage("Connect first");
    EXPECT_THAT(browse({2}), ElementsAre("OutputBrowse Id v+ Id=v+"));
    ThrowFrom("OutputBrowse");
    browse({1});
    EXPECT_THAT(dialogs.TakeSeen(), ElementsAre("error: Error updating parameter: Connect first",
                                                "error: Error updating parameter: Error updating parameter"));
    EXPECT_THAT(TakeLog(), ElementsAre("ERROR # Scripted: Error: Broken: 42"));
    EXPECT_EQ(Value(0), "v+");
}

TEST_F(Editors, TabVisitsEveryControlInBothDirectionsAndNoParkedEditor) {
    Show({{.Name = "File", .Type = PropertyType::File}});
    FillPaths();
    QStringList forwards;
    // The walk starts in Path_TextBox, so the first pass must not test for it; 40 steps end it if
    // the focus never comes back.
    for (int step = 0; step < 40 && (step == 0 || FocusName() != "Path_TextBox"); ++step) {
        Press(Qt::Key_Tab);
        forwards << FocusName();
    }
    EXPECT_EQ(forwards.join(' '),
              "Browse_Button Output_Button PreviousDocumentReference_TextBox OutputDocument_TextBox "
              "OutputDocumentBrowse_Button Plugin_ComboBox Details_TextBox Connect_Button PartialDisconnect_Button "
              "FullDisconnect_Button BrowseField_Button VisibleValue_TextBox HiddenValue_TextBox Import_Button "
              "ImportFolder_TextBox ImportFolderBrowse_Button Upload_Button Document_TextBox DocumentBrowse_Button "
              "Index_TextBox IndexBrowse_Button Upload_Grid Upload_Grid Upload_List_ComboBox Upload_Grid Upload_Grid "
              "AddCustomField_Button RemoveCustomField_Button Path_TextBox");

    for (qsizetype step = forwards.size() - 2; step >= 0; --step) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), forwards[step]);
    }
}

TEST_F(Editors, CustomFieldsAreAddedNamedTypedAndRemoved) {
    Start();
    FillPaths();
    auto& types = Find<QComboBox>("Upload_List_ComboBox");
    ClickCell(FieldGrid(), 0, 0);
    // The columns are value, name and type. The name of the plug-in's own field refuses the typed
    // text, and m selects Memo, so the field is later sent as Title:Memo=Memoirs.
    Type("Memoirs\tnot a name\tm");
    EXPECT_THAT(ComboBoxItems(types), ElementsAre("Text", "Memo"));
    EXPECT_TRUE(Covers(types, FieldGrid()));
    ClickOn("RemoveCustomField_Button");
    EXPECT_THAT(dialogs.TakeSeen(), ElementsAre("warning: Field will not be removed: Only user entered custom fields "
                                                "can be removed from the list"));

    ClickOn("AddCustomField_Button");
    ClickOn("AddCustomField_Button");
    // Pages goes into the second new row, so row 1 keeps its placeholder and the type Word, while
    // Alt+Down, Down and Return change row 2 from Word to Number.
    Type("Pages\t");
    Press(Qt::Key_Down, Qt::AltModifier);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_THAT(ComboBoxItems(types), ElementsAre("Word", "Number"));
    ClickOn("Upload_Button");
    EXPECT_EQ(TakeCalls().last(), "Upload ~/a.tif ~/a.xml Title:Memo=Memoirs (enter field name):Word= Pages:Number=");

    // Row 1 is the one with the placeholder; once it is gone, Pages moves up from row 2 to row 1
    // and takes the 12.
    ClickCell(FieldGrid(), 1, 2);
    ClickOn("RemoveCustomField_Button");
    ClickCell(FieldGrid(), 1, 0);
    Type("12");
    Press(Qt::Key_U, Qt::AltModifier);  // with the cell still open
    WaitUntil([&] { return !script.calls.isEmpty(); });
    const QString upload = "Upload ~/a.tif ~/a.xml Title:Memo=Memoirs Pages:Number=12";
    EXPECT_THAT(TakeCalls(), ElementsAre(upload));

    // A field added earlier is still sent when the plug-in stops allowing new ones; only the two
    // buttons are disabled. Connect comes first because the new run has no connection yet.
    script.allowsCustomFields = false;
    Start();
    FillPaths();
    ClickOn("Upload_Button");
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect", upload));
    EXPECT_FALSE(Enabled("AddCustomField_Button") || Enabled("RemoveCustomField_Button"));
}

TEST_F(Editors, ACustomFieldCannotBeNamedLikeOneOfThePluginsOwn) {
    Start();
    FillPaths();
    ClickOn("AddCustomField_Button");
    // The comparison ignores case but takes the whole name, as Titles is accepted below. A refused
    // name leaves the placeholder, so the next pass starts from the same cell.
    for (const char* name : {"Title", "TITLE", "tItLe"}) {
        ClickCell(FieldGrid(), 1, 1);
        Type(QString(name) + '\t');
        EXPECT_EQ(CellText(FieldGrid(), 1, 1), "(enter field name)");
        EXPECT_THAT(TakeLog(), ElementsAre("ERROR Recordset.setData: A custom field cannot be named " + QString(name) +
                                           ", which is the name of the plug-in's field Title"));
    }
    ClickCell(FieldGrid(), 1, 1);
    Type("Titles\t");
    ClickCell(FieldGrid(), 1, 0);
    Type("mine\t");
    ClickOn("Upload_Button");
    EXPECT_EQ(TakeCalls().last(), "Upload ~/a.tif ~/a.xml Title:Text= Titles:Word=mine");

    Start();
    EXPECT_EQ(CellText(FieldGrid(), 1, 1), "Titles");
    EXPECT_EQ(CellText(FieldGrid(), 0, 0), "");
}

TEST_F(Editors, RememberedCustomFieldsWaitUntilThePluginOffersTypesForThem) {
    // C has no saved type, and so gets Word, the first that the plug-in offers, once the fields
    // are shown.
    const QByteArray remembered =
        "Scripted_CustomUploadFields=\"A;B;C\"\r\nScripted_FieldValue_A=\"1\"\r\nScripted_FieldType_A=\"Number\"\r\n"
        "Scripted_FieldValue_B=\"2\"\r\nScripted_FieldType_B=\"Word\"\r\nScripted_FieldValue_C=\"3\"\r\n";
    folder.Write("Corvana.cfg", SettingsFile() + "[Plugin_Tester_Upload]\r\n" + remembered);
    const auto rows = [] {
        QStringList texts;
        for (int row = 0; row < FieldGrid().model()->rowCount(); ++row) {
            texts << CellText(FieldGrid(), row, 0) + '|' + CellText(FieldGrid(), row, 1) + '|' +
                         CellText(FieldGrid(), row, 2);
        }
        return texts;
    };
    const QString heldBack =
        "WARN Custom upload fields held back, as the plug-in offers no custom field types: A, B, C";

    // A plug-in that never offers them; and one that offers them once it is connected.
    script.customFieldTypes = {};
    for (const bool offersOnConnect : {false, true}) {
        if (offersOnConnect) script.during["Connect"] = [this] { script.customFieldTypes = {"Word", "Number"}; };
        ASSERT_TRUE(Launch());  // Start() would forget the log of loading.
        WaitUntil([] { return Find<QComboBox>("Plugin_ComboBox").currentIndex() >= 0; });
        EXPECT_THAT(rows(), ElementsAre("|Title|Text"));
        EXPECT_THAT(TakeLog(), Contains(heldBack));
        TakeCalls();
        FillPaths();
        // The upload must not replace the saved fields by the visible list, which in the first
        // pass has only Title.
        ClickOn("Upload_Button");
        EXPECT_THAT(SettingsFile(), HasText(remembered));
        script.customFieldTypes = {};
    }
    EXPECT_THAT(rows(), ElementsAre("|Title|Text", "1|A|Number", "2|B|Word", "3|C|Word"));
    EXPECT_THAT(TakeCalls(), ElementsAre("Connect", "Upload ~/a.tif ~/a.xml Title:Text= A:Number=1 B:Word=2 C:Word=3"));
}

}  // namespace
}  // namespace corvana::test
