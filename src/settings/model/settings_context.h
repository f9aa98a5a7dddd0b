#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace corvana {

class JobSettings_Class;
class ZTR_Class;

/// What settings objects need from the floors above them. The settings root implements it.
/// A context is the current one from its construction until a newer one is made or it ends.
class SettingsContext {
public:
    /// Having none is an error.
    static SettingsContext& Current();

    SettingsContext();
    virtual ~SettingsContext();
    Q_DISABLE_COPY_MOVE(SettingsContext)

    virtual QString ApplicationPath() const = 0;
    virtual QString ApplicationDataPath() const = 0;
    virtual QString RoutingFolder() const = 0;
    virtual qint32 PagesToScan_Default() const = 0;
    virtual QStringList JobNames() const = 0;
    /// The error folder of the current route.
    virtual QString CurrentRouteErrorPath() const = 0;
    /// Null when there is none.
    virtual ZTR_Class* CurrentZTR() const = 0;

    /// A job's default folder with its system tokens expanded for this moment.
    virtual QString ExpandJobFolder(const QString& folder, JobSettings_Class& job) = 0;
    /// A field's output text with its field tokens expanded from the current template.
    virtual QString ExpandFieldTokens(const QString& text, bool force) = 0;
};

/// Computed defaults: a folder below the data folder or the routing folder as they are at the time.
std::function<QString()> UnderDataFolder(const char* folder);
std::function<QString()> UnderRoutingFolder(const char* folder);

}  // namespace corvana
