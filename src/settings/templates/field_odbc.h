#pragma once

#include "settings/templates/field_identity.h"

namespace corvana {

/// The ODBC lookup and validation of a field's value, and the OCR engine that reads it.
class FieldOdbc : public virtual FieldIdentity {
public:
    BoolSetting ZTREnableODBCLookup{this, "IndexZTREnableODBCLookup", false};
    BoolSetting ZTREnableODBCValidation{this, "IndexZTREnableODBCValidation", false};
    LongSetting ZTRIncrementPreviousValueBy{this, "IndexZTRIncrementPreviousValueBy", 0};
    LongSetting OCREngine{this, "OCR_Engine", 1, {.olderKeys = {OlderEngineKey}, .takeOver = FromOlderEngine}};

    TextSetting ZTRODBCDSN{this, "IndexZTRODBCDSN", ""};
    TextSetting ZTRODBCUserid{this, "IndexZTRODBCUserid", ""};
    EncryptedSetting ZTRODBCPassword{this, "IndexZTRODBCPassword", ""};
    TextSetting ZTRODBCSQLStatement{this, "IndexZTRODBCSQLStatement", "", {.codec = LineBreaksAs("\\013")}};
    CodedSetting<bool> ZTRODBCDSNUsesTextDriver{this,
                                                "IndexZTRODBCDSNUsesTextDriver",
                                                "False",
                                                {.defaultsKey = "ZTRODBCDSNUsesTextDriver0", .codec = BooleanAsText()}};
    LongSetting ZTRRebuildODBCLookupList{this, "IndexZTRRebuildODBCLookupList", 0};
    LongSetting ZTRODBCImageRetrievalOption{this, "IndexZTRODBCImageRetrievalOption", 0};

    TextSetting ZTRValidateODBCDSN{this, "IndexZTRValidateODBCDSN", ""};
    TextSetting ZTRValidateODBCUserid{this, "IndexZTRValidateODBCUserid", ""};
    EncryptedSetting ZTRValidateODBCPassword{this, "IndexZTRValidateODBCPassword", ""};
    TextSetting ZTRValidateODBCSQLStatement{
        this, "IndexZTRValidateODBCSQLStatement", "", {.codec = LineBreaksAs("\\013")}};
    CodedSetting<bool> ZTRValidateODBCDSNUsesTextDriver{
        this,
        "IndexZTRValidateODBCDSNUsesTextDriver",
        "False",
        {.defaultsKey = "ZTRValidateODBCDSNUsesTextDriver0", .codec = BooleanAsText()}};
    LongSetting ZTRRebuildValidateODBCLookupList{this, "IndexZTRRebuildValidateODBCLookupList", 0};
    LongSetting ZTRValidateODBCImageRetrievalOption{this, "IndexZTRValidateODBCImageRetrievalOption", 0};

private:
    static constexpr char OlderEngineKey[] = "IndexZTROCREngineNo";

    static std::optional<qint32> FromOlderEngine(const OwnKeys& keys);
    /// Stricter than the Boolean family: only "True", "False" and numbers can be read.
    static Codec<bool> BooleanAsText();
};

}  // namespace corvana
