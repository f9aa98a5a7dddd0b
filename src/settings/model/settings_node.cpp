#include "settings/model/settings_node.h"

#include <utility>

#include "platform/error.h"

namespace corvana {

void SettingsNode::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    store_ = std::move(store);
    changesSaved_ = false;
}

SettingsStore_Class& SettingsNode::Store() const {
    return Required(store_);
}

void SettingsNode::SetAutoLoad(bool on) {
    switches_ = {.autoLoad = on, .autoSave = switches_.autoSave && !on};
}

void SettingsNode::SetAutoSave(bool on) {
    switches_ = {.autoLoad = switches_.autoLoad && !on, .autoSave = on};
}

QString SettingsNode::ParentSectionName() const {
    return Required(parent_).SectionName();
}

void SettingsNode::InheritSettings(SettingsNode& item) {
    item.SetSettingsStore(store_);
    item.SetParent(this);
    item.SetAutoLoad(AutoLoad());
    item.SetAutoSave(AutoSave());
}

}  // namespace corvana
