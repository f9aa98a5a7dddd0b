#include "settings/model/one_write.h"

#include "foundation/settings_store.h"
#include "platform/error.h"
#include "settings/model/settings_node.h"

namespace corvana {

bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps) {
    // A batch for each item would copy a section that the items share once for each of them.
    if (Required(node.SettingsStore()).INIFile().InBatch()) return steps();

    bool result = false;
    AllOrNothing(node, [&] {
        result = steps();
        return true;
    });
    return result;
}

bool AllOrNothing(const SettingsNode& node, const std::function<bool()>& steps) {
    // Held here, because a step may make the node drop its store.
    const std::shared_ptr<SettingsStore_Class> store = node.SettingsStore();
    FastINI_Class::Batch batch(Required(store).INIFile());
    if (!steps()) return false;
    batch.Commit();
    return true;
}

}  // namespace corvana
