#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How pages are scanned, and what the scanner can do.
class JobScanner : public virtual SettingsObject {
public:
    LongSetting PDFImportResolution{this, "PDFImportResolution", 0};
    BoolSetting UseTWAINMemoryTransferMode{this, "UseTWAINMemoryTransferMode", false};
    LongSetting UseColour{this, "UseColour", 0};
    BoolSetting UseADF{this, "UseADF", false};
    BoolSetting UseDuplex{this, "UseDuplex", false};

    BoolSetting ScannerHasColour{this, "ScannerHasColour", true};
    BoolSetting ScannerHasManualDuplex{this, "ScannerHasManualDuplex", false};
    BoolSetting ScannerHasDuplex{this, "ScannerHasDuplex", true};
    BoolSetting ScannerHasADF{this, "ScannerHasADF", true};
    BoolSetting ScannerHasBrightness{this, "ScannerHasBrightness", true};
    BoolSetting ScannerHasThreshold{this, "ScannerHasThreshold", true};
    BoolSetting ScannerHasContrast{this, "ScannerHasContrast", true};

    BoolSetting UseMD5_AsFilename{this, "UseMD5_AsFilename", false};
    BoolSetting DuplexFlipRearPage{this, "DuplexFlipRearPage", false};
    BoolSetting UseLandscape{this, "UseLandscape", false};
    BoolSetting UseNMFD{this, "UseNMFD", false};

    TextSetting PaperSize{this, "PaperSize", "A4"};
    DoubleSetting CustomHeight{this, "CustomHeight", 11.0};
    DoubleSetting CustomWidth{this, "CustomWidth", 8.5};
    LongSetting Density{this, "Density", 300};
    LongSetting Brightness{this, "Brightness", 128};
    LongSetting Contrast{this, "Contrast", 128};
    BoolSetting CloseTwainAfterScan{this, "CloseTwainAfterScan", true};
};

}  // namespace corvana
