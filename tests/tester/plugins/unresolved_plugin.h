#pragma once

#include "bare_plugin.h"

namespace corvana::test {

void DefinedNowhere();

/// Calls a function that no library defines, but only when it is asked to connect.
class UnresolvedPlugin final : public BarePlugin {
public:
    void Connect(PluginPropertyList&, bool&) override { DefinedNowhere(); }
};

}  // namespace corvana::test
