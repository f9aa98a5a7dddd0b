/*
 * Checks the helpers that place windows, fill combo boxes and run file dialogs, without starting
 * the program. Settings files are written to a temporary folder and the file dialogs are answered
 * through DialogAnswers, so no test waits for a user. The expected window places are computed from
 * the primary screen rather than written as fixed numbers.
 */
#include <QApplication>
#include <QComboBox>
#include <QScreen>

#include "foundation/settings_store.h"
#include "support/testing.h"
#include "tester/windows/dialog.h"
#include "tester/windows/form_code.h"
#include "tester/windows/form_controls_code.h"
#include "tester/windows/user.h"

namespace corvana::test {
namespace {

using namespace Form_Code;
using namespace FormControls_Code;
using testing::ElementsAre;

class WindowPlace : public testing::Test {
protected:
    /// Where a window of 200 by 100 pixels goes with these keys.
    QRect Placed(const QString& keys, qint32 screenCount = 1) {
        // Blanks in keys become line breaks, so each key gets a line of its own. The form is then
        // set back to 200 by 100, as the same form serves several calls.
        store.SetFileName(folder.Write("a.cfg", "[Settings]\n" + keys.toUtf8().replace(' ', '\n')));
        form.setObjectName("W");
        form.resize(200, 100);
        PositionFormFromSettings(store, screenCount, form, {}, true);
        return {form.pos(), form.size()};
    }

    const QSize screen = QApplication::primaryScreen()->size();
    // screen has to be declared before this member, which is initialised from it.
    const QPoint centre{(screen.width() - 200) / 2, (screen.height() - 100) / 2};
    TempFolder folder;
    SettingsStore_Class store;
    QWidget form;
};

TEST_F(WindowPlace, IsFittedToTheScreen) {
    // The settings count 15 units to a pixel: -300 / 15 = -20, 450 / 15 = 30, 4500 / 15 = 300 and
    // 3000 / 15 = 200. This value therefore lies one pixel past the right edge, which is accepted
    // only with a second screen.
    const QString beyond = "W_Left=" + QString::number((screen.width() + 1) * 15);
    EXPECT_EQ(Placed(""), QRect(centre, QSize(200, 100)));
    EXPECT_EQ(Placed("W_Left=-300 W_Top=450 W_Width=4500 W_Height=3000"), QRect(-20, 30, 300, 200));
    EXPECT_EQ(Placed(beyond).left(), centre.x());
    EXPECT_EQ(Placed(beyond, 2).left(), screen.width() + 1);
    EXPECT_EQ(Placed("W_Top=" + QString::number(screen.height() * 15)).top(), 0);
    EXPECT_EQ(Placed("W_Width=2000000000 W_Height=2000000000"), QRect({}, screen));
    EXPECT_EQ(FitCoordinate(-1, -50, 1000, 1), 0);

    const LogRecorder log;
    EXPECT_EQ(Placed("W_Left=99999999999").topLeft(), QPoint(0, centre.y()));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("FormControls_Code.PositionFormFromSettings: ")));
}

TEST_F(WindowPlace, KeepsMaximisedButNeverMinimised) {
    EXPECT_EQ(Placed("W_State=1 W_Width=4500").width(), 200);
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
    Placed("W_State=2");
    EXPECT_TRUE(form.isMaximized());

    // The form is still maximised here, so Fixed_State is 2, and a fixed size is saved without
    // width and height. Saving it minimised adds no line for Small.
    form.setFixedSize(200, 100);
    SaveFormPosition(store, form, "Fixed");
    form.setWindowState(Qt::WindowMinimized);
    SaveFormPosition(store, form, "Small");
    EXPECT_THAT(store.INIFile().GetSection("Settings").split(QChar::Null).filter("="),
                ElementsAre("W_State=2", HasText("Fixed_Left="), HasText("Fixed_Top="), "Fixed_State=2"));
}

TEST(ComboBox, FallsBackWhenTheWantedTextIsNoItem) {
    QComboBox combo;
    FillComboBox(combo, {"a", ""}, true, false);
    FillComboBox(combo, {"", "b"}, false, true);
    EXPECT_THAT(ComboBoxItems(combo), ElementsAre("a", "", "b"));

    const auto selected = [&](const char* wanted, const char* second, qint32 fallback) {
        EXPECT_FALSE(SelectComboBoxItem(combo, wanted, second, fallback, Qt::CaseSensitive));
        return combo.currentIndex();
    };
    // The first text has to match in case, so A does not find a, but the second finds b for B. The
    // fallback index counts only if the second text is empty; 9 is out of range and becomes 0, and
    // -1 means no selection.
    EXPECT_EQ(selected("A", "B", 0), 2);
    EXPECT_EQ(selected("x", "y", 0), -1);
    EXPECT_EQ(selected("x", "", 2), 2);
    EXPECT_EQ(selected("x", "", 9), 0);
    EXPECT_EQ(selected("x", "", -1), -1);
    combo.setEditable(true);
    EXPECT_EQ(selected("x", "", 0), -1);
    EXPECT_EQ(combo.currentText(), "x");
}

TEST(FileDialog, KeepsItsFiltersAndSavesWithTheirExtension) {
    Dialog_Class dialog;
    dialog.AddFileType("Text", "*.txt", true);
    dialog.AddFileType("Images", "*.tif", false);
    EXPECT_EQ(dialog.FileTypes().replace(QChar::Null, '|'), "Text (*.txt)|*.txt|Images|*.tif||");
    EXPECT_ANY_THROW(dialog.SelectedFilter());
    dialog.SetDefaultFilter(1);
    // Only two types exist, so 5 leaves the first as the default.
    dialog.SetDefaultFilter(5);
    EXPECT_EQ(dialog.DefaultFilterName() + dialog.DefaultExtension, "Text (*.txt).tif");

    const TempFolder folder;
    DialogAnswers answers;
    answers.path = "scan";
    dialog.InitialPath = folder.Path();
    dialog.SetDefaultFilterName("images");
    EXPECT_TRUE(dialog.SaveFile(nullptr, true));
    EXPECT_EQ(dialog.FilePath, folder.Path("scan.tif"));
    EXPECT_EQ(dialog.SelectedFilterMask(), "*.tif");
}

TEST(FileDialog, GivesSeveralFilesAfterTheirFolderAndNothingWhenCancelled) {
    const TempFolder folder;
    folder.Write("b", {});
    Dialog_Class dialog;
    dialog.FilePath = folder.Write("a", {});
    DialogAnswers answers;
    EXPECT_FALSE(dialog.OpenFile(nullptr, DialogFlag::OpenExistingFile));
    EXPECT_EQ(dialog.FilePath, folder.Path("a"));
    EXPECT_THAT(dialog.FilterList(), ElementsAre("All Files (*.*)"));

    answers.path = R"("a" "b")";
    EXPECT_TRUE(dialog.OpenFiles(nullptr, DialogFlag::OpenExistingFile));
    EXPECT_THAT(dialog.FilePath.split(QChar::Null), ElementsAre(folder.Path(), "a", "b"));
}

}  // namespace
}  // namespace corvana::test
