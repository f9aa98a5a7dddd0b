#pragma once

#include <QObject>

#include "bare_plugin.h"
#include "interfaces/library.h"

/// A second library that gives the name "Scripted", as an older copy of a plug-in left beside it would. Its plug-in
/// offers nothing but the connection.
class Namesake : public QObject, public Corvana_Interfaces::IClassFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVANA_INTERFACES_IID FILE "description.json")
    Q_INTERFACES(Corvana_Interfaces::IClassFactory)

public:
    std::unique_ptr<Corvana_Interfaces::IConnection> CreateObject(const QString& className) override {
        if (className != u"Scripted.BarePlugin") return nullptr;
        return std::make_unique<corvana::test::BarePlugin>();
    }
};
