#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The scanner and file type of a run, the values that it carries from one document to the next, and its prompts.
class JobProcessing : public virtual SettingsObject {
public:
    TextSetting ProfileAppName{this, "ProfileAppName", "CORVANA"};
    LongSetting BarcodeFixedPageCount{this, "BarcodeFixedPageCount", -1};
    LongSetting Barcode2FixedPageCount{this, "Barcode2FixedPageCount", -1};
    LongSetting BatchHeaderBarcodeFixedPageCount{this, "BatchHeaderBarcodeFixedPageCount", -1};

    BoolSetting EnableScannerProcessing{this, "EnableScannerProcessing", true};
    TextSetting ProfileFileType{this, "ProfileFileType", "TIF"};
    BoolSetting MultiPage{this, "MultiPage", true};
    TextSetting Scanner{this, "Scanner", "NONE"};
    BoolSetting UseManualDuplex{this, "UseManualDuplex", false};
    BoolSetting UseScannerNegateImage{this, "UseScannerNegateImage", false};
    BoolSetting UseScannerDeskew{this, "UseScannerDeskew", false};
    BoolSetting UseScannerScanAhead{this, "UseScannerScanAhead", false};

    BoolSetting ReuseDocushareCollection{this, "ReuseDocushareCollection", false};
    TextSetting DocushareCollection{this, "DocushareCollection"};
    BoolSetting ReuseDocushareTitle{this, "ReuseDocushareTitle", false};
    TextSetting DocushareTitle{this, "DocushareTitle"};
    BoolSetting ReuseDocushareSummary{this, "ReuseDocushareSummary", false};
    TextSetting DocushareSummary{this, "DocushareSummary"};
    BoolSetting ReuseDocushareDescription{this, "ReuseDocushareDescription", false};
    TextSetting DocushareDescription{this, "DocushareDescription"};
    BoolSetting ReuseDocushareKeywords{this, "ReuseDocushareKeywords", false};
    TextSetting DocushareKeywords{this, "DocushareKeywords"};
    BoolSetting ReuseDocushareAuthor{this, "ReuseDocushareAuthor", false};
    TextSetting DocushareAuthor{this, "DocushareAuthor"};

    TextSetting Dropout{this, "Dropout", "(None)", {.afterRead = WithNoneInBrackets}};
    TextSetting HalfTones{this, "HalfTones", "(None)", {.afterRead = WithNoneInBrackets}};
    LongSetting Threshold{this, "Threshold", 0};
    LongSetting ImageEnhancementEnabled{this, "ImageEnhancementEnabled", 7};
    BoolSetting UseLosslessCompression{this, "UseLosslessCompression", false};

    BoolSetting RetainImportSubdirectory{this, "RetainImportSubdirectory", false};
    TextSetting PageNumberFormat{this, "PageNumberFormat", "_0"};
    BoolSetting SaveImageTwice{this, "SaveImageTwice", false};
    LongSetting PagesToScan{this, "PagesToScan", DefaultPagesToScan, {.rule = OwnSectionOnly}};
    LongSetting InputSource{this, "InputSource", 0, TakenOverFromImportSwitch()};
    BoolSetting ImportZoneExceptions{this, "ImportZoneExceptions", false};

    BoolSetting DisplayOutputDocumentCountAtJobCompletion{this, "DisplayOutputDocumentCountAtJobCompletion", false};
    BoolSetting PrintERDMSRecordNumbersAsBarcodes{this, "PrintERDMSRecordNumbersAsBarcodes", false};
    BoolSetting FilePropertiesDialog{this, "FilePropertiesDialog", false};
    BoolSetting DisplaySaveDuplicatePrompt{this, "DisplaySaveDuplicatePrompt", false};

    BoolSetting OutputOriginalDocument{this, "OutputOriginalDocument", false};
    BoolSetting OutputCopyOfDocument{this, "OutputCopyOfDocument", false};
    PathSetting OutputOriginalFolder{this, "OutputOriginalFolder"};

private:
    static QString WithNoneInBrackets(const QString& name);
    static qint32 DefaultPagesToScan();
    static LongSetting::Options TakenOverFromImportSwitch();
};

}  // namespace corvana
