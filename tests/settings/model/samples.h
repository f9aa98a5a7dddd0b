/*
 * Builds small settings objects on the real base classes, so that tests can reach the options of a
 * setting one at a time. A Sample keeps its own values in a section named after it and measures
 * them against a shared defaults section. Its dots are loaded, saved and copied along with it
 * through the part hooks, and Samples holds such objects by name.
 */
#pragma once

#include "settings/model/named_collection.h"
#include "settings/model/numbered_collection.h"
#include "settings/model/plugin_values.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana::test {

class Dot : public NumberedSettings {
public:
    LongSetting X{this, "X", 5};
    TextSetting Label{this, "Label"};

    const SettingsKind& Kind() const override {
        static constexpr SettingsKind kind{.className = "Dot", .defaultsSection = "DOT DEFAULTS"};
        return kind;
    }
};

class Dots : public NumberedCollection<Dot> {
public:
    explicit Dots(SettingsNode* parent) : NumberedCollection(parent, {.className = "Dots", .countKey = "DotCount"}) {}
    using NumberedCollection::CopyItems;
};

class SampleBasics : public virtual SettingsObject {
public:
    BoolSetting Duplex{this, "UseDuplex", false};
    // Clamps after the read: a stored 300 becomes 255.
    LongSetting Threshold{this, "Threshold", 7, {.afterRead = AtMost<255>}};
    DoubleSetting Gap{this, "Gap", 1.5};
    TextSetting Prefix{this, "PrefixText", "Image_", {.defaultsKey = "Prefix", .createsDefault = false}};
    PathSetting Errors{this, "Errors", UnderDataFolder("Errors"), {.rule = OwnSectionOnly}};
    EncryptedSetting Password{this, "Password"};
    TextSetting Query{this, "Query", "", {.codec = LineBreaksAs("\\013")}};
    SlotArray<TextSetting, 2> Server{this, "Server"};
    // With bareFirstSlot the keys are Port and Port1, where Server has Server0 and Server1.
    SlotArray<LongSetting, 2> Port{this, "Port", 21, {.bareFirstSlot = true}};
    LongSetting Source{this, "Source", 0, {.olderKeys = {"Import"}, .takeOver = FromImport}};
    BoolSetting Retain{this, "Retain", false, {.rule = NotStored}};
    // Final=4 in a file is neither taken into the value nor changed by a save.
    LongSetting Final{this, "Final", 0, {.copyIf = Never}};

private:
    // Import=True gives 1; a false result gives no value, so nothing is taken over.
    static std::optional<qint32> FromImport(const OwnKeys& keys) {
        return BoolFamily::Read(keys["Import"]) ? std::optional(1) : std::nullopt;
    }
};

class Sample : public NamedSettings, public SampleBasics, public PluginValues {
public:
    SettingsKind kind{.className = "Sample", .defaultsSection = "SAMPLE DEFAULTS", .logNoun = "Sample"};
    Dots dots{this};

    const SettingsKind& Kind() const override { return kind; }
    QString SectionName() const override { return "Sample_" + Name(); }
    // The dots need the same store, or LoadParts and SaveParts would not reach the sample's file.
    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override {
        dots.SetSettingsStore(store);
        NamedSettings::SetSettingsStore(store);
    }

protected:
    bool LoadParts() override { return dots.Load(); }
    bool SaveParts() override { return dots.Save(true); }
    // The reference cast throws std::bad_cast if the target is not a Sample.
    bool CopyPartsTo(SettingsObject& target) override {
        return dots.CopyItems(dynamic_cast<Sample&>(target).dots, dots.Keys(), true);
    }
};

class Samples : public NamedCollection<Sample> {
public:
    explicit Samples(std::shared_ptr<SettingsStore_Class> store = {})
        : NamedCollection({.namesSection = "Samples", .namesKey = "Names"}) {
        SetSettingsStore(std::move(store));
    }

    bool ExportItemsTo(const QString& path, const QStringList& itemNames) {
        Samples exported;
        return ExportItems(exported, path, itemNames, true);
    }

    NameEvent& Copying = copying_;
    NameEvent& Transfered = transfered_;
};

}  // namespace corvana::test
