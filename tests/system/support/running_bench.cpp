/*
 * Starts the program on a workstation's data folder and talks to it through pipes, one line for
 * each command and each answer. The first line that the program prints announces its start and
 * must be taken off before the first answer, which AwaitAnswer sees to. Closing the input asks the
 * program to exit, while Kill ends it at once and collects what was left unread.
 */
#include "system/support/running_bench.h"

#include <stdexcept>
#include <utility>

#include <QDir>

#include "platform/atomic_file.h"

namespace corvana::test {
namespace {

/// Only a program that hangs takes this long, however busy the machine is.
constexpr int PatienceMilliseconds = 120'000;

}  // namespace

void Workstation::SetSettings(const QByteArray& bytes) const {
    MakeFoldersFor(SettingsPath());
    WriteBytes(SettingsPath(), bytes);
}

QStringList Workstation::OtherFiles() const {
    // Without the Hidden filter a file whose name begins with a dot would go unnoticed.
    QStringList names = QDir(SettingsFolder()).entryList(QDir::Files | QDir::Hidden);
    names.removeOne(QFileInfo(SettingsPath()).fileName());
    return names;
}

RunningBench::RunningBench(const Workstation& workstation, const std::function<void()>& prepare) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", workstation.DataHome());
    // The off-screen platform remarks on everything that it cannot do for a window.
    environment.insert("QT_LOGGING_RULES", "default.warning=false");
    process_.setProcessEnvironment(environment);
    // Standard error goes to the test's own, so that only answers arrive in the pipe.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setChildProcessModifier(prepare);
    process_.start(CORVANA_PROGRAM, {});
    if (!process_.waitForStarted(PatienceMilliseconds)) throw std::runtime_error("Cannot start " CORVANA_PROGRAM);
}

void RunningBench::AwaitStart() {
    // The flag is set on the first call, so "up" is taken once and later calls return at once.
    if (!std::exchange(started_, true)) AwaitLine();
}

void RunningBench::Send(const QStringList& command) {
    process_.write(command.join('\t').toUtf8() + '\n');
    process_.waitForBytesWritten(PatienceMilliseconds);
}

QString RunningBench::AwaitAnswer() {
    AwaitStart();
    return AwaitLine();
}

bool RunningBench::Exit() {
    process_.closeWriteChannel();
    return process_.waitForFinished(PatienceMilliseconds) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

QStringList RunningBench::Kill() {
    process_.kill();
    process_.waitForFinished(PatienceMilliseconds);
    // "up" is among these lines if the start was never awaited.
    return QString::fromUtf8(process_.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString RunningBench::Ask(const QStringList& command) {
    Send(command);
    return AwaitAnswer();
}

QString RunningBench::AwaitLine() {
    while (!process_.canReadLine()) {
        // This is also false when the program has ended, so a crash is noticed without the full
        // wait.
        if (!process_.waitForReadyRead(PatienceMilliseconds)) throw std::runtime_error("The program does not answer");
    }
    // A whole line is there by now, so the character cut off is its newline.
    return QString::fromUtf8(process_.readLine().chopped(1));
}

}  // namespace corvana::test
