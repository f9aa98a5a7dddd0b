#pragma once

#include "session.h"

namespace folder_store {

/// Looks up documents by title; the hidden value is the document's reference.
class FieldBrowser final : public IZTRBrowse {
public:
    explicit FieldBrowser(Session& session) : session_(session) {}

    PluginPropertyList Properties() override;
    qint32 Browse(PluginPropertyList& properties, QStringList& visibleValues, QStringList& hiddenValues) override;
    qint32 EntryMode(PluginPropertyList& properties) override;
    qint32 HiddenValueMode(PluginPropertyList&) override { return WithHiddenValue; }
    qint32 BrowseProperty(const QString&, PluginPropertyList&, QString&) override { return BrowseResult::NothingToDo; }

private:
    Session& session_;
};

}  // namespace folder_store
