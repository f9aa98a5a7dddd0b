#pragma once

#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana {

/// Where a job's output goes, and under which names.
class JobOutput : public virtual SettingsObject {
public:
    TextSetting LastPapersize{this, "LastPaperSize", "A4"};  // older files spell this key so
    LongSetting LastDensity{this, "LastDensity", 0};
    BoolSetting UseTwainSettings{this, "UseTWAINSettings", true};  // older files spell this key so
    LongSetting FixedPageCount{this, "FixedPageCount", 0};
    BoolSetting UseFixedPageCount{this, "UseFixedPageCount", false};
    BoolSetting UseBatchScanning{this, "UseBatchScanning", true};

    TextSetting IntegrationType{this, "IntegrationType", "NONE", {.afterRead = AsIntegrationCode}};
    BoolSetting UseSecureTIFFormat{this, "UseSecureTIFFormat", false};
    BoolSetting DeleteAfterSave{this, "DeleteAfterSave", false};

    PathSetting DefInputDirectory{
        this, "DefInputDirectory", UnderDataFolder(R"(Input\<<JOB>>)"), {.rule = OwnSectionOnly}};
    PathSetting DefOutputDirectory{
        this, "DefOutputDirectory", UnderDataFolder(R"(Output\<<JOB>>)"), {.rule = OwnSectionOnly}};

    BoolSetting UseUncompressedColourTIFS{this, "UseUncompressedColourTIFS", false};
    BoolSetting UseAutoNaming{this, "UseAutoNaming", true};
    BoolSetting UseAutoProfiling{this, "UseAutoProfiling", false};
    LongSetting ImageBaseNumber{this, "ImageBaseNumber", 1};
    LongSetting ImageBaseNumberFillZeros{this, "ImageBaseNumberFillZeros", 0};
    TextSetting ImageBaseFilename{this, "ImageBaseFileName", "Image_"};  // older files spell this key so
    TextSetting ForceAuditPaperSize{this, "ForceAuditPaperSize", "None"};
    BoolSetting ForceQA{this, "ForceQA", false};
    BoolSetting ForceTitleCaseFilename{this, "ForceTitleCaseFilename", false, OverSentenceCaseKey()};
    BoolSetting SuppressProfileMessages{this, "SuppressProfileMessages", true};
    BoolSetting EnableInputQueuePolling{this, "EnableInputQueuePolling", false};

    // Older files have short keys for the two white shares.
    LongSetting SeperatorPageWhitePercent{this, "PctWhite", 1000};
    BoolSetting RemoveExtraSeparators{this, "RemoveExtraSeparators", false};
    LongSetting BlankPageWhitePercent{this, "PctWhiteBP", 9990};

    BoolSetting AddAuditStamp{this, "AddAuditStamp", false};
    BoolSetting OpaqueAuditStamp{this, "OpaqueAuditStamp", false};
    TextSetting AuditComment{this, "AuditComment"};

    TextSetting EmailTo{this, "EmailTo"};
    TextSetting EmailCC{this, "EmailCC"};
    TextSetting EmailSubject{this, "EmailSubject"};
    TextSetting EmailBody{this, "EmailBody"};
    BoolSetting EmailReturnReceipt{this, "EmailReturnReceipt", false};

    BoolSetting OCREachDocument{this, "OCREachDocument", false};
    LongSetting OCREngine{this, "OCR_Engine", 1, TakenOverFromEngineSwitches()};  // older files spell this key so

    /// The integration type by its display name. A text that is not known passes unchanged, either way.
    QString IntegrationTypeFull() const;
    void SetIntegrationTypeFull(const QString& displayName);

    bool UseBlackSeparator() const;

private:
    /// Older files hold a retired code or a display name.
    static QString AsIntegrationCode(const QString& stored);
    BoolSetting::Options OverSentenceCaseKey();
    static LongSetting::Options TakenOverFromEngineSwitches();
};

}  // namespace corvana
