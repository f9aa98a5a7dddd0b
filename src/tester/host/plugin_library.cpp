#include "tester/host/plugin_library.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include "interfaces/library.h"
#include "platform/error.h"

namespace corvana {
namespace {

Error CannotLoad(const QString& reason) {
    return {48, Plugins_Code::ModuleName, reason};
}

Error CannotCreate(const QString& className) {
    return {429, Plugins_Code::ModuleName, "Cannot create an object of the class " + className};
}

/// Qt would look for a relative name in its own plug-in folders.
QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

class AbsentDotNetLoader final : public DotNetPluginLoader {
public:
    bool LoadAssembly(const QString&) override { return false; }
    bool InspectAssembly(const QString&, QString&, QString&, QString&) override { return false; }
};

}  // namespace

TypeLibrary ReadTypeLibrary(const QString& path) {
    const QPluginLoader loader(Absolute(path));
    const QJsonObject embedded = loader.metaData();
    if (embedded.isEmpty()) throw CannotLoad(loader.errorString());
    if (const QString contract = embedded["IID"].toString(); contract != CORVANA_INTERFACES_IID) {
        throw CannotLoad(QString("'%1' was built for %2, not for %3").arg(path, contract, CORVANA_INTERFACES_IID));
    }

    const QJsonValue description = embedded["MetaData"];
    TypeLibrary library{
        description["Name"].toString(), description["MajorVersion"].toInt(), description["MinorVersion"].toInt(), {}};
    for (const QJsonValue entry : description["Classes"].toArray()) {
        library.Classes.append({entry["Name"].toString(), entry["Interfaces"].toVariant().toStringList()});
    }
    return library;
}

std::unique_ptr<IConnection> CreatePluginObject(const QString& path, const QString& className) {
    QPluginLoader loader(Absolute(path));
    // Resolved at once, a missing symbol fails this load instead of ending the program in some later call.
    loader.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
    if (!loader.load()) throw CannotLoad(loader.errorString());

    auto* factory = qobject_cast<Corvana_Interfaces::IClassFactory*>(loader.instance());
    auto object = factory ? factory->CreateObject(className) : nullptr;
    if (!object) throw CannotCreate(className);
    return object;
}

std::shared_ptr<DotNetPluginLoader> NewDotNetPluginLoader() {
    return std::make_shared<AbsentDotNetLoader>();
}

}  // namespace corvana
