#pragma once

#include <memory>

#include "foundation/settings_store.h"
#include "settings/model/settings_context.h"
#include "support/testing.h"

namespace corvana::test {

/// A settings file in a folder of its own. Its text is given and taken with LF line ends.
class SettingsFile {
public:
    /// Without a text there is no file yet.
    explicit SettingsFile(const QByteArray& text = {});

    QString Path() const { return folder_.Path("Corvana.cfg"); }
    /// A new store, which sees the file as a restarted program would.
    std::shared_ptr<SettingsStore_Class> Open() const;

    QByteArray Text() const;
    /// The "key=value" lines of a section as they are in the file now.
    QStringList Lines(const QString& section) const;
    bool HasSection(const QString& section) const { return Open()->SectionExists(section); }

private:
    TempFolder folder_;
};

/// Stands in for the settings root in tests of the floors below it.
class FixedContext : public SettingsContext {
public:
    QString ApplicationPath() const override { return "/opt/corvana"; }
    QString ApplicationDataPath() const override { return "/data"; }
    QString RoutingFolder() const override { return "/data/Routing"; }
    qint32 PagesToScan_Default() const override { return 999; }
    QStringList JobNames() const override { return {}; }
    QString CurrentRouteErrorPath() const override { return "/data/Routing/Errors"; }
    ZTR_Class* CurrentZTR() const override { return currentZTR; }
    QString ExpandJobFolder(const QString& folder, JobSettings_Class&) override { return folder; }
    QString ExpandFieldTokens(const QString& text, bool) override { return text; }

    ZTR_Class* currentZTR = nullptr;
};

}  // namespace corvana::test
