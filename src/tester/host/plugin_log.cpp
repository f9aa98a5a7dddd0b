#include "tester/host/plugin_log.h"

#include "foundation/debug_code.h"
#include "foundation/text_ops.h"

namespace corvana {

void PluginLog_Class::LogPluginMessage(const QString& logMessage, qint32 logLevel) {
    Debug_Code::DebugMessage('#' + currentPlugin_.Name + ": " + logMessage, logLevel);
}

QString PluginLog_Class::FormattedMessage(const QString& joinWith, bool clearMessages) {
    QString text = userMessages_.join(joinWith);
    if (clearMessages) userMessages_.clear();
    return text;
}

void Plugins_Code::ShowPluginUserMessages(PluginLog_Class& log, const QString& title, bool clear,
                                          const ErrorBox& show) {
    const QString text = log.FormattedMessage("\r\n", clear);
    show(TextOps::Trim(text).isEmpty() ? title : text, title);
}

}  // namespace corvana
