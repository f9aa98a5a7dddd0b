#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// Where a job finds its input, and which template and upload it hands that to.
class JobCapture : public virtual SettingsObject {
public:
    LongSetting OutputDensityH{this, "OutputDensityH", 0};
    LongSetting OutputDensityV{this, "OutputDensityV", 0};
    TextSetting ResizeFactor{this, "ResizeFactor"};
    LongSetting ScanDelaySeconds{this, "ScanDelaySeconds", 0};
    LongSetting SecondsToIgnoreFile{this, "SecondsToIgnoreFile", 2};
    BoolSetting IEResize{this, "IEResize", false};
    LongSetting SplitPercentage{this, "SplitPercentage", 0};
    BoolSetting SplitHorizontal{this, "SplitHorizontal", true};

    BoolSetting RetainImportFilename{this, "RetainImportFilename", false};
    BoolSetting PromptForNextSubFolder{this, "PromptForNextSubFolder", false};
    BoolSetting PromptForNextFile{this, "PromptForNextFile", false};
    BoolSetting AutoCreateSubVersions{this, "AutoCreateSubVersions", true};
    BoolSetting EnableMarkupToolsDuringProfiling{this, "EnableMarkupToolsDuringProfiling", false};
    BoolSetting BrandAnnotationsIntoImages{this, "BrandAnnotationsIntoImages", false};
    BoolSetting BrandAnnotationsAllowColour{this, "BrandAnnotationsAllowColour", false};
    BoolSetting ShowJobTypeInZTRRouteList{this, "ShowJobTypeInZTRRouteList", false};
    BoolSetting UpdateAuditDatabase{this, "UpdateAuditDatabase", true, {.rule = OwnSectionOnly}};
    BoolSetting PromptForJobOutputSettings{this, "PromptForJobOutputSettings", false};
    BoolSetting UseDateAsBaseFileName{this, "UseDateAsBaseFileName", false};

    TextSetting ZTRName{this, "ZTRName"};
    TextSetting UploadName{this, "UploadName", "", {.afterRead = EmptyForNoUpload}};

    BoolSetting KeepPolling{this, "KeepPolling", false};
    LongSetting PollingInterval{this, "PollingInterval", 5};
    BoolSetting AutoStartJob{this, "AutoStartJob", false};
    BoolSetting IncludeMultiLevelSubDirectories{this, "IncludeMultiLevelSubDirectories", false};
    BoolSetting IncludeSubDirectories{this, "IncludeSubDirectories", false};
    BoolSetting RemoveEmptySubDirectories{this, "RemoveEmptySubDirectories", false};

    BoolSetting AutoBinarise{this, "AutoBinarise", false};
    LongSetting AutoBinariseThreshhold{this, "AutoBinariseThreshhold", 33000};

    BoolSetting DownloadEmails{this, "DownloadEmails", false};
    BoolSetting SelectEmailsToDownload{this, "SelectEmailsToDownload", false};
    BoolSetting UseSubjectAsAttachmentFilenamePrefix{this, "UseSubjectAsAttachmentFilenamePrefix", false};

    /// How many levels of sub-folders are imported; -1 for all of them.
    qint32 MaximumFolderImportDepth() const {
        if (!IncludeSubDirectories()) return 0;
        return IncludeMultiLevelSubDirectories() ? -1 : 1;
    }

private:
    static QString EmptyForNoUpload(const QString& name) { return name == u"_None" ? QString() : name; }
};

}  // namespace corvana
