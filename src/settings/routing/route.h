#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"
#include "settings/routing/route_rules_collection.h"

namespace corvana {

class Routing_Collection;

/// One route of the routing service: where it picks documents up, what it does to them, and its rules.
class Route_Class final : public NamedSettings {
public:
    static constexpr qint16 MailboxCount = 3;
    static constexpr qint16 FTPImportCount = 4;
    /// The codes of RoutingType that older files can express. Any other is stored as it is.
    enum RoutingCode : qint32 { ByBarcode = 0, ByOtherMeans = 1, ByTemplate = 3 };

    Route_Class();
    ~Route_Class() override;

    SlotArray<EncryptedSetting, MailboxCount> POP3Password{this, "POP3Password", ""};
    SlotArray<TextSetting, MailboxCount> POP3Server{this, "POP3Server", ""};
    SlotArray<TextSetting, MailboxCount> POP3Username{this, "POP3Username", ""};

    SlotArray<BoolSetting, FTPImportCount> FTPImportEnabled{this, "FTPImportEnabled", false};
    SlotArray<TextSetting, FTPImportCount> FTPImportFolder{this, "FTPImportFolder", ""};
    SlotArray<TextSetting, FTPImportCount> FTPImportUser{this, "FTPImportUser", ""};
    SlotArray<EncryptedSetting, FTPImportCount> FTPImportPassword{this, "FTPImportPassword", ""};
    SlotArray<TextSetting, FTPImportCount> FTPImportServer{this, "FTPImportServer", ""};
    SlotArray<TextSetting, FTPImportCount> FTPImportPort{this, "FTPImportPort", "21"};

    TextSetting FilesToDelete{this, "FilesToDelete", ""};
    TextSetting FilesToImport{this, "FilesToImport", "*.tif|*.jpg|*.pdf|*.bmp|*.gif|*.png"};
    LongSetting TreatUnsupportedFilesAs{this, "TreatUnsupportedFilesAs", -1};
    LongSetting PDFImportResolution{this, "PDFImportResolution", 200};

    PathSetting AuditPath{this, "AuditPath", UnderRoutingFolder("Audit"), {.rule = OwnSectionOnly}};
    BoolSetting BackupAuditImages{this, "BackupAuditImages", false};
    BoolSetting BackupOCROutputText{this, "BackupOCROutputText", false};

    TextSetting BarcodeFieldDelimiter{this, "BarcodeFieldDelimiter", ""};
    LongSetting BarcodeFixedPageCount{this, "BarcodeFixedPageCount", -1};
    TextSetting BarcodeLocation{this, "BarcodeLocation", "A"};
    LongSetting BarcodeMaskEndingColumn{this, "BarcodeMaskEndingColumn", 255};
    LongSetting BarcodeMaskStartingColumn{this, "BarcodeMaskStartingColumn", 1};
    TextSetting BarcodeType{this, "BarcodeType", "UNKNOWN"};
    TextSetting BarcodeStartsWith{this, "BarcodeStartsWith", ""};
    LongSetting BarcodeMinimumLength{this, "BarcodeMinimumLength", 0};
    LongSetting BarcodeMaximumLength{this, "BarcodeMaximumLength", 0};

    BoolSetting BarcodeRouteExceptions{this, "BarcodeRouteExceptions", false};
    PathSetting BarcodeRouteExceptionsDirectory{this, "BarcodeRouteExceptionsDirectory",
                                                UnderDataFolder("Output\\<<ROUTE>>\\Barcode1_Exceptions")};
    BoolSetting BarcodeDisplayExceptionMessages{this, "BarcodeDisplayExceptionMessages", false};
    BoolSetting BarcodeEmailExceptionMessages{this, "BarcodeEmailExceptionMessages", false};
    TextSetting BarcodeEmailExceptionAddresses{this, "BarcodeEmailExceptionAddresses", ""};
    BoolSetting CreateBarcodeCSVOutput{this, "CreateBarcodeCSVOutput", false};

    BoolSetting CropBorder{this, "CropBorder", false};
    LongSetting CropBorderPixels{this, "CropBorderPixels", 0};
    BoolSetting DarkenImage{this, "DarkenImage", false};
    BoolSetting Deskew{this, "Deskew", false};
    BoolSetting Despeckle1{this, "Despeckle1", false};
    BoolSetting Despeckle3{this, "Despeckle3", false};

    BoolSetting DiscardFirstPage{this, "DiscardFirstPage", false};
    LongSetting SeparatorType{this, "SeparatorType", 3};
    LongSetting SeperatorPageWhitePercent{this, "SeperatorPageWhitePercent", 1000};  // stored files spell it so
    LongSetting FixedPageCount{this, "FixedPageCount", 1};

    BoolSetting DownloadEmails1{this, "DownloadEmails1", false};
    BoolSetting DownloadEmails2{this, "DownloadEmails2", false};
    BoolSetting EnableAuditLog{this, "EnableAuditLog", false};
    PathSetting ErrorPath{this, "ErrorPath", UnderRoutingFolder("Errors"), {.rule = OwnSectionOnly}};

    TextSetting FaxNumberDiallingPrefix{this, "FaxNumberDiallingPrefix", ""};
    TextSetting FaxNumberKeepLeftOf{this, "FaxNumberKeepLeftOf", ""};
    TextSetting FaxNumberKeepRightOf{this, "FaxNumberKeepRightOf", ""};

    BoolSetting ForceTIFOnly{this, "ForceTIFOnly", false};
    BoolSetting GetFilenameFromEmailRecipientAddress{this, "GetFilenameFromEmailRecipientAddress", false};
    BoolSetting HaltOnError{this, "HaltOnError", true};
    BoolSetting ImportFTPFiles{this, "ImportFTPFiles", false};
    TextSetting LastRoutingName{this, "LastRoutingName", "_Default"};
    PathSetting LastSubDirectory{this, "LastSubDirectory", ""};
    PathSetting OutboundFaxesPath{this, "OutboundFaxesPath", UnderRoutingFolder("Outbound"), {.rule = OwnSectionOnly}};

    LongSetting OutputDensityH{this, "OutputDensityH", 200};
    LongSetting OutputDensityV{this, "OutputDensityV", 200};

    LongSetting PollingInterval{this, "PollingInterval", 5};
    BoolSetting PrintEachDocument{this, "PrintEachDocument", false};
    BoolSetting ProcessSubDirs{this, "ProcessSubDirs", false};
    BoolSetting RemoveSubDirs{this, "RemoveSubDirs", false};

    BoolSetting RotateAutoBCR{this, "RotateAutoBCR", false};
    BoolSetting MaintainCreatedDate{this, "MaintainCreatedDate", false};
    BoolSetting RotateImage{this, "RotateImage", false};

    BoolSetting RouteZTRIndexFile{this, "RouteZTRIndexFile", false};
    LongSetting InputSource{this, "InputSource", 0};
    TextSetting ImportFileTextDelimiter{this, "ImportFileTextDelimiter", ","};

private:
    // The rules go before LastRoutingRule, which is written only if it names one of them.
    CopyStep copyRules_{this, [this](SettingsObject& source) { CopyRulesFrom(source); }};

public:
    /// Setting this loads the rule.
    TextSetting LastRoutingRule{this, "LastRoutingRule", UnmatchedRuleName, NamesARule()};
    TextSetting ROUTINGTemplateName{this, "ROUTINGTemplateName", "_Default"};

    PathSetting SourcePath{this, "SourcePath", UnderRoutingFolder("Input"), {.rule = OwnSectionOnly}};
    PathSetting SourcePath2{this, "SourcePath2", "", {.rule = OwnSectionOnly}};
    PathSetting SourcePath3{this, "SourcePath3", "", {.rule = OwnSectionOnly}};

    BoolSetting UpdateAuditDatabase{this, "UpdateAuditDatabase", false};
    BoolSetting UseBarcodeAsFileName{this, "UseBarcodeAsFileName", false};
    BoolSetting UseBarcodeMask{this, "UseBarcodeMask", false};
    LongSetting RoutingType{this, "RoutingType", ByOtherMeans, TakenOverFromRoutingSwitches()};

    LongSetting OCREngine{this, "OCR_Engine", 0, TakenOverFromEngineSwitches()};
    TextSetting OCRXpressLanguage{this, "OCRXpressLanguage", "English"};
    BoolSetting UseOPSilentMode{this, "UseOPSilentMode", false};

    LongSetting SecondsToIgnoreFile{this, "SecondsToIgnoreFile", 2};
    LongSetting LastRouteTab{this, "LastRouteTab", 0};

    TextSetting CascadedRouteName{this, "CascadedRouteName", "(None)"};
    LongSetting CascadedRouteImportDocLimit{
        this, "CascadedRouteImportDocLimit", 0, {.defaultIsText = true, .forgivesDefault = true}};

    bool SentLimitWarning = false;

    qint32 MaximumFolderImportDepth() const { return ProcessSubDirs() ? 1 : 0; }
    QString FilesToSkip() const;

    RouteRules_Collection& RoutingRules() { return rules_; }
    const RouteRules_Collection& RoutingRules() const { return rules_; }
    /// The rule that LastRoutingRule names, or null.
    RouteRule_Class* CurrentRule() const { return rules_.Item(LastRoutingRule()); }

    Routing_Collection* Parent() const;
    const SettingsKind& Kind() const override;
    QString SectionName() const override { return "Routing_" + Name(); }
    void SetSettingsStore(std::shared_ptr<SettingsStore_Class> store) override;

private:
    bool LoadParts() override;
    bool SaveParts() override { return rules_.Save(true); }
    void CopyRulesFrom(SettingsObject& source);

    TextSetting::Options NamesARule();
    static LongSetting::Options TakenOverFromRoutingSwitches();
    LongSetting::Options TakenOverFromEngineSwitches();
    qint32 ReadOCREngine() const;

    RouteRules_Collection rules_{*this};
};

}  // namespace corvana
