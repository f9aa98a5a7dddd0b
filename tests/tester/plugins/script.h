#pragma once

#include <functional>

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

#include "interfaces/connection.h"

namespace corvana::test {

/// What the plug-in "Scripted" answers, and what it was asked. The test makes one; the library finds it through the
/// application object.
struct Script {
    using PluginPropertyList = Corvana_Interfaces::PluginPropertyList;

    Script() { qApp->setProperty("Script", QVariant::fromValue<void*>(this)); }
    ~Script() { qApp->setProperty("Script", {}); }
    Q_DISABLE_COPY_MOVE(Script)
    static Script& Current() { return *static_cast<Script*>(qApp->property("Script").value<void*>()); }

    /// By group: "Connection", "ZTR", "Upload", "Output", "Import". An optional group that is missing is not offered.
    QMap<QString, PluginPropertyList> groups{
        {"Connection", {}}, {"ZTR", {}}, {"Upload", {}}, {"Output", {}}, {"Import", {}}};
    Corvana_Interfaces::UploadFieldList fields{{.Name = "Title", .AllowedTypes = {"Text", "Memo"}}};
    bool allowsCustomFields = true;
    QStringList customFieldTypes{"Word", "Number"};
    bool connects = true;
    bool uploads = true;
    qint32 transferResult = 1;
    QString importedPath;
    qint32 entryMode = 0;
    qint32 hiddenValueMode = 1;
    QStringList visibleValues;
    QStringList hiddenValues;
    QList<qint32> browseResults;  ///< One for each call of BrowseProperty, which appends "+" to the value.
    /// By operation: runs inside it, and may throw.
    QMap<QString, std::function<void()>> during;

    Corvana_Interfaces::ILogging* log = nullptr;
    /// The calls that do something, each with its arguments: "Connect Server=here".
    QStringList calls;
};

}  // namespace corvana::test
