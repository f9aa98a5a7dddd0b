#pragma once

#include <functional>

namespace corvana {

class SettingsNode;

/// Each runs `steps`, gathering what they write to the node's file into one replacement, and gives their result.
/// A replacement that fails is an error to the caller, and leaves nothing in the cache. Inside another such run, the
/// replacement is left to that one.

/// What the steps wrote reaches the file even if they give false.
bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps);
/// For steps that stand for key writes, each of which would have reached the file at once: what they wrote reaches
/// it, and a replacement that fails is the key-write error, as theirs would have been.
void InOneKeyWrite(const SettingsNode& node, const std::function<void()>& steps);
/// Nothing reaches the file unless the steps give true, not even inside another run that goes on.
bool AllOrNothing(const SettingsNode& node, const std::function<bool()>& steps);

}  // namespace corvana
