#pragma once

#include "session.h"

namespace folder_store {

/// Copies a document out of the store.
class Importer final : public IImport {
public:
    explicit Importer(Session& session) : session_(session) {}

    PluginPropertyList Properties() override;
    qint32 Import(const QString& targetFolder, PluginPropertyList& properties, QString& documentPath) override;
    qint32 BrowseProperty(const QString& propertyName, PluginPropertyList& properties, QString& value) override;

private:
    /// The documents of the chosen cabinet, or of all when none is chosen.
    QStringList References(const PluginPropertyList& properties) const;

    Session& session_;
};

}  // namespace folder_store
