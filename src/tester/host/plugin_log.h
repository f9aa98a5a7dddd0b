#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "tester/host/contract.h"
#include "tester/host/loaded_plugin.h"

namespace corvana {

/// Puts a plug-in's lines into the log and gathers its messages for the user. Those belong to no one plug-in or
/// operation: they stay until they are shown.
class PluginLog_Class final : public ILogging {
public:
    /// Lines carry the name that `currentPlugin` has when they are logged.
    explicit PluginLog_Class(const LoadedPlugin& currentPlugin) : currentPlugin_(currentPlugin) {}

    void LogPluginMessage(const QString& logMessage, qint32 logLevel) override;
    void LogUserErrorMessage(const QString& errorMessage) override { userMessages_.append(errorMessage); }

    QStringList UserMessages() const { return userMessages_; }
    void SetUserMessages(const QStringList& messages) { userMessages_ = messages; }
    QString FormattedMessage(const QString& joinWith, bool clearMessages);

private:
    const LoadedPlugin& currentPlugin_;
    QStringList userMessages_;
};

namespace Plugins_Code {

using ErrorBox = std::function<void(const QString& text, const QString& title)>;

/// Shows the gathered messages, one to a line, or the title itself when they say nothing.
void ShowPluginUserMessages(PluginLog_Class& log, const QString& title, bool clear, const ErrorBox& show);

}  // namespace Plugins_Code
}  // namespace corvana
