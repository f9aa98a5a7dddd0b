#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// A template's sample image, and what becomes of the documents that it processes.
class TemplateProcessing : public virtual SettingsObject {
public:
    /// Holds the file name alone, of whatever path it is given.
    PathSetting TemplatePath{this, "TemplatePath", "", TemplatePathOptions()};
    LongSetting TemplatePageNumber{this, "TemplatePageNumber", 1};
    LongSetting ZoneCreationMode{this, "ZoneCreationMode", 0};
    LongSetting GroupCreationMode{this, "GroupCreationMode", 0};
    BoolSetting CombineZTROutput{this, "CombineZTROutput", false};
    LongSetting LastZTRRuleTab{this, "LastZTRRuleTab", 0};
    BoolSetting RunFieldValidationFirst{this, "RunFieldValidationFirst", false};

    // Files spell two of these keys with "Jobtype".
    TextSetting DefaultRerouteDataExceptionJobType{this, "DefaultRerouteDataExceptionJobtype", ""};
    BoolSetting AutoRerouteExceptions{this, "AutoRerouteExceptions", false};
    BoolSetting AutoRerouteExceptionsOnSubmit{this, "AutoRerouteExceptionsOnSubmit", false};
    BoolSetting HideZTRZonesDuringProcessing{this, "HideZTRZonesDuringProcessing", false};
    TextSetting DefaultRerouteRegoExceptionJobType{this, "DefaultRerouteRegoExceptionJobtype", ""};
    TextSetting PointExceptionJobType{this, "PointExceptionJobType", ""};

    LongSetting DefaultViewerImagePosition{this, "DefaultViewerImagePosition", 0};
    BoolSetting DiscardZTROutputFile{this, "DiscardZTROutputFile", false};
    BoolSetting DiscardZTROutputimage{this, "DiscardZTROutputImage", false};
    /// The kind of document store that the fields work with. Where the key is missing, a load derives it from them.
    TextSetting EDRMSIntegrationType{this, "EDRMSIntegrationType", "", {.rule = OwnSectionOnly}};
    BoolSetting ForceZTROutputFileToTopLevel{this, "ForceZTROutputFileToTopLevel", false};

private:
    PathSetting::Options TemplatePathOptions();
};

}  // namespace corvana
