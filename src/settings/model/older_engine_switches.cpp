#include "settings/model/older_engine_switches.h"

namespace corvana::OlderEngineSwitches {
namespace {

struct Switch {
    const char* key;
    qint32 engine;
};

constexpr Switch Switches[] = {{"UseOCREngine1", 0}, {"UseOP12", 2}, {"UseOP14", 3}, {"UseOP15", 4}, {"UseOP16", 5}};

}  // namespace

QStringList Keys() {
    QStringList keys;
    for (const Switch& each : Switches) {
        keys << each.key;
    }
    return keys;
}

bool AreIn(const OwnKeys& keys) {
    return keys[Switches[0].key].Exists();
}

qint32 Engine(const OwnKeys& keys) {
    for (const Switch& each : Switches) {
        if (BoolFamily::Read(keys[each.key])) return each.engine;
    }
    return 0;
}

}  // namespace corvana::OlderEngineSwitches
