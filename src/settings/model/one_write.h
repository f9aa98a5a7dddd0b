#pragma once

#include <functional>

namespace corvana {

class SettingsNode;

/// Both run `steps`, gathering what they write to the node's file into one replacement, and give their result.
/// A replacement that fails is an error to the caller. Inside another such run, that one decides what is written.

/// What the steps wrote reaches the file even if they give false.
bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps);
/// Nothing reaches the file unless the steps give true, and what does not reach it leaves the cache too.
bool AllOrNothing(const SettingsNode& node, const std::function<bool()>& steps);

}  // namespace corvana
