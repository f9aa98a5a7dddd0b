// From the settings file into the grids' record sets, and back to the file and the plug-in.

#include <QAbstractItemModelTester>

#include "foundation/scrambler.h"
#include "foundation/settings_store.h"
#include "support/testing.h"
#include "tester/host/property_recordset.h"
#include "tester/host/property_values.h"
#include "tester/host/upload_recordset.h"
#include "tester/host/upload_values.h"

namespace corvana::test {
namespace {

using namespace Plugins_Code;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

template <typename List>
QStringList Values(const List& list) {
    QStringList values;
    for (const auto& element : list) {
        values.append(element.Value);
    }
    return values;
}

class GridTest : public testing::Test {
protected:
    /// Starts over from a file whose section [S] has these lines.
    void GivenStored(const QByteArray& lines) {
        folder.Write("Corvana.cfg", "[S]\n" + lines);
        Restart();
    }

    void Restart() { store.SetFileName(folder.Path("Corvana.cfg")); }
    QByteArray File() const { return folder.Read("Corvana.cfg"); }

    bool Edit(int row, int column, const QVariant& value) { return grid->setData(grid->index(row, column), value); }

    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column) {
                cells.append(grid->Value(row, column).isValid() ? grid->FieldValueOrEmpty(row, column) : "<null>");
            }
            rows.append(cells.join('|'));
        }
        return rows;
    }

    LogRecorder log;
    TempFolder folder;
    SettingsStore_Class store;
    std::unique_ptr<Recordset> grid;
};

class PropertyGrid : public GridTest {
protected:
    void SetUp() override { Restart(); }

    bool Load() {
        return LoadLastParameterValues(store, properties, "Acme", "S") && PluginPropertiesToRecordset(properties, grid);
    }

    bool Save() {
        return PluginRecordsetToProperties(*grid, properties) && SaveParameterValues(store, properties, "Acme", "S");
    }

    PluginPropertyList properties;
};

TEST_F(PropertyGrid, ShowsTheStoredValueOrElseAFittingDefault) {
    GivenStored("Acme_Stored=\"kept\"\nAcme_Emptied=\"\"\nAcme_Count=\"many\"\nOther_Fresh=\"theirs\"\n");
    const QByteArray before = File();
    properties = {
        {.Name = "Stored", .DisplayName = "Shown", .Default = "unused"},
        {.DisplayName = "Emptied", .Default = "unused"},
        {.Name = "Fresh", .Default = "new"},
        {.Name = "Choice", .Type = PropertyType::List, .ListValues = {"first", "second"}},
        {.Name = "NoChoice", .Type = PropertyType::List},
        {.Name = "Open", .Type = PropertyType::EditableList, .ListValues = {"first"}},
        {.Name = "Count", .Type = PropertyType::Integer, .Default = "5"},
        {.Name = "Negative", .Type = PropertyType::Integer, .Default = "-5"},
        {.Name = "Secret", .Type = PropertyType::Password, .Default = " pw "},
    };

    ASSERT_TRUE(Load());

    EXPECT_THAT(Rows(), ElementsAre("Shown|kept|<null>", "Emptied||<null>", "Fresh|new|<null>", "Choice|first|<null>",
                                    "NoChoice||<null>", "Open||<null>", "Count|many|<null>", "Negative|0|<null>",
                                    "Secret|****| pw "));
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("# parameter 'Choice' is missing a default value.  Setting to 1st list value"));
    EXPECT_EQ(properties[3].Default, "");
    EXPECT_EQ(File(), before);
}

TEST_F(PropertyGrid, ReadingBackCorrectsCellsToWhatWasTaken) {
    properties = {
        {.Name = "A", .Type = PropertyType::Integer, .Default = "5"},
        {.Name = "B", .Type = PropertyType::Integer, .Default = "5"},
        {.Name = "C", .Type = PropertyType::Integer, .Default = "1.5"},
        {.Name = "D", .Default = "text"},
        {.Name = "E", .Type = PropertyType::Password, .Default = "pw"},
    };
    ASSERT_TRUE(Load());
    Edit(0, PropertyColumn::Value, "12");
    Edit(1, PropertyColumn::Value, "-12");
    Edit(2, PropertyColumn::Value, "abc");
    Edit(3, PropertyColumn::Value, {});
    Edit(4, PropertyColumn::Password, {});

    ASSERT_TRUE(Save());

    EXPECT_THAT(Values(properties), ElementsAre("12", "5", "0", "", ""));
    EXPECT_THAT(Rows(), ElementsAre("A|12|<null>", "B|5|<null>", "C|0|<null>", "D||<null>", "E|**|"));
    EXPECT_THAT(File(), HasText("Acme_A=\"12\"\r\nAcme_B=\"5\"\r\nAcme_C=\"0\"\r\nAcme_D=\"\"\r\nAcme_E=\"\"\r\n"));
}

TEST_F(PropertyGrid, TheNthPropertyOfADisplayNameTakesTheNthRowOfIt) {
    properties = {{.Name = "A", .DisplayName = "Port", .Default = "1"},
                  {.Name = "Gone", .Default = "2"},
                  {.Name = "B", .DisplayName = "PORT", .Default = "3"}};
    ASSERT_TRUE(Load());

    // As after a connect, when the plug-in may answer with another list.
    properties = {{.DisplayName = "New", .Value = "own"},
                  {.DisplayName = "port"},
                  {.DisplayName = "port"},
                  {.DisplayName = "port", .Value = "own"}};
    ASSERT_TRUE(PluginRecordsetToProperties(*grid, properties));

    EXPECT_THAT(Values(properties), ElementsAre("own", "1", "3", "own"));
}

TEST_F(PropertyGrid, PasswordsAreStoredScrambledAndComeBackExactly) {
    for (const QString password : {"hunter2", "  hunter2 ", " ", "[hunter2]", "\"hunter2\" 日本\n"}) {
        properties = {{.Name = "Secret", .Type = PropertyType::Password}};
        ASSERT_TRUE(Load());
        Edit(0, PropertyColumn::Password, password);
        ASSERT_TRUE(Save());
        EXPECT_THAT(File(), Not(HasText("hunter2")));

        Restart();
        ASSERT_TRUE(Load());
        EXPECT_EQ(properties[0].Value, password);
    }
}

TEST_F(PropertyGrid, ClearPasswordsOfAnOlderFileAreStillRead) {
    for (const QString& password : {QString(" hunter2"), QString("my-word"), QString("12-34"), EncryptString("x")}) {
        GivenStored("Acme_Secret=\"" + password.toUtf8() + "\"\n");
        properties = {{.Name = "Secret", .Type = PropertyType::Password}};
        ASSERT_TRUE(Load());
        EXPECT_EQ(properties[0].Value, password);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PropertyGrid, AnOverlongTextIsKeptWhenLoadedAndRefusedWhenEntered) {
    const QString stored(300, 's');
    const QString byDefault(256, 'd');
    GivenStored("Acme_A=\"" + stored.toUtf8() + "\"\n");
    properties = {{.Name = "A"}, {.Name = "B", .Type = PropertyType::Password, .Default = byDefault}};
    ASSERT_TRUE(Load());

    EXPECT_TRUE(Edit(0, PropertyColumn::Value, stored));
    EXPECT_FALSE(Edit(1, PropertyColumn::Password, QString(256, 'x')));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(HasText("at most 255 characters"), Not(HasText("xxx")))));
    ASSERT_TRUE(Save());
    EXPECT_THAT(Values(properties), ElementsAre(stored, byDefault));
    EXPECT_THAT(File(), HasText(stored.toUtf8()));

    EXPECT_TRUE(Edit(0, PropertyColumn::Value, QString(255, 'x')));
    ASSERT_TRUE(Save());
    EXPECT_EQ(properties[0].Value, QString(255, 'x'));
}

TEST_F(PropertyGrid, AValueThatCannotBeStoredDoesNotStopTheOthers) {
    properties = {{.Name = "A=B", .Value = "1"}, {.Name = "C", .Value = "2\n[Injected]"}, {.Name = "D", .Value = "3"}};

    EXPECT_FALSE(SaveParameterValues(store, properties, "Acme", "S"));

    EXPECT_EQ(File(), "[S]\r\nAcme_D=\"3\"\r\n");
    EXPECT_THAT(log.Errors(), testing::Contains(HasText("Plugins_Code.SaveParameterValues: ")).Times(2));
}

class UploadGrid : public GridTest {
protected:
    void SetUp() override { Restart(); }

    bool Load() {
        QStringList types;
        return LoadUploadFields(store, fields, "Acme", "S", types) &&
               PluginUploadFieldsToRecordset(fields, types, grid) &&
               LoadCustomUploadFields(store, *grid, "Acme", "S", customTypes, UploadFieldHelper::FieldNames(fields),
                                      heldBack);
    }

    void AddCustom(const QString& name, const QString& value) {
        ASSERT_TRUE(AddUploadFieldToRecordSet(value, name, customTypes, {}, 0, false, true, *grid));
    }

    bool Save() { return SavePluginUploadFields(store, *grid, "Acme", "S", heldBack); }

    UploadFieldList fields{
        {.Name = "Title", .ExtraText = "own", .AllowedTypes = {"Text", "Memo"}, .LengthB = 80, .MandatoryB = true},
        {.Name = "Sum", .AllowedTypes = {"Number"}, .LengthA = -1, .LengthB = -5},
    };
    QStringList customTypes{"Text", "Date"};
    QStringList heldBack;
};

TEST_F(UploadGrid, ShowsThePluginsFieldsAndThenTheRememberedCustomOnes) {
    GivenStored(
        "Acme_FieldValue_Title=\"Invoice\"\nAcme_FieldType_Title=\"MEMO\"\nAcme_FieldType_Sum=\"Memo\"\n"
        "Acme_CustomUploadFields=\"Due;TITLE;Note\"\nAcme_FieldValue_Due=\"soon\"\nAcme_FieldType_Due=\"date\"\n"
        "Acme_FieldType_Note=\"Gone\"\n");

    ASSERT_TRUE(Load());

    EXPECT_THAT(Rows(), ElementsAre("Invoice|Title|Memo|80|Y|false", "|Sum|Number|0||false", "soon|Due|Date|0||true",
                                    "|Note|Text|0||true"));
    EXPECT_FALSE(grid->flags(grid->index(0, UploadColumn::DestinationField)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(grid->flags(grid->index(2, UploadColumn::DestinationField)).testFlag(Qt::ItemIsEditable));
}

TEST_F(UploadGrid, EditsReachThePluginAndTheNextRun) {
    ASSERT_TRUE(Load());
    const QAbstractItemModelTester modelRules(grid.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    UploadFieldList expected = fields;
    const QString overlong(300, 'v');
    AddCustom("Dropped", "1");
    AddCustom("(enter field name)", overlong);
    ASSERT_TRUE(Save());

    Edit(0, UploadColumn::Value, "Invoice");
    Edit(0, UploadColumn::DestinationType, "Memo");
    Edit(1, UploadColumn::Value, {});
    EXPECT_FALSE(Edit(1, UploadColumn::DestinationType, {}));
    Edit(3, UploadColumn::DestinationField, "Due");
    ASSERT_TRUE(grid->removeRow(2));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(PluginRecordsetToUploadFields(*grid, fields));

    expected[0].Value = "Invoice";
    expected[0].DestinationType = "Memo";
    expected[1].DestinationType = "Number";
    expected.append({.Name = "Due", .Value = overlong, .DestinationType = "Text"});
    EXPECT_EQ(fields, expected);
    EXPECT_THAT(File(), HasText("Acme_FieldValue_Dropped=\"1\""));

    Restart();
    fields.resize(2);
    ASSERT_TRUE(Load());
    EXPECT_THAT(Rows(),
                ElementsAre("Invoice|Title|Memo|80|Y|false", "|Sum|Number|0||false", overlong + "|Due|Text|0||true"));
}

TEST_F(UploadGrid, ARowThatCannotBeStoredDoesNotDamageTheOthers) {
    fields.clear();
    ASSERT_TRUE(Load());
    AddCustom("Before", "1");
    for (const char* name : {"Before;x", "Before=x", "x\ny", "x\ry"}) {
        AddCustom(name, "lost");
    }
    AddCustom("Broken", "line\nbreak");
    AddCustom("After", "2");

    EXPECT_FALSE(Save());

    EXPECT_THAT(log.Errors(), testing::Contains(HasText("Plugins_Code.SavePluginUploadFields: ")).Times(5));
    EXPECT_THAT(File(), Not(HasText("lost")));
    Restart();
    ASSERT_TRUE(Load());
    EXPECT_THAT(Rows(), ElementsAre("1|Before|Text|0||true", "|Broken|Text|0||true", "2|After|Text|0||true"));
}

TEST_F(UploadGrid, ASettingsFileThatCannotBeWrittenIsAFailure) {
    ASSERT_TRUE(Load());
    folder.Write("Corvana.cfg/now a folder", {});

    EXPECT_FALSE(Save());
    EXPECT_THAT(log.Errors(), testing::Contains(HasText("Plugins_Code.SavePluginUploadFields: ")));
}

TEST_F(UploadGrid, AFieldWithoutTypesIsReportedButGetsItsRow) {
    fields[0].AllowedTypes.clear();
    EXPECT_FALSE(PluginUploadFieldsToRecordset(fields, {}, grid));
    EXPECT_THAT(Rows(), ElementsAre("|Title||80|Y|false", "|Sum|Number|0||false"));
    EXPECT_THAT(log.Errors(), ElementsAre("Plugins_Code.AddUploadFieldToRecordSet: "
                                          "Upload field Title has no parameter types defined"));
}

TEST_F(UploadGrid, CustomFieldsWithoutTypesAreHeldBackAndStayRemembered) {
    GivenStored("Acme_CustomUploadFields=\"One;Two\"\nAcme_FieldValue_Two=\"2\"\nAcme_FieldType_Two=\"Date\"\n");
    customTypes.clear();
    EXPECT_FALSE(Load());
    EXPECT_THAT(Rows(), SizeIs(2));
    EXPECT_THAT(heldBack, ElementsAre("One", "Two"));
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("Custom upload fields held back, as the plug-in offers no custom field types: One, Two"));

    // One that the user enters again is theirs.
    AddUploadFieldToRecordSet("new", "ONE", {"Text"}, {}, 0, false, true, *grid);
    ASSERT_TRUE(Save());
    EXPECT_THAT(File(), testing::AllOf(HasText("Acme_CustomUploadFields=\"Two;ONE\""),
                                       HasText("Acme_FieldValue_Two=\"2\""), HasText("Acme_FieldType_Two=\"Date\"")));

    customTypes = {"Text", "Date"};
    EXPECT_TRUE(AddCustomUploadFields(store, *grid, "Acme", "S", customTypes, QStringList(heldBack), heldBack));
    EXPECT_THAT(Rows(), testing::ElementsAreArray(
                            {Rows()[0], Rows()[1], QString("new|ONE|Text|0||true"), QString("2|Two|Date|0||true")}));
    EXPECT_THAT(heldBack, IsEmpty());
}

TEST_F(UploadGrid, AGridWithoutRowsIsRefused) {
    ASSERT_TRUE(CreateEmptyUploadFieldsRecordset(grid));

    EXPECT_FALSE(PluginRecordsetToUploadFields(*grid, fields));

    EXPECT_THAT(fields, SizeIs(2));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("Plugins_Code.PluginRecordsetToUploadFields: ")));
}

}  // namespace
}  // namespace corvana::test
