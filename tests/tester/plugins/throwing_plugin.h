/*
 * Fails in a chosen way wherever it is called, so that a host's handling of exceptions can be
 * tried at each entry point. The overrides pass their own name to one helper, which reads the
 * environment on each call, so the kind can change while the object lives.
 */
#pragma once

#include <stdexcept>

#include "interfaces/connection.h"

namespace corvana::test {

using namespace Corvana_Interfaces;

/// Throws from every operation. CORVANA_TEST_THROW says what: "std", "other", or else the contract's error.
class ThrowingPlugin final : public IConnection {
public:
    ThrowingPlugin() {
        // Only this value stops the object from being made; with others it is built and fails at
        // the first call.
        if (qgetenv("CORVANA_TEST_THROW") == "constructor") Throw("constructor");
    }

    PluginPropertyList ConnectionProperties() override { Throw("ConnectionProperties"); }
    IImport* ImportInterface() override { Throw("ImportInterface"); }
    IOutput* OutputInterface() override { Throw("OutputInterface"); }
    IZTRBrowse* ZTRInterface() override { Throw("ZTRInterface"); }
    IUpload* UploadInterface() override { Throw("UploadInterface"); }
    qint32 UploadValue() override { Throw("UploadValue"); }
    void Initialise(ISystemSettings&, ILogging&, bool&) override { Throw("Initialise"); }
    void Connect(PluginPropertyList&, bool&) override { Throw("Connect"); }
    void Disconnect(bool) override { Throw("Disconnect"); }
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { Throw("BrowseProperty"); }
    void RecentDocumentInfo(qint32, QString&, qint32&) override { Throw("RecentDocumentInfo"); }

private:
    // As this never returns, the overrides with a result need no return statement.
    [[noreturn]] static void Throw(const char* operation) {
        // A type local to the function cannot be named by a handler elsewhere, so only a catch-all
        // handler gets it.
        struct PrivateType {};
        const QByteArray kind = qgetenv("CORVANA_TEST_THROW");
        if (kind == "std") throw std::runtime_error(operation);
        if (kind == "other") throw PrivateType{};
        throw Error(4711, "Throwing", operation);
    }
};

}  // namespace corvana::test
