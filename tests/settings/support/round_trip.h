#pragma once

#include <functional>
#include <memory>

#include <QStringList>

namespace corvana {
class SettingsObject;
class SettingsStore_Class;
}  // namespace corvana

namespace corvana::test {

/// Makes the object under test over a store, ready to be loaded. Where it needs parents, the result owns them too
/// (see shared_ptr's aliasing constructor).
using ObjectMaker = std::function<std::shared_ptr<SettingsObject>(const std::shared_ptr<SettingsStore_Class>&)>;

/// The test that every settings class must pass, driven by its declarations: no two members share a key, and each one,
/// set to another value, survives a save, a fresh load and a copy to another file.
/// `irregularKeys` are left at their defaults and not compared; they need cases of their own.
void ExpectRoundTrip(const ObjectMaker& make, const QStringList& irregularKeys = {});

/// Gives every copied, stored setting a value other than the one it has; texts and numbers depend on `seed`.
void ChangeEverySetting(SettingsObject& object, qint32 seed = 0, const QStringList& irregularKeys = {});
/// "key=value" for every copied, stored setting, as held in memory.
QStringList HeldValues(const SettingsObject& object, const QStringList& irregularKeys = {});

/// An ObjectMaker for a class that needs no parent.
template <typename Named>
ObjectMaker MakerOf() {
    return [](const std::shared_ptr<SettingsStore_Class>& store) {
        auto object = std::make_shared<Named>();
        object->SetName("Sample");
        object->SetSettingsStore(store);
        return object;
    };
}

}  // namespace corvana::test
