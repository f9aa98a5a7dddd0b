#pragma once

#include <functional>

#include <QProcess>
#include <QStringList>

#include "support/test_files.h"

namespace corvana::test {

/// The data folder of one machine, with the settings file in its usual place.
class Workstation {
public:
    explicit Workstation(const QByteArray& settings) { SetSettings(settings); }

    QString DataHome() const { return home_.Path(); }
    QString SettingsFolder() const { return home_.Path("Tallowmere/Corvana"); }
    QString SettingsPath() const { return SettingsFolder() + "/Corvana.cfg"; }
    QByteArray Settings() const { return ReadBytes(SettingsPath()); }
    void SetSettings(const QByteArray& bytes) const;
    /// What lies beside the settings file.
    QStringList OtherFiles() const;

private:
    TempFolder home_;
};

/// The real program as a process of its own, worked through the plug-in RemoteControl. It is killed with this object.
/// A wait throws if the program ends first.
class RunningBench {
public:
    /// `prepare` runs in the new process, before the program does.
    explicit RunningBench(const Workstation& workstation, const std::function<void()>& prepare = {});
    ~RunningBench() { Kill(); }
    Q_DISABLE_COPY_MOVE(RunningBench)

    /// Until both windows are open and the plug-in is loaded.
    void AwaitStart();
    /// Does not wait for the answer.
    void Send(const QStringList& command);
    QString AwaitAnswer();

    QString Read(const QString& keyPath) { return Ask({"read", keyPath}); }
    bool Save(const QString& keyPath, const QString& value) { return Ask({"save", keyPath, value}) == u"saved"; }
    QStringList Errors() { return Ask({"errors"}).split('\t', Qt::SkipEmptyParts); }

    /// File > Exit. Gives whether the program then ended, with success.
    bool Exit();
    /// Gives the answers that had not been awaited yet.
    QStringList Kill();

private:
    QString Ask(const QStringList& command);
    QString AwaitLine();

    QProcess process_;
    bool started_ = false;
};

}  // namespace corvana::test
