#pragma once

#include "settings/templates/field_identity.h"
#include "settings/templates/field_shared_key.h"

namespace corvana {

/// Where a field's value comes from if not from its zone, and which files and folders are named after it.
class FieldSources : public virtual FieldIdentity {
public:
    BoolSetting ZTRProcessZoneOnBatchHeaderPageOnly{this, "IndexZTRProcessZoneOnBatchHeaderPageOnly", false};
    LongSetting MeridioBrowseType{this, "MeridioBrowseType", 0};
    LongSetting WebDAVBrowseType{this, "WebDAVBrowseType", 0};
    BoolSetting SortList{this, "IndexSortList", false};
    TextSetting SplitDelimiter{this, "IndexSplitDelimiter", "\\"};
    LongSetting TRIMBrowseButtonType{this, "IndexTRIMBrowseButtonType", 0};
    TextSetting TRIMLookupSetName{this, "IndexTRIMLookupSetName", ""};
    BoolSetting UpdateList{this, "IndexUpdateList", false};

    BoolSetting UseBarcode{this, "IndexUseBarcode", false, AsFirstOf(this, &UseBarcode, &UseBarcode2)};
    BoolSetting UseBarcode2{this, "IndexUseBarcode2", false, AsSecondOf(this, &UseBarcode, &UseBarcode2)};
    BoolSetting UseDoc2Barcode{this, "IndexUseDoc2Barcode", false, AsFirstOf(this, &UseDoc2Barcode, &UseDoc2Barcode2)};
    BoolSetting UseDoc2Barcode2{this, "IndexUseDoc2Barcode2", false,
                                AsSecondOf(this, &UseDoc2Barcode, &UseDoc2Barcode2)};
    BoolSetting UseBatchHeaderBarcode{this, "IndexUseBatchHeaderBarcode", false,
                                      AsFirstOf(this, &UseBatchHeaderBarcode, &UseBatchHeaderBarcode2)};
    BoolSetting UseBatchHeaderBarcode2{this, "IndexUseBatchHeaderBarcode2", false,
                                       AsSecondOf(this, &UseBatchHeaderBarcode, &UseBatchHeaderBarcode2)};
    BoolSetting UseBarcodeMask{this, "IndexUseBarcodeMask", false};

    BoolSetting UseFieldAsFilename{this, "IndexUseFieldAsFilename", false};
    BoolSetting UseFieldAsExceptionFilename{this, "IndexUseFieldAsExceptionFilename", false};
    BoolSetting UseFieldAsSubdirectoryName{this, "IndexUseFieldAsSubDirectoryName", false};
    LongSetting TruncateDirectoryNameAfter{this, "TruncateDirectoryNameAfter", 0};
    TextSetting SubDirectoryRange{this, "IndexSubDirectoryRange", ""};
    BoolSetting UseFieldAsPageNumberOffset{this, "IndexUseFieldAsPageNumberOffset", false};
    BoolSetting UseFieldAsRoutingText{this, "IndexUseFieldAsRoutingText", false};

    BoolSetting UseTodaysDate{this, "IndexUseTodaysDate", false};
    BoolSetting UseCurrentTime{this, "IndexUseCurrentTime", false};
    BoolSetting UseBrowseDialogDirectoryName{this, "IndexUseBrowseDialogDirectoryName", false};
};

}  // namespace corvana
