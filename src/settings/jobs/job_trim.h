/*
 * Declares the job settings for TRIM records, database access and text handling as members bound
 * to their owner by `this`. The order of declaration is the order of copying, and the base is
 * virtual so that these members join the same owner as those of the other job topics.
 */
#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// How a job's documents become records in TRIM.
class JobTRIM : public virtual SettingsObject {
public:
    // The quoted text is the key in the file and the member name is for code alone, so the two may
    // differ.
    BoolSetting TRIMConfirmEachProfile{this, "TRIMConfirmCheck", true};  // older files spell this key so
    BoolSetting TRIMMakeRecord{this, "TRIMMakeRecord", false};
    TextSetting TRIMDefaultTitle{this, "TRIMDefaultTitle"};
    TextSetting TRIMUseValue{this, "TRIMUseValue"};
    TextSetting TRIMInField{this, "TRIMInField"};
    TextSetting TRIM50DefaultTitle{this, "TRIM50DefaultTitle"};
    TextSetting TRIM50DefaultContainer{this, "TRIM50DefaultContainer"};
    TextSetting TRIMContainer{this, "TRIMContainer"};
    TextSetting TRIMContainerUri{this, "TRIMContainerUri"};
    TextSetting TRIMRecordType{this, "TRIMRecordType"};
    TextSetting TRIMRecordTypeUri{this, "TRIMRecordTypeUri"};

    TextSetting TRIMDatabaseName{this, "TRIMDatabase"};  // older files spell this key so
    TextSetting TRIMLogin{this, "TRIMLogin", "demo"};
    // Declared as an encrypted setting, unlike the login beside it; another type would read values
    // already stored in a different way.
    EncryptedSetting TRIMPassword{this, "TRIMPassword"};

    TextSetting TRIMNotesAttribute{this, "TRIMNotesAttribute", "Notes"};
    BoolSetting RemoveCRLF{this, "RemoveCRLF", false};
    BoolSetting OverWriteOCRText{this, "OverWriteOCRText", false};
    BoolSetting TRIMUseOCRFile{this, "TRIMUseOCRFile", false};
    TextSetting TRIMDefaultRecordType{this, "TRIMDefaultRecordType"};
    TextSetting PreviousDocumentReference{this, "PreviousDocumentReference"};
    BoolSetting ForceNewRecordInTRIM{this, "ForceNewRecordInTRIM", false};
};

}  // namespace corvana
