/*
 * Holds the capture preferences as setting members that name their own key and default. The three
 * job button settings that are given a section function follow the layout that the base class has
 * chosen, while the others name no section. A separate check over five of the mail settings tells
 * whether mail is filled in.
 */
#pragma once

#include "settings/model/setting.h"
#include "settings/user/section_layout.h"

namespace corvana {

/// The preferences for scanning, recognition, mail and the lists of the capture screen.
class UserPreferences : public virtual SectionLayout {
public:
    LongSetting LastZTRTab{this, "LastZTRTab", 0};
    LongSetting LastPageProcessed{this, "LastPageProcessed", 0};
    // Takes the function itself and not its result, so the documents folder is not looked up in
    // this initialiser.
    PathSetting LastImportExportDirectory{this, "LastImportExportDirectory", UserDocumentsFolder};

    // Some keys contain spaces and others do not. They must stay as they are, or values in
    // existing files are no longer found.
    BoolSetting MinimiseViewerDuringScan{this, "Minimise Viewer During Scan", false};
    BoolSetting UseBatchScanningInterface{this, "Use Batch Scanning Interface", true};
    BoolSetting UseJobButtonInterface{this, "UseJobButtonInterface", false};
    // The base class probes for this very key: if the section `Job Buttons` has it when loading is
    // turned on, this setting and the next two are read from there, otherwise from `Settings`.
    // Calling `JobButtonsSection()` in an initialiser works because bases are constructed before
    // members.
    BoolSetting UseJobButtonMenuPage{this, "UseJobButtonMenuPage", false, {.section = JobButtonsSection()}};
    BoolSetting MoveToNextJobButton{this, "MoveToNextJobButton", false, {.section = JobButtonsSection()}};
    BoolSetting ShowInitialScanForm{this, "ShowInitialScanForm", false, {.section = JobButtonsSection()}};

    BoolSetting OCR1AutoZone{this, "OCR1_AutoZone", false};
    // The first OCR group alone has a confidence threshold and a verify flag; the second has just
    // zoning and deskewing.
    LongSetting OCR1ConfidenceThreshold{this, "OCR1_ConfidenceThreshold", 90};
    BoolSetting OCR1Deskew{this, "OCR1_Deskew", true};
    BoolSetting OCR1Verify{this, "OCR1_Verify", false};
    BoolSetting OCR2AutoZone{this, "OCR2_AutoZone", false};
    BoolSetting OCR2Deskew{this, "OCR2_Deskew", true};

    BoolSetting UseDefaultScanner{this, "UseDefaultScanner", false};
    TextSetting DefaultScanner{this, "DefaultScanner", ""};
    // The key puts the words in another order than the member does: `DefaultPagesToScan`.
    LongSetting PagesToScan_Default{this, "DefaultPagesToScan", 999};
    LongSetting RefreshRate{this, "Refresh_Rate", 15};
    BoolSetting ScanUserCanQA{this, "Scan User Can QA", false};

    /// Of the program that last saved the file. A file that does not say is upgraded.
    TextSetting SettingsVersion{this, "SettingsVersion", "3.0.0"};
    BoolSetting ShowAllUsersBatches{this, "Show All Users Batches", false};
    BoolSetting ShowStartupHints{this, "ShowStartupHints", true};

    TextSetting SMTPHost{this, "SMTPHost", ""};
    TextSetting SMTPLogin{this, "SMTPLogin", ""};
    // The one encrypted value of the mail group. `SMTPConfigured()` compares what it yields with
    // the empty text, as it does for the plain ones.
    EncryptedSetting SMTPPassword{this, "SMTPPassword", ""};
    TextSetting SMTPReplyAddress{this, "SMTPReplyAddress", ""};
    TextSetting SMTPSendersName{this, "SMTPSendersName", ""};
    BoolSetting SMTPReturnReceipt{this, "SMTPReturnReceipt", false};
    // Independent of `SMTPConfigured()`: this can be on while the details are incomplete, so a
    // caller that needs both must ask both.
    BoolSetting UseSMTPEmail{this, "UseSMTPEmail", false};

    // The key `File_Distribute` has nothing in common with the member's name, so a search for one
    // does not find the other.
    BoolSetting UseWaterMarking{this, "File_Distribute", false};
    BoolSetting ViewAfterScan{this, "ViewAfterScan", true};

    LongSetting DateColumnWidth{this, "Date Column Width", 900};
    LongSetting InUseByColumnWidth{this, "In Use By Column Width", 1150};
    LongSetting MessageColumnWidth{this, "Message Column Width", 5000};
    LongSetting NameColumnWidth{this, "Name Column Width", 1500};
    LongSetting PageColumnWidth{this, "Page Column Width", 550};
    LongSetting ProfileUserColumnWidth{this, "Profile User Column Width", 1150};
    LongSetting QACompleteColumnWidth{this, "QA Complete Column Width", 800};
    LongSetting QAUserColumnWidth{this, "QA User Column Width", 1150};
    LongSetting ScanUserColumnWidth{this, "Scan User Column Width", 1500};
    LongSetting TimeColumnWidth{this, "Time Column Width", 1100};

    LongSetting BorderPixelCrop{this, "BorderPixelCrop", 10};
    TextSetting DefaultSaveFileType{this, "DefaultSaveFileType", ""};

    /// Whether everything that it takes to send a mail is filled in.
    bool SMTPConfigured() const;

private:
    static QString UserDocumentsFolder();
};

}  // namespace corvana
