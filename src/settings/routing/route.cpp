#include "settings/routing/route.h"

#include <algorithm>
#include <utility>

#include "foundation/debug_code.h"
#include "settings/model/older_engine_switches.h"
#include "settings/routing/routing_collection.h"

namespace corvana {
namespace {

constexpr char BarcodeSwitch[] = "UseBCRForRouting";
constexpr char OCRSwitch[] = "UseOCRForRouting";
constexpr char TemplateSwitch[] = "UseTemplateForRouting";

std::optional<qint32> RoutingTypeOfSwitches(const OwnKeys& keys) {
    if (!keys[BarcodeSwitch].Exists() && !keys[TemplateSwitch].Exists()) return std::nullopt;
    if (BoolFamily::Read(keys[BarcodeSwitch])) return Route_Class::ByBarcode;
    return BoolFamily::Read(keys[TemplateSwitch]) ? Route_Class::ByTemplate : Route_Class::ByOtherMeans;
}

std::optional<qint32> EngineOfSwitches(const OwnKeys& keys) {
    const auto exists = [&](const QString& key) { return keys[key].Exists(); };
    if (std::ranges::none_of(OlderEngineSwitches::Keys(), exists)) return std::nullopt;
    return OlderEngineSwitches::Engine(keys);
}

}  // namespace

Route_Class::Route_Class() = default;
Route_Class::~Route_Class() = default;

QString Route_Class::FilesToSkip() const {
    Debug_Code::TodoMessage(Kind().className, "FilesToSkip", "The patterns are fixed, not a setting");
    return "*.bad|*.db";
}

Routing_Collection* Route_Class::Parent() const {
    return ParentAs<Routing_Collection>();
}

const SettingsKind& Route_Class::Kind() const {
    static constexpr SettingsKind kind{
        .className = "Route_Class",
        .defaultsSection = "ROUTE DEFAULTS",
        .logNoun = "Route",
    };
    return kind;
}

void Route_Class::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    rules_.SetSettingsStore(store);
    NamedSettings::SetSettingsStore(std::move(store));
}

bool Route_Class::LoadParts() {
    const bool complete = rules_.Load();
    if (rules_.Count() == 0) {
        Debug_Code::DebugMessage("No rules available to set the current rule", LogLevel::Warning);
    } else if (!rules_.Contains(LastRoutingRule.Held())) {
        LastRoutingRule.SetInMemory(rules_.names().constLast());
    }
    return complete;
}

void Route_Class::CopyRulesFrom(SettingsObject& source) {
    if (&source == this) return;

    if (!dynamic_cast<Route_Class&>(source).rules_.CopyAllTo(rules_)) {
        throw Error(Errors::InvalidArgument().Number(), Kind().className, "The rules of the route cannot be copied");
    }
}

TextSetting::Options Route_Class::NamesARule() {
    return {
        .afterSet =
            [this] {
                if (RouteRule_Class* rule = rules_.Item(LastRoutingRule.Held())) rule->EnsureLoaded();
            },
        .write =
            [this](const QString& name) {
                if (rules_.Contains(name)) LastRoutingRule.WriteByRule(name);
            },
    };
}

LongSetting::Options Route_Class::TakenOverFromRoutingSwitches() {
    return {.olderKeys = {BarcodeSwitch, OCRSwitch, TemplateSwitch}, .takeOver = RoutingTypeOfSwitches};
}

LongSetting::Options Route_Class::TakenOverFromEngineSwitches() {
    return {
        .olderKeys = OlderEngineSwitches::Keys(),
        .takeOver = EngineOfSwitches,
        .read = [this] { return ReadOCREngine(); },
    };
}

qint32 Route_Class::ReadOCREngine() const {
    // Where the first switch is there, the switches go even before the route's own key.
    const OwnKeys keys = OCREngine.Neighbours();
    return OlderEngineSwitches::AreIn(keys) ? OlderEngineSwitches::Engine(keys) : OCREngine.ReadByRule();
}

}  // namespace corvana
