/*
 * Turns lines of standard input into calls on the settings and the windows, and writes one line
 * back for each. The loop runs inside the plug-in's initialisation, so the program gets no further
 * until the input ends. Only then is the exit action triggered.
 */
#include "system/support/remote_control.h"

#include <iostream>

#include <QAction>
#include <QApplication>
#include <QTableView>

#include "interfaces/error.h"

namespace corvana::test {
namespace {

template <typename Part>
Part& PartOfAWindow(const char* name) {
    // Takes the first match among the top-level windows. If there is none qFatal ends the program,
    // so a caller never gets an invalid reference.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* part = window->findChild<Part*>(name)) return *part;
    }
    qFatal("No window has a %s", name);
}

QStringList ShownErrors() {
    constexpr int typeColumn = 0;
    constexpr int textColumn = 1;
    QApplication::processEvents();  // The window takes in its newest lines when it is idle.

    const QAbstractItemModel& rows = *PartOfAWindow<QTableView>("Debug_ListView").model();
    QStringList errors;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.index(row, typeColumn).data() == "ERROR") errors << rows.index(row, textColumn).data().toString();
    }
    return errors;
}

// A first word other than "errors" or "read" counts as a save. Missing words become empty strings.
QString Answer(Corvana_Interfaces::ISystemSettings& settings, const QStringList& words) try {
    if (words.first() == u"errors") return ShownErrors().join('\t');
    if (words.first() == u"read") return settings.StringSetting(words.value(1), {});
    settings.SaveStringSetting(words.value(1), words.value(2));
    return "saved";
} catch (const Corvana_Interfaces::Error&) {
    return "failed";
}

}  // namespace

void RemoteControl::Initialise(Corvana_Interfaces::ISystemSettings& settings, Corvana_Interfaces::ILogging&, bool&) {
    std::cout << "up" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        // The endl also flushes, without which the other side could wait for an answer still in
        // the buffer.
        std::cout << Answer(settings, QString::fromStdString(line).split('\t')).toStdString() << std::endl;
    }
    PartOfAWindow<QAction>("Exit_MenuItem").trigger();
}

}  // namespace corvana::test
