#pragma once

#include "settings/definitions/report.h"
#include "settings/model/named_collection.h"

namespace corvana {

/// The report selections of one settings file.
class Report_Collection final : public NamedCollection<Report_Class> {
public:
    Report_Collection()
        : NamedCollection({
              .namesSection = "Reports",
              .namesKey = "ReportNames",
              .loadingLine = "Loading Report Settings",
              .savingLine = "Saving Report settings",
              .savingItemsLine = "Saving Reports",
          }) {}

    QStringList reportnames() const { return names(); }

    /// The file keeps its other sections, but afterwards lists these selections alone.
    bool ExportItemsTo(const QString& filePath, const QStringList& itemNames, bool overwrite) {
        Report_Collection exported;
        return ExportItems(exported, filePath, itemNames, overwrite);
    }

    NameEvent& ReportTransfering = transfering_;
    NameEvent& ReportCopying = copying_;
    NameEvent& ReportLoading = loading_;
    NameEvent& ReportTransfered = transfered_;
    NameEvent& ReportCopied = copied_;

    void RaiseReportTransfering(QString& itemName) { Raise(transfering_, itemName); }
    void RaiseReportTransfered(QString& itemName) { Raise(transfered_, itemName); }
};

}  // namespace corvana
