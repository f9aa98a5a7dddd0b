#pragma once

#include <array>
#include <memory>

#include "settings/model/named_collection.h"
#include "settings/model/setting.h"

namespace corvana {

class Barcode_Collection;
class JobsSettings_Collection;
class Report_Collection;
class Routing_Collection;
class Uploads_Collection;
class ZTR_Collection;

/// The six collections, and the name of the current item of each.
///
/// Setting a name loads its item. A name that its collection lacks is reported and gives way to "_Default".
class CurrentItems : public virtual SettingsObject {
    std::unique_ptr<JobsSettings_Collection> jobs_;
    std::unique_ptr<Uploads_Collection> uploads_;
    std::unique_ptr<Routing_Collection> routes_;
    std::unique_ptr<ZTR_Collection> ztrs_;
    std::unique_ptr<Report_Collection> reports_;
    std::unique_ptr<Barcode_Collection> barcodes_;

public:
    TextSetting LastSettingName{this, "LastSettingName", DefaultItemName,
                                Naming(LastSettingName, jobs_, "job", "Jobs")};
    TextSetting LastReportName{this, "LastReportName", DefaultItemName,
                               Naming(LastReportName, reports_, "report", "Reports")};
    /// Set outside a save, it also turns an upload's second ODBC run into an upload of its own.
    TextSetting LastUploadName{this, "LastUploadName", DefaultItemName,
                               Naming(LastUploadName, uploads_, "upload", "Uploads", "Upload")};
    TextSetting LastRoutingName{this, "LastRoutingName", DefaultItemName,
                                Naming(LastRoutingName, routes_, "route", "Routes", "Routing")};
    TextSetting LastBarcodeName{this, "LastBarcodeName", DefaultItemName,
                                Naming(LastBarcodeName, barcodes_, "barcode", "Barcodes")};
    TextSetting LastZTRName{this, "LastZTRName", DefaultItemName, Naming(LastZTRName, ztrs_, "ztr", "ZTRs", "ZTR")};

    JobsSettings_Collection& Jobs() const { return *jobs_; }
    Uploads_Collection& Uploads() const { return *uploads_; }
    Routing_Collection& Routes() const { return *routes_; }
    ZTR_Collection& ZTRS() const { return *ztrs_; }
    Report_Collection& Reports() const { return *reports_; }
    Barcode_Collection& Barcodes() const { return *barcodes_; }

    /// Each gives the new list these settings' store, then puts it in place of the old one.
    void SetJobs(std::unique_ptr<JobsSettings_Collection> jobs);
    void SetUploads(std::unique_ptr<Uploads_Collection> uploads);
    void SetRoutes(std::unique_ptr<Routing_Collection> routes);
    void SetZTRS(std::unique_ptr<ZTR_Collection> ztrs);
    void SetReports(std::unique_ptr<Report_Collection> reports);
    void SetBarcodes(std::unique_ptr<Barcode_Collection> barcodes);

    /// Loads every item that is not loaded yet, in all six collections whatever happens in one.
    bool CompleteLoad();

    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;

protected:
    CurrentItems();
    ~CurrentItems() override;

    /// Lists each collection and loads its current item. Stops at a collection that fails.
    bool LoadParts() override;
    bool SaveCollections();
    void ClearCollections();

private:
    template <typename List>
    TextSetting::Options Naming(TextSetting& name, const std::unique_ptr<List>& slot, const char* itemNoun,
                                const char* listNoun, const char* section = "Settings");
    std::array<NamedCollectionBase*, 6> Collections() const;
    template <typename List>
    void Replace(std::unique_ptr<List>& slot, std::unique_ptr<List> list);
};

}  // namespace corvana
