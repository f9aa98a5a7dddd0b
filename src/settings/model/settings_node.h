#pragma once

#include <memory>

#include <QString>

namespace corvana {

class SettingsStore_Class;

/// What settings objects and their collections have in common: a store, a parent and the two switches.
class SettingsNode {
public:
    SettingsNode() = default;
    virtual ~SettingsNode() = default;
    Q_DISABLE_COPY_MOVE(SettingsNode)

    const std::shared_ptr<SettingsStore_Class>& SettingsStore() const { return store_; }
    /// An owner overrides this to hand the store on to what it holds.
    virtual void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store);
    /// The store, for use: not having one is an error.
    SettingsStore_Class& Store() const;

    /// While AutoLoad is on, getting a setting reads the store; while AutoSave is on, setting one writes it.
    /// Turning either on turns the other off.
    bool AutoLoad() const { return switches_.autoLoad; }
    bool AutoSave() const { return switches_.autoSave; }
    virtual void SetAutoLoad(bool on);
    virtual void SetAutoSave(bool on);

    bool ChangesSaved() const { return changesSaved_; }
    void SetChangesSaved(bool saved) { changesSaved_ = saved; }

    /// The link does not own.
    void SetParent(SettingsNode* parent) { parent_ = parent; }

    virtual QString SectionName() const = 0;

    /// Puts both switches back as they were when it was made.
    class [[nodiscard]] SwitchGuard;

protected:
    struct Switches {
        bool autoLoad = false;
        bool autoSave = false;
    };

    void SetSwitches(Switches switches) { switches_ = switches; }

    template <typename Owner>
    Owner* ParentAs() const {
        return dynamic_cast<Owner*>(parent_);
    }
    QString ParentSectionName() const;

    /// Makes `item` this node's own: it takes the store and the switches.
    void InheritSettings(SettingsNode& item);

private:
    std::shared_ptr<SettingsStore_Class> store_;
    SettingsNode* parent_ = nullptr;
    Switches switches_;
    bool changesSaved_ = false;
};

class SettingsNode::SwitchGuard {
public:
    explicit SwitchGuard(SettingsNode& node) : node_(node), before_(node.switches_) {}
    ~SwitchGuard() { node_.switches_ = before_; }
    Q_DISABLE_COPY_MOVE(SwitchGuard)

private:
    SettingsNode& node_;
    Switches before_;
};

}  // namespace corvana
