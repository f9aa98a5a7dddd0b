#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// Which kind of document store an upload sends to, and how each kind is reached.
class UploadTargets : public virtual SettingsObject {
public:
    LongSetting CustomZTRFileIndex{this, "CustomZTRFileIndex", 0, {.onSet = ZeroOrOne}};
    TextSetting FieldDelimiter{this, "FieldDelimiter", ","};
    LongSetting DelayInterval{this, "DelayInterval", 0};
    TextSetting ConvertFileFormatTo{this, "ConvertFileFormatTo", "Ignore - Use Existing", {.createsDefault = false}};
    TextSetting OCREngine{this, "OCREngine", "Corvana OCR Advanced", {.createsDefault = false}};
    LongSetting PDFImportResolution{this, "PDFImportResolution", 300};

    /// The kind of target. The default is itself an older code, as the defaults sections of stored files have it.
    TextSetting EDRMSTab{this, "EDRMSTab", "DocuShare30", {.afterRead = CurrentTargetName}};
    BoolSetting HaltOnError{this, "HaltOnError", true};
    BoolSetting ReverseFile{this, "ReverseFile", false};
    TextSetting MapInputFieldNamesTo{this, "MapInputFieldNamesTo", "(none)"};

    BoolSetting DocuShareUsePDF{this, "DSUsePDF", false};
    TextSetting DocuShareServerURL{this, "DocuShareServerURL", ""};
    TextSetting DocuShareUserid{this, "DocuShareUserid", ""};
    EncryptedSetting DocuSharePassword{this, "DocuSharePassword", ""};

    BoolSetting DominoComputeWithForm{this, "DominoComputeWithForm", false};
    TextSetting DominoDataBase{this, "DominoDataBase", "yournotesdb.nsf"};
    TextSetting DominoFormName{this, "DominoFormName", "Memo"};
    TextSetting DominoServer{this, "DominoServer", ""};

    PathSetting VaultaneDiscPath{this, "VaultaneDiscPath", ""};
    BoolSetting VaultaneStoreIndexes{this, "VaultaneStoreIndexes", true};
    BoolSetting VaultaneStoreImagesWithOriginalFilenames{this, "VaultaneStoreImagesWithOriginalFilenames", true};
    BoolSetting VaultaneUsePrivateSearchFiles{this, "VaultaneUsePrivateSearchFiles", false};
    LongSetting VaultaneVolumeSizeInMB{this, "VaultaneVolumeSizeInMB", 0};

    PathSetting InputTextFile{
        this, "InputTextFile", "", {.olderKeys = InputFileKeys(), .takeOver = [this](const OwnKeys& keys) {
                                        return OlderInputFile(keys);
                                    }}};

    PathSetting ODBCCopyToPath{this, "ODBCCopyToPath", ""};
    TextSetting ODBCRunCommand{this, "ODBCRunCommand", ""};
    TextSetting ODBCDSN{this, "ODBCDSN", ""};
    EncryptedSetting ODBCPassword{this, "ODBCPassword", ""};
    TextSetting ODBCSQLStatement{this, "ODBCSQLStatement", "", {.codec = LineBreaksAs("\\013")}};
    TextSetting ODBCUserid{this, "ODBCUserid", ""};

    TextSetting TRIMDatabaseName{this, "TRIMDatabase", ""};

    TextSetting MeridioServer{this, "MeridioServer", ""};
    TextSetting MeridioUser{this, "MeridioUser", ""};
    EncryptedSetting MeridioPassword{this, "MeridioPassword", ""};
    TextSetting MeridioUploadShare{this, "MeridioUploadShare", ""};

    TextSetting WebDAVServerURL{this, "WebDAVServerURL", ""};
    TextSetting WebDAVUserID{this, "WebDAVUserID", ""};
    EncryptedSetting WebDAVPassword{this, "WebDAVPassword", ""};

    TextSetting SMTPServer{this, "SMTPServer", ""};
    TextSetting SMTPUserID{this, "SMTPUserID", ""};
    EncryptedSetting SMTPPassword{this, "SMTPPassword", ""};
    BoolSetting SMTP_AttachDocument{this, "SMTP_AttachDocument", true};

    TextSetting Objective63Server{this, "Objective63Server", ""};
    TextSetting Objective63Userid{this, "Objective63Userid", ""};
    EncryptedSetting Objective63Password{this, "Objective63Password", ""};
    TextSetting Objective63Port{this, "Objective63Port", "8008"};

    TextSetting Objective70Server{this, "Objective70Server", ""};
    TextSetting Objective70Userid{this, "Objective70Userid", ""};
    EncryptedSetting Objective70Password{this, "Objective70Password", ""};
    TextSetting Objective70Port{this, "Objective70Port", "8008"};

    TextSetting Worksite8X_Server{this, "WorkSite8XServer", ""};
    TextSetting Worksite8X_UserId{this, "WorkSite8XUserid", ""};
    EncryptedSetting Worksite8X_Password{this, "WorkSite8XPassword", ""};

    BoolSetting KeepUploadFile{this, "KeepUploadFile", false};
    BoolSetting KeepIndexFile{this, "KeepIndexFile", false};
    BoolSetting SingleLogFile{this, "SingleLogFile", true};

private:
    static qint32 ZeroOrOne(qint32 value) { return std::clamp(value, 0, 1); }
    static QString CurrentTargetName(const QString& code);

    /// Older files have one input-file key for each kind of target.
    static QStringList InputFileKeys();
    std::optional<QString> OlderInputFile(const OwnKeys& keys) const;
};

}  // namespace corvana
