#pragma once

#include <QString>
#include <QStringList>

#include "interfaces/records.h"

namespace Corvana_Interfaces {

/// The host's way to plug-ins that are .NET assemblies.
class DotNetPluginLoader {
public:
    static constexpr char ClassId[] = "{14D57EDB-8077-4CA5-AA18-F41BB5043B20}";
    static constexpr char Id[] = "{7C9E09DB-108F-4626-BAA1-E0ABBEDDACBA}";
    virtual ~DotNetPluginLoader() = default;

    /// On true the loader itself is the plug-in object, so a loader that can succeed also implements IConnection.
    virtual bool LoadAssembly(const QString& path) = 0;
    /// True when the file is a .NET plug-in, which the three texts then describe.
    virtual bool InspectAssembly(const QString& path, QString& name, QString& version, QString& connectionClass) = 0;
};

class UploadFieldHelper {
public:
    static constexpr char ClassId[] = "{6D0EB7CE-7DB4-4135-BB2A-991CD23577FF}";
    static constexpr char Id[] = "{D6D4684E-8634-447C-BC61-8CE356E7A991}";

    static QStringList FieldNames(const UploadFieldList& fields) {
        QStringList names;
        for (const UploadField& field : fields) {
            names.append(field.Name);
        }
        return names;
    }
};

}  // namespace Corvana_Interfaces
