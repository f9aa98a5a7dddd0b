#pragma once

#include <memory>

#include <QString>
#include <QtPlugin>

#include "interfaces/connection.h"

/// The contract's identifier and version. It is a macro because Qt's meta-object compiler needs a literal.
#define CORVANA_INTERFACES_IID "{54054DAB-051F-4CA3-BB7E-ADEDF844CA03}/4.2"

namespace Corvana_Interfaces {

/// The root object of a plug-in library. The CMake function corvana_add_plugin() writes one for you.
class IClassFactory {
public:
    virtual ~IClassFactory() = default;

    /// A new object of the class "<library name>.<class name>", or null when the library has no such class.
    virtual std::unique_ptr<IConnection> CreateObject(const QString& className) = 0;
};

}  // namespace Corvana_Interfaces

Q_DECLARE_INTERFACE(Corvana_Interfaces::IClassFactory, CORVANA_INTERFACES_IID)
