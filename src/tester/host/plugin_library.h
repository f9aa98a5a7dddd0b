#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "tester/host/contract.h"

namespace corvana {

/// The description that is embedded in a plug-in library.
struct TypeLibrary {
    struct Class {
        QString Name;
        QStringList Interfaces;
    };

    QString Name;
    qint32 MajorVersion = 0;
    qint32 MinorVersion = 0;
    QList<Class> Classes;
};

/// Reads the description without running any code of the library. Throws when the file has none for this contract.
TypeLibrary ReadTypeLibrary(const QString& path);

/// Loads the library and makes a new object of the class "<library name>.<class name>"; throws when it cannot.
/// The library is never unloaded: its texts, errors and threads may outlive every object that it made.
std::unique_ptr<IConnection> CreatePluginObject(const QString& path, const QString& className);

using DotNetLoaderFactory = std::function<std::shared_ptr<DotNetPluginLoader>()>;

/// There is no .NET runtime here, so this loader recognises no file.
std::shared_ptr<DotNetPluginLoader> NewDotNetPluginLoader();

}  // namespace corvana
