#pragma once

#include "tester/plugins/bare_plugin.h"

namespace corvana::test {

/// Lets a test work the running program from outside. When it is loaded it prints "up", then answers each line of the
/// standard input with one line, and at the end of the input chooses File > Exit. Words are separated by tabs.
///
///     read <key path>            the value
///     save <key path> <value>    "saved", or "failed"
///     errors                     those that the debug window shows
class RemoteControl final : public BarePlugin {
public:
    void Initialise(Corvana_Interfaces::ISystemSettings& settings, Corvana_Interfaces::ILogging&, bool&) override;
};

}  // namespace corvana::test
