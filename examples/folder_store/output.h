#pragma once

#include "session.h"

namespace folder_store {

/// Files a finished document, as the next version of an earlier one when the host names that.
class Outputter final : public IOutput {
public:
    explicit Outputter(Session& session) : session_(session) {}

    PluginPropertyList Properties() override;
    qint32 Output(const QString& documentPath, PluginPropertyList& properties,
                  const QString& previousDocumentReference) override;
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { return BrowseResult::NothingToDo; }

private:
    Session& session_;
};

}  // namespace folder_store
