#pragma once

#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana {

/// The three barcodes that a job looks for, and what it does with a page whose barcode is not as expected.
class JobBarcodes : public virtual SettingsObject {
public:
    // The first barcode
    TextSetting BarcodeType{this, "BarcodeType", "UNKNOWN"};
    TextSetting BarcodeLocation{this, "BarcodeLocation", "A"};
    BoolSetting UseBarcodeMask{this, "UseBarcodeMask", false};
    LongSetting BarcodeMaskStartingColumn{this, "BarcodeMaskStartingColumn", 1};
    LongSetting BarcodeMaskEndingColumn{this, "BarcodeMaskEndingColumn", 255};
    TextSetting BarcodeStartsWith{this, "BarcodeStartsWith"};
    LongSetting BarcodeMinimumLength{this, "BarcodeMinimumLength", 0};
    LongSetting BarcodeMaximumLength{this, "BarcodeMaximumLength", 0};
    BoolSetting UseBarcodeMask2{this, "UseBarcodeMask2", false};
    LongSetting BarcodeMaskStartingColumn2{this, "BarcodeMaskStartingColumn2", 1};
    LongSetting BarcodeMaskEndingColumn2{this, "BarcodeMaskEndingColumn2", 255};
    BoolSetting UseBarcodeAsFileName{this, "UseBarcodeAsFileName", false};
    BoolSetting UseBarcodeAsFileName2{this, "UseBarcodeAsFileName2", false};
    BoolSetting UseBarcodeAsSubDirectoryName{this, "UseBarcodeAsSubDirectoryName", false};
    BoolSetting UseBarcodeAsSubDirectoryName2{this, "UseBarcodeAsSubDirectoryName2", false};
    BoolSetting CreateBarcodeCSVOutput{this, "CreateBarcodeCSVOutput", false};
    BoolSetting DocumentRestartBatchDocID{this, "DocumentRestartBatchDocID", false};
    BoolSetting BatchRestartBatchDocID{this, "BatchRestartBatchDocID", false};
    TextSetting BatchHeaderStartBatchDocIDAt{this, "BatchHeaderStartBatchDocIDAt", "0001"};
    TextSetting BarcodeFieldDelimiter{this, "BarcodeFieldDelimiter"};

    BoolSetting BarcodeRouteExceptions{this, "BarcodeRouteExceptions", false};
    PathSetting BarcodeRouteExceptionsDirectory{this, "BarcodeRouteExceptionsDirectory",
                                                UnderDataFolder(R"(Output\<<JOB>>\Barcode1_Exceptions)")};
    BoolSetting BarcodeDisplayExceptionMessages{this, "BarcodeDisplayExceptionMessages", false};
    BoolSetting BarcodeEmailExceptionMessages{this, "BarcodeEmailExceptionMessages", false};
    TextSetting BarcodeEmailExceptionAddresses{this, "BarcodeEmailExceptionAddresses"};

    // The second barcode
    TextSetting Barcode2Type{this, "Barcode2Type", "NONE"};
    TextSetting Barcode2Location{this, "Barcode2Location", "A"};
    BoolSetting UseBarcode2Mask{this, "UseBarcode2Mask", false};
    LongSetting Barcode2MaskStartingColumn{this, "Barcode2MaskStartingColumn", 1};
    LongSetting Barcode2MaskEndingColumn{this, "Barcode2MaskEndingColumn", 255};
    TextSetting Barcode2StartsWith{this, "Barcode2StartsWith"};
    LongSetting Barcode2MinimumLength{this, "Barcode2MinimumLength", 0};
    LongSetting Barcode2MaximumLength{this, "Barcode2MaximumLength", 0};
    BoolSetting UseBarcode2Mask2{this, "UseBarcode2Mask2", false};
    LongSetting Barcode2MaskStartingColumn2{this, "Barcode2MaskStartingColumn2", 1};
    LongSetting Barcode2MaskEndingColumn2{this, "Barcode2MaskEndingColumn2", 255};
    BoolSetting UseBarcode2AsFileName{this, "UseBarcode2AsFileName", false};
    BoolSetting UseBarcode2AsFileName2{this, "UseBarcode2AsFileName2", false};
    BoolSetting UseBarcode2AsSubDirectoryName{this, "UseBarcode2AsSubDirectoryName", false};
    BoolSetting UseBarcode2AsSubDirectoryName2{this, "UseBarcode2AsSubDirectoryName2", false};
    BoolSetting CreateBarcode2CSVOutput{this, "CreateBarcode2CSVOutput", false};
    TextSetting Barcode2FieldDelimiter{this, "Barcode2FieldDelimiter"};

    BoolSetting Barcode2RouteExceptions{this, "Barcode2RouteExceptions", false};
    PathSetting Barcode2RouteExceptionsDirectory{this, "Barcode2RouteExceptionsDirectory",
                                                 UnderDataFolder(R"(Output\<<JOB>>\Barcode2_Exceptions)")};
    BoolSetting Barcode2DisplayExceptionMessages{this, "Barcode2DisplayExceptionMessages", false};
    BoolSetting Barcode2EmailExceptionMessages{this, "Barcode2EmailExceptionMessages", false};
    TextSetting Barcode2EmailExceptionAddresses{this, "Barcode2EmailExceptionAddresses"};

    // The barcode of a batch header
    TextSetting BatchHeaderBarcodeType{this, "BatchHeaderBarcodeType", "NONE"};
    TextSetting BatchHeaderBarcodeLocation{this, "BatchHeaderBarcodeLocation", "A"};
    BoolSetting BatchHeaderUseBarcodeMask{this, "BatchHeaderUseBarcodeMask", false};
    LongSetting BatchHeaderBarcodeMaskStartingColumn{this, "BatchHeaderBarcodeMaskStartingColumn", 1};
    LongSetting BatchHeaderBarcodeMaskEndingColumn{this, "BatchHeaderBarcodeMaskEndingColumn", 255};
    TextSetting BatchHeaderBarcodeStartsWith{this, "BatchHeaderBarcodeStartsWith"};
    LongSetting BatchHeaderBarcodeMinimumLength{this, "BatchHeaderBarcodeMinimumLength", 0};
    LongSetting BatchHeaderBarcodeMaximumLength{this, "BatchHeaderBarcodeMaximumLength", 0};
    BoolSetting BatchHeaderUseBarcodeMask2{this, "BatchHeaderUseBarcodeMask2", false};
    LongSetting BatchHeaderBarcodeMaskStartingColumn2{this, "BatchHeaderBarcodeMaskStartingColumn2", 1};
    LongSetting BatchHeaderBarcodeMaskEndingColumn2{this, "BatchHeaderBarcodeMaskEndingColumn2", 255};
    BoolSetting BatchHeaderUseBarcodeAsFileName{this, "BatchHeaderUseBarcodeAsFileName", false};
    BoolSetting BatchHeaderUseBarcodeAsSubDirectoryName{this, "BatchHeaderUseBarcodeAsSubDirectoryName", false};
    BoolSetting BatchHeaderUseBarcodeAsFileName2{this, "BatchHeaderUseBarcodeAsFileName2", false};
    BoolSetting BatchHeaderUseBarcodeAsSubDirectoryName2{this, "BatchHeaderUseBarcodeAsSubDirectoryName2", false};
    BoolSetting BatchHeaderCreateBarcodeCSVOutput{this, "BatchHeaderCreateBarcodeCSVOutput", false};
    TextSetting BatchHeaderBarcodeFieldDelimiter{this, "BatchHeaderBarcodeFieldDelimiter"};

    BoolSetting BatchHeaderBarcodeRouteExceptions{this, "BatchHeaderBarcodeRouteExceptions", false};
    PathSetting BatchHeaderBarcodeRouteExceptionsDirectory{this, "BatchHeaderBarcodeRouteExceptionsDirectory",
                                                           UnderDataFolder(R"(Output\<<JOB>>\BarcodeBH_Exceptions)")};
    BoolSetting BatchHeaderBarcodeDisplayExceptionMessages{this, "BatchHeaderBarcodeDisplayExceptionMessages", false};
    BoolSetting BatchHeaderBarcodeEmailExceptionMessages{this, "BatchHeaderBarcodeEmailExceptionMessages", false};
    TextSetting BatchHeaderBarcodeEmailExceptionAddresses{this, "BatchHeaderBarcodeEmailExceptionAddresses"};

    TextSetting BatchHeaderLastBarcodeValue{this, "BatchHeaderLastBarcodeValue"};
    /// Reads as the identifier after the stored one, so each load that is followed by a save advances it.
    TextSetting BatchHeaderLastBatchDocID{this, "BatchHeaderLastBatchDocID", "0000", {.afterRead = NextIdentifier}};

private:
    /// Keeps the leading zeros. Anything but a run of digits is a type mismatch.
    static QString NextIdentifier(QString digits);
};

}  // namespace corvana
