#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How a template names and lays out its output, and what its operator sees and may do.
class TemplateOptions : public virtual SettingsObject {
public:
    BoolSetting ShowHiddenFieldsFirstDocumentOnly{this, "ZTRShowHiddenZonesAfterScanOrImport", false};
    BoolSetting ClearReuseFieldsAtBatchStart{this, "ZTRClearReuseFieldsAtBatchStart", false};

    BoolSetting UseImportFileNameAsZTROutputFileName{this, "UseImportFileNameAsZTROutputFileName", false};
    BoolSetting UseTextAsOutputFileName{this, "UseTextAsOutputFileName", false};
    TextSetting TextAsOutputFileName{this, "TextAsOutputFileName", ""};
    TextSetting LastZTROutPutFileName{this, "LastZTROutPutFileName", ""};
    BoolSetting MakeBackupCopyOfIndexFiles{this, "MakeBackupCopyOfIndexFiles", false};
    BoolSetting AutoRouteOnPointFailure{this, "AutoRouteOnPointFailure", false};
    BoolSetting OutputBothTIFFormats{this, "OutputBothTIFFormats", false};
    BoolSetting ReplaceSystemDateTimeWithFileDateTimeValues{this, "ReplaceSystemDateTimeWithFileDateTimeValues", false};
    TextSetting OutputFileNameFieldDelimiter{this, "OutputFileNameFieldDelimiter", "_"};
    BoolSetting OutputFileNameRemoveConsecutiveDelimiters{this, "OutputFileNameRemoveConsecutiveDelimiters", false};

    BoolSetting OutputZTRAsCustomFormat{this, "OutputZTRAsCustomFormat", false};
    BoolSetting OutputZTRAsXML{this, "OutputZTRAsXML", false};
    BoolSetting NoOutputFile{this, "NoOutputFile", false};
    BoolSetting OutputZTRAsCustomXMLFormat{this, "OutputZTRAsCustomXMLFormat", false};
    BoolSetting PromptForZTROutPutFileName{this, "PromptForZTROutPutFileName", false};

    BoolSetting DisplayZTRSummary{this, "DisplayZTRSummary", false};
    BoolSetting DisableZTRPrint{this, "DisableZTRPrint", false};
    BoolSetting DisableZTREmail{this, "DisableZTREmail", false};
    BoolSetting DisableZTRDelete{this, "DisableZTRDelete", false};
    BoolSetting DisableZTRRoute{this, "DisableZTRRoute", false};

    // Mere names: they follow no change to the upload or the template that they name.
    TextSetting UploadName{this, "UploadName", ""};
    TextSetting ZTR2Name{this, "ZTR2Name", ""};

    BoolSetting RetainDeletedImages{this, "RetainDeletedImages", true};
    BoolSetting SuppressZTRMessages{this, "SuppressZTRMessages", true};
    BoolSetting UseZTREditLineLargeFont{this, "UseZTREditLineLargeFont", false};

    qint32 fontSize() const { return UseZTREditLineLargeFont() ? 14 : 10; }
};

}  // namespace corvana
