/*
 * Runs the whole tester inside a test, against a temporary folder with its own settings, override
 * file and plug-in links. The constructor only prepares the folder; Launch makes the program, and
 * Start also waits for a plug-in and discards what start-up recorded. The finders look widgets up
 * by name in the live windows, so they need a launched program. The take functions hand out what
 * is new since their last call.
 */
#include "tester/windows/bench_fixture.h"

#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include "foundation/debug_code.h"

namespace corvana::test {

BenchFixture::BenchFixture() {
    folder.Write("Corvana.cfg", "[Settings]\r\nSettingsVersion=\"4.1.1\"\r\n");
    Override("Line Cache=0");
    AddPlugin("Scripted");
}

BenchFixture::~BenchFixture() {
    // The program ends before the shared debug state is reset, so it does not run on a cleared
    // state. The reset keeps one test from affecting the next.
    End();
    Debug_Code::State() = {};
}

void BenchFixture::AddPlugin(const QString& name) const {
    QDir().mkpath(folder.Path("Plugins"));
    QFile::link(CORVANA_TEST_PLUGINS "/" + name + ".so", folder.Path("Plugins/" + name + ".so"));
}

bool BenchFixture::Launch() {
    End();
    Debug_Code::State() = {};
    // A new program starts with a new log list, so counting begins at its first row.
    linesTaken_ = 0;
    program = std::make_unique<Tester_Code>(folder.Path(), QStringList());
    return program->Main([this] { ++timesEnded; });
}

void BenchFixture::Start() {
    if (!Launch()) throw std::runtime_error(program->LoadErrors().join('\n').toStdString());
    // The plug-in is chosen only once events run, so at least one must be there to select.
    WaitUntil([] { return Find<QComboBox>("Plugin_ComboBox").currentIndex() >= 0; });
    TakeLog();
    TakeCalls();
}

QWidget& BenchFixture::Window(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) return *window;
    }
    throw std::runtime_error("No window " + name.toStdString());
}

QTableView& BenchFixture::Grid(const QString& group) {
    return In<QTableView>(group, "Properties_Grid");
}

QTableView& BenchFixture::FieldGrid() {
    return Find<QTableView>("Upload_Grid");
}

QTableView& BenchFixture::LogList() {
    return Find<QTableView>("Debug_ListView", Window("Debug_Form"));
}

QStringList BenchFixture::TakeLog() {
    // Lets pending events deliver their log lines before the rows are counted.
    QCoreApplication::processEvents();
    QStringList lines;
    // The position is kept between calls: with three rows taken and five present, rows 3 and 4 are
    // returned.
    for (; linesTaken_ < LogList().model()->rowCount(); ++linesTaken_) {
        lines << CellText(LogList(), linesTaken_, 0) + ' ' + CellText(LogList(), linesTaken_, 1);
    }
    return lines;
}

QStringList BenchFixture::TakeCalls() {
    // Empties the record and shortens the temporary folder to "~", so expected texts do not depend
    // on its name.
    return std::exchange(script.calls, {}).replaceInStrings(folder.Path(), "~");
}

void BenchFixture::FillPaths() const {
    Find<QLineEdit>("Document_TextBox").setText(document);
    Find<QLineEdit>("Index_TextBox").setText(index);
    Find<QLineEdit>("OutputDocument_TextBox").setText(document);
    Find<QLineEdit>("ImportFolder_TextBox").setText(folder.Path());
}

void BenchFixture::ThrowFrom(const QString& operation) {
    // Replaces the whole plan, so steps set earlier no longer run.
    script.during = {{operation, [] { throw Error(42, "Scripted", "Broken"); }}};
}

void BenchFixture::Override(const QByteArray& debugKeys) const {
    folder.Write("override.ini", "[Folder Paths]\nCommon Data=" + folder.Path().toUtf8() + "\n[Debug]\n" + debugKeys);
}

}  // namespace corvana::test
