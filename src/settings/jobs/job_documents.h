#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How pages become documents.
class JobDocuments : public virtual SettingsObject {
public:
    BoolSetting EnableImportFileProcessing{this, "EnableImportFileProcessing", true};
    BoolSetting DeleteImportFileAfterProfiling{this, "DeleteImportFileAfterProfiling", false};
    BoolSetting DeleteFileAfterImporting{this, "DeleteFileAfterImporting", false};
    BoolSetting CombineDocuments{this, "CombineDocuments", false};

    BoolSetting UseTextSearchablePDF{this, "UseTextSearchablePDF", false};
    BoolSetting UsePDFA{this, "UsePDFA", false};
    BoolSetting SaveScanEnhanceSettingsInPDFKeywords{this, "SaveScanEnhanceSettingsInPDFKeywords", false};
    BoolSetting CreateSmallerPDF{this, "CreateSmallerPDF", false};
    BoolSetting FastOpenPDF{this, "FastOpenPDF", false};
    EncryptedSetting PDFOwnerPassword{this, "PDFOwnerPassword"};
    EncryptedSetting PDFUserPassword{this, "PDFUserPassword"};
    BoolSetting UsePDFProtection{this, "UsePDFProtection", false};

    BoolSetting CorrectPDFOCRText{this, "CorrectPDFOCRText", false};
    BoolSetting AutoZone{this, "AutoZone", true};
    BoolSetting OCRFirstPageOnly{this, "OCRFirstPageOnly", false};
    TextSetting OCRPageSizeLessThan{this, "OCRPageSizeLessThan", "(None)"};

    BoolSetting DiscardBatchHeaderPage{this, "DiscardBatchHeaderPage", false};
    BoolSetting DiscardFirstPage{this, "DiscardFirstPage", false};
    LongSetting DiscardNumberOfPages{this, "DiscardNumberOfPages", 1};

    BoolSetting DisplayScanFormIfUsingJobButtons{this, "DisplayScanFormIfUsingJobButtons", false};
    BoolSetting DisplayScanCount{this, "DisplayScanCount", false};
    BoolSetting DisplayImagesForHighSpeedQA{this, "DisplayImagesForHighSpeedQA", true};

    TextSetting ImportFileTextDelimiter{this, "ImportFileTextDelimiter", ","};
    BoolSetting ImportFromEDRMS{this, "ImportFromEDRMS", false};
};

}  // namespace corvana
