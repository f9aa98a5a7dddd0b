#pragma once

#include "settings/definitions/barcode.h"
#include "settings/model/named_collection.h"

namespace corvana {

/// The barcode print definitions of one settings file.
class Barcode_Collection final : public NamedCollection<Barcode_Class> {
public:
    Barcode_Collection()
        : NamedCollection({
              .namesSection = "Barcodes",
              .namesKey = "BarcodeNames",
              .loadingLine = "Loading Barcode Settings",
              .savingLine = "Saving barcode settings",
              .savingItemsLine = "Saving Barcodes",
          }) {}

    /// The file keeps its other sections, but afterwards lists these definitions alone.
    bool ExportItemsTo(const QString& filePath, const QStringList& itemNames, bool overwrite) {
        Barcode_Collection exported;
        return ExportItems(exported, filePath, itemNames, overwrite);
    }

    NameEvent& BarcodeTransfering = transfering_;
    NameEvent& BarcodeCopying = copying_;
    NameEvent& BarcodeLoading = loading_;
    NameEvent& BarcodeTransfered = transfered_;
    NameEvent& BarcodeCopied = copied_;

    void RaiseBarcodeTransfering(QString& itemName) { Raise(transfering_, itemName); }
    void RaiseBarcodeTransfered(QString& itemName) { Raise(transfered_, itemName); }
};

}  // namespace corvana
