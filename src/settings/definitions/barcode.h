#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/setting.h"

namespace corvana {

/// A named set of settings for printing barcodes.
class Barcode_Class final : public NamedSettings {
public:
    Barcode_Class();
    ~Barcode_Class() override;

    TextSetting BarcodeValue{this, "BarcodeValue", ""};
    TextSetting BarcodeSuffix{this, "BarcodeSuffix", ""};
    LongSetting BarcodeStyle{this, "BarcodeStyle", 3};
    TextSetting BarcodeDescription{this, "BarcodeDescription", ""};

    LongSetting BarcodeHeight{this, "BarcodeHeight", 200};
    LongSetting BarcodeBarsize{this, "BarcodeBarsize", 5};
    LongSetting BarcodeValueGap{this, "BarcodeValueGap", 3};
    LongSetting BarcodeTextFontSize{this, "BarcodeTextFontSize", 36};

    LongSetting BarcodePrinterNumber{this, "BarcodePrinterNumber", 0};
    BoolSetting BarCodePrintVertically{this, "BarCodePrintVertically", false};  // stored files have this capital C
    LongSetting BarcodePrinterXOffset{this, "BarcodePrinterXOffset", 0};
    LongSetting BarcodePrinterYOffset{this, "BarcodePrinterYOffset", 0};
    LongSetting BarcodePrinterCopies{this, "BarcodePrinterCopies", 1};
    BoolSetting BarcodeIncrementSuffix{this, "BarcodeIncrementSuffix", false};

    const SettingsKind& Kind() const override;
    QString SectionName() const override { return "Barcodes_" + Name(); }
};

}  // namespace corvana
