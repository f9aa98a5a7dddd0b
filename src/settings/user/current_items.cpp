/*
 * Keeps six collections in step with the six settings that name their current items. Naming builds
 * the hooks of each name setting: setting a name looks the item up in its collection, loads it if
 * needed, or falls back to the default item. A load therefore fills a collection first and then
 * sets its name to itself to run those hooks. The collections share the settings' store, so both a
 * new store and a replaced collection pass through here.
 */
#include "settings/user/current_items.h"

#include <type_traits>

#include "foundation/debug_code.h"
#include "platform/error.h"
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/routing/routing_collection.h"
#include "settings/templates/ztr_collection.h"
#include "settings/uploads/uploads_collection.h"

namespace corvana {
namespace {

// With a default item in the list, the name in memory changes to it, and a missing job "Scan1" is
// reported as "'Scan1' not found using default job as current job". Without one the name stays as
// it is and the report is the only effect.
void ReplaceMissingName(TextSetting& name, const NamedCollectionBase& list, const char* itemNoun,
                        const char* listNoun) {
    const bool hasDefault = list.Contains(DefaultItemName);
    const QString detail =
        hasDefault
            ? QString("'%1' not found using default %2 as current %2").arg(name.Held(), itemNoun)
            : QString("%1 '%2' and '%3' not found. this will cause errors").arg(listNoun, name.Held(), DefaultItemName);
    Debug_Code::ReportError("UserSettings_Class", name.Key(), detail);
    if (hasDefault) name.SetInMemory(DefaultItemName);
}

}  // namespace

CurrentItems::CurrentItems()
    : jobs_(std::make_unique<JobsSettings_Collection>()),
      uploads_(std::make_unique<Uploads_Collection>()),
      routes_(std::make_unique<Routing_Collection>()),
      ztrs_(std::make_unique<ZTR_Collection>()),
      reports_(std::make_unique<Report_Collection>()),
      barcodes_(std::make_unique<Barcode_Collection>()) {}

// Defined here because destroying the unique_ptr members needs the complete collection types,
// which the header only declares.
CurrentItems::~CurrentItems() = default;

// Runs while `name` itself is still being constructed, so it may only bind the reference and not
// use the setting. The hooks keep `name` and `slot` by reference, as both are members, but copy
// the two nouns, which are parameters and end with this call.
template <typename List>
TextSetting::Options CurrentItems::Naming(TextSetting& name, const std::unique_ptr<List>& slot, const char* itemNoun,
                                          const char* listNoun, const char* section) {
    // Through the slot, since a setter may put another list in place of this one.
    const auto makeCurrent = [&, itemNoun, listNoun] {
        List& list = *slot;
        if (auto* item = list.Item(name.Held())) {
            if (!item->isLoaded()) item->Load();
            // The branch is discarded for the other list types, so they need no
            // ConvertSecondODBCRun.
            if constexpr (std::is_same_v<List, Uploads_Collection>) {
                if (!AutoSave()) list.ConvertSecondODBCRun(name.Held());
            }
        } else if (list.Count() > 0) {
            // An empty list is passed over in silence, so a name set before its collection has any
            // items is kept.
            ReplaceMissingName(name, list, itemNoun, listNoun);
        }
    };
    // A name that the list lacks is not written, which leaves the stored name alone.
    const auto writeIfListed = [&name, &slot](const QString& value) {
        if (slot->Contains(value)) name.WriteByRule(value);
    };
    return {.section = InSection(section),
            .afterRead = [](const QString& stored) { return stored.isEmpty() ? DefaultItemName : stored; },
            .afterSet = makeCurrent,
            .write = writeIfListed};
}

// Built anew on each call, so it follows a replaced list. The order differs from that of
// LoadParts.
std::array<NamedCollectionBase*, 6> CurrentItems::Collections() const {
    return {&Jobs(), &ZTRS(), &Routes(), &Uploads(), &Reports(), &Barcodes()};
}

template <typename List>
void CurrentItems::Replace(std::unique_ptr<List>& slot, std::unique_ptr<List> list) {
    // The store is handed over before the move, so an exception here leaves the old list in place.
    // The move then destroys the old list, and references obtained earlier from Jobs() and its
    // siblings end with it.
    Required(list).SetSettingsStore(SettingsStore());
    slot = std::move(list);
}

void CurrentItems::SetJobs(std::unique_ptr<JobsSettings_Collection> jobs) {
    Replace(jobs_, std::move(jobs));
}

void CurrentItems::SetUploads(std::unique_ptr<Uploads_Collection> uploads) {
    Replace(uploads_, std::move(uploads));
}

void CurrentItems::SetRoutes(std::unique_ptr<Routing_Collection> routes) {
    Replace(routes_, std::move(routes));
}

void CurrentItems::SetZTRS(std::unique_ptr<ZTR_Collection> ztrs) {
    Replace(ztrs_, std::move(ztrs));
}

void CurrentItems::SetReports(std::unique_ptr<Report_Collection> reports) {
    Replace(reports_, std::move(reports));
}

void CurrentItems::SetBarcodes(std::unique_ptr<Barcode_Collection> barcodes) {
    Replace(barcodes_, std::move(barcodes));
}

void CurrentItems::SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) {
    for (NamedCollectionBase* list : Collections()) {
        list->SetSettingsStore(store);
    }
    // The move comes last, since the loop still needs the store for every list.
    SettingsObject::SetSettingsStore(std::move(store));
}

bool CurrentItems::LoadParts() {
    const auto load = [](NamedCollectionBase& list, TextSetting& currentName) {
        if (!list.Load(/*addMissingDefault=*/true)) return false;
        // Looks like a no-op, but setting the name runs its afterSet hook, which loads the current
        // item. The list must be loaded first, or the hook would not find the name.
        currentName.Set(currentName());
        return true;
    };
    return load(Jobs(), LastSettingName) && load(Routes(), LastRoutingName) && load(Uploads(), LastUploadName) &&
           load(ZTRS(), LastZTRName) && load(Reports(), LastReportName) && load(Barcodes(), LastBarcodeName);
}

bool CurrentItems::CompleteLoad() {
    bool complete = true;
    for (NamedCollectionBase* list : Collections()) {
        // Unlike the && in LoadParts, &= still makes the call after an earlier failure.
        complete &= list->CompleteLoad();
    }
    return complete;
}

bool CurrentItems::SaveCollections() {
    bool saved = true;
    for (NamedCollectionBase* list : Collections()) {
        saved &= list->Save(/*saveItems=*/true);
    }
    return saved;
}

void CurrentItems::ClearCollections() {
    for (NamedCollectionBase* list : Collections()) {
        list->Clear();
    }
}

}  // namespace corvana
