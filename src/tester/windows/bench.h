#pragma once

#include <functional>

#include "tester/host/contract.h"
#include "tester/windows/action_queue.h"

class QAbstractButton;
class QWidget;

namespace corvana {

class PluginHost;
class PropertyGroup;
class SettingsStore_Class;

/// What the parts of the bench window share, and what they ask of each other.
class Bench {
public:
    /// The name under which every part reports its errors.
    static constexpr char ObjectName[] = "Testing_Form";

    Bench(PluginHost& host, SettingsStore_Class& store) : Host(host), Store(store) {}
    virtual ~Bench() = default;
    Q_DISABLE_COPY_MOVE(Bench)

    PluginHost& Host;
    SettingsStore_Class& Store;
    /// Whatever calls the plug-in, or changes what it was given, goes through here.
    ActionQueue Actions;
    /// A connect succeeded, and neither a full disconnect nor a load has followed.
    bool Connected = false;

    /// Makes the action that of the button. If by its turn the button is disabled, it is dropped.
    void OnClick(QAbstractButton& button, std::function<void()> action);

    /// Throws when no plug-in object is loaded.
    IConnection& Plugin() const;
    QString PluginName() const;
    /// Says whether the call returned. An error that it throws is logged under the name of the plug-in.
    bool CallPlugin(const std::function<void()>& call) const;
    /// Shows the messages that the plug-in has left for the user in an error box, and forgets them.
    void ShowPluginUserMessages(QWidget* owner, const QString& title) const;

    virtual bool SmartConnect() const = 0;
    virtual void Connect() = 0;
    virtual void SmartDisconnect() = 0;
    virtual void ReloadAllProperties() = 0;
    /// Parks the editors of every other group, and places or parks those of this one.
    virtual void RefreshOverlays(PropertyGroup& group, bool show) = 0;
};

}  // namespace corvana
