#include "settings/model/one_write.h"

#include "foundation/settings_store.h"
#include "platform/error.h"
#include "settings/model/settings_node.h"

namespace corvana {

bool InOneWrite(const SettingsNode& node, const std::function<bool()>& steps) {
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
