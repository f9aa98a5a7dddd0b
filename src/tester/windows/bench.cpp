#include "tester/windows/bench.h"

#include <utility>

#include <QAbstractButton>

#include "foundation/debug_code.h"
#include "platform/error.h"
#include "tester/host/plugin_host.h"
#include "tester/windows/controls.h"

namespace corvana {

void Bench::OnClick(QAbstractButton& button, std::function<void()> action) {
    QObject::connect(&button, &QAbstractButton::clicked, [this, &button, action = std::move(action)] {
        Actions.Run(button.objectName() + "_Click", [&] {
            if (button.isEnabled()) action();
        });
    });
}

IConnection& Bench::Plugin() const {
    return Required(Host.CurrentPlugin().Connection);
}

QString Bench::PluginName() const {
    return Host.CurrentPlugin().Name;
}

bool Bench::CallPlugin(const std::function<void()>& call) const {
    try {
        call();
        return true;
    } catch (...) {
        const Error error = CurrentError();
        Debug_Code::DebugMessage(
            "# " + PluginName() + ": Error: " + error.Description() + ": " + QString::number(error.Number()),
            LogLevel::Error);
        return false;
    }
}

void Bench::ShowPluginUserMessages(QWidget* owner, const QString& title) const {
    Plugins_Code::ShowPluginUserMessages(Host.PluginLog(), title, true, std::bind_front(ShowErrorBox, owner));
}

}  // namespace corvana
