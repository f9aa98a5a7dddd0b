#pragma once

#include "settings/routing/routing_collection.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {

/// The routes of a settings file with the given text: listed, but not loaded.
class StoredRoutes {
public:
    explicit StoredRoutes(const QByteArray& text = {}) : file(text) { Restart(); }

    /// Forgets all that is not in the file.
    void Restart() {
        routes.SetSettingsStore(file.Open());
        EXPECT_TRUE(routes.Load(false));
    }

    Route_Class& Loaded(const QString& name) {
        Route_Class& route = Required(routes.Item(name));
        EXPECT_TRUE(route.EnsureLoaded());
        return route;
    }

    FixedContext context;
    SettingsFile file;
    Routing_Collection routes;
};

}  // namespace corvana::test
