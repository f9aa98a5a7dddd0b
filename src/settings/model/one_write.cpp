#include "settings/model/one_write.h"

#include "foundation/settings_store.h"
#include "platform/error.h"
#include "settings/model/settings_node.h"

namespace corvana {
namespace {

/// A batch that holds on to its store, because a step may make the node drop it.
struct HeldBatch {
    std::shared_ptr<SettingsStore_Class> store;
    FastINI_Class::Batch batch{Required(store).INIFile()};
};

}  // namespace

bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps) {
    // A batch for each item would copy a section that the items share once for each of them.
    if (Required(node.SettingsStore()).INIFile().InBatch()) return steps();

    HeldBatch held{node.SettingsStore()};
    const bool result = steps();
    held.batch.Commit();
    return result;
}

void InOneKeyWrite(const SettingsNode& node, const std::function<void()>& steps) {
    if (Required(node.SettingsStore()).INIFile().InBatch()) return steps();

    HeldBatch held{node.SettingsStore()};
    steps();
    held.batch.CommitKeys();
}

bool AllOrNothing(const SettingsNode& node, const std::function<bool()>& steps) {
    HeldBatch held{node.SettingsStore()};
    if (!steps()) return false;
    held.batch.Commit();
    return true;
}

}  // namespace corvana
