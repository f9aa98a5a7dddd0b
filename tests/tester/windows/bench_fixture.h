#pragma once

#include <memory>

#include <QWidget>

#include "support/scoped_settings.h"
#include "support/testing.h"
#include "tester/plugins/script.h"
#include "tester/startup.h"
#include "tester/windows/user.h"

class QTableView;

namespace corvana::test {

using namespace Corvana_Interfaces;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole program, in a folder of its own that also holds its settings file. Unless a test says otherwise, its one
/// plug-in is "Scripted".
class BenchFixture : public testing::Test {
protected:
    BenchFixture();
    ~BenchFixture() override;

    void AddPlugin(const QString& name) const;
    /// Ends the run, if there is one, and starts the next. False when it does not get as far as the bench window.
    bool Launch();
    /// The same, and waits until a plug-in has been selected. Forgets the calls and the log lines of all that.
    void Start();
    void End() { program.reset(); }
    void Exit() const { Choose(Window(), {"&File", "E&xit"}); }

    static QWidget& Window(const QString& name = "Testing_Form");
    template <typename Control = QWidget>
    static Control& Find(const QString& name, const QWidget& within = Window()) {
        return Required(within.findChild<Control*>(name));
    }
    /// A control that every group has, such as In("Upload", "Tooltip_Label").
    template <typename Control = QWidget>
    static Control& In(const QString& group, const QString& name) {
        return Find<Control>(name, Find(group + "_Frame"));
    }
    static QTableView& Grid(const QString& group);
    static QTableView& FieldGrid();
    static QTableView& LogList();
    static QString TextOf(const QString& control) { return Find(control).property("text").toString(); }
    static bool Enabled(const QString& control) { return Find(control).isEnabled(); }
    static void ClickOn(const QString& control) { Click(Find(control)); }

    /// What has been added since the last call. A log line is its type and text: "INFO Upload Succeeded".
    QStringList TakeLog();
    QStringList TakeCalls();
    QByteArray SettingsFile() const { return folder.Read("Corvana.cfg"); }

    /// Names a file or folder that exists in the box of every test.
    void FillPaths() const;
    void ThrowFrom(const QString& operation);
    void Override(const QByteArray& debugKeys) const;

    TempFolder folder;
    const QString document = folder.Write("a.tif", "image");
    const QString index = folder.Write("a.xml", "index");
    Script script;
    DialogAnswers dialogs;
    int timesEnded = 0;
    std::unique_ptr<Tester_Code> program;

private:
    ScopedVariable path_{"PATH", "/usr/bin"};
    int linesTaken_ = 0;
};

}  // namespace corvana::test
