#pragma once

#include <functional>

namespace corvana {

class SettingsNode;

/// Both run `steps`, gathering what they write to the node's file into one replacement, and give their result.
/// A replacement that fails is an error to the caller, and leaves nothing in the cache. Inside another such run, the
/// replacement is left to that one.

/// What the steps wrote reaches the file even if they give false.
bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps);
/// Nothing reaches the file unless the steps give true, not even inside another run that goes on.
bool AllOrNothing(const SettingsNode& node, const std::function<bool()>& steps);

}  // namespace corvana
