#pragma once

#include <functional>
#include <memory>

#include <QStringList>

namespace corvana {

class CorvanaSettings_Class;
class Debug_Form;
class PluginHost;
class PluginSettings_Class;
class Testing_Form;

/// One run of the program: it owns the settings, the plug-in host and the two windows.
class Tester_Code {
public:
    /// "override.ini" is looked for in `programFolder`. `arguments` are without the program's own name.
    Tester_Code(QString programFolder, QStringList arguments);
    ~Tester_Code();
    Q_DISABLE_COPY_MOVE(Tester_Code)

    /// Opens both windows; from then on the program runs from their events, until `ended` is called.
    /// False when the settings cannot be loaded: then no window is open, and nothing has been written.
    bool Main(const std::function<void()>& ended);
    /// The errors that were logged while the settings loaded.
    const QStringList& LoadErrors() const { return loadErrors_; }

private:
    bool LoadSettings();
    void InitialiseGlobals();
    void ReadOverrideSettings();
    void CleanUp();

    QString programFolder_;
    QStringList arguments_;
    QStringList loadErrors_;

    // Each uses those above it, and is released before them.
    std::unique_ptr<Debug_Form> debugForm_;
    std::unique_ptr<CorvanaSettings_Class> settings_;
    std::unique_ptr<PluginSettings_Class> pluginSettings_;
    std::unique_ptr<PluginHost> host_;
    std::unique_ptr<Testing_Form> testingForm_;
};

}  // namespace corvana
