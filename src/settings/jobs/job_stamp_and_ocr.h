/*
 * Declares job settings as members that take their owner, their key in the file and, apart from
 * the two user-defined texts, an explicit default. Members enter the owner's copy order as they
 * are declared, so moving a line changes the order in which values are copied. The virtual base
 * gives all the topic classes joined in one job a single SettingsObject.
 */
#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The look of the audit stamp, and how far recognised text is trusted.
class JobStampAndOCR : public virtual SettingsObject {
public:
    LongSetting AuditStampType{this, "AuditStampType", 0};
    LongSetting AuditStampJustify{this, "AuditStampJustify", 2};
    LongSetting AuditStampPosition1{this, "AuditStampPosition1", 2};
    LongSetting AuditStampPosition2{this, "AuditStampPosition2", 0};
    LongSetting AuditStampPages{this, "AuditStampPages", 1};
    LongSetting AuditStampVerticalPageOffset{this, "AuditStampVerticalPageOffset", 0};
    LongSetting AuditStampReduction{this, "AuditStampReduction", 100};
    LongSetting AuditStampTextType{this, "AuditStampTextType", 0};
    TextSetting AuditStampAdvUserDefinedText{this, "AuditStampAdvUserDefinedText"};
    TextSetting AuditStampAdvUserDefinedWatermark{this, "AuditStampAdvUserDefinedWatermark"};
    BoolSetting AuditStampWaterMark{this, "AuditStampWaterMark", false};

    // Stands between the stamp and the recognition settings because declarations follow the order
    // of the keys, not of the subjects.
    BoolSetting AutoSendEmail{this, "AutoSendEmail", false};

    TextSetting OCRDictionary{this, "OCRDictionary", "English"};
    TextSetting OCRXpressLanguage{this, "OCRXpressLanguage", "English"};
    LongSetting OCRConfidenceThreshold{this, "OCRConfidenceThreshold", 90};
    BoolSetting DiscardQuestionableWords{this, "DiscardQuestionableWords", false};
    BoolSetting DiscardQuestionablePages{this, "DiscardQuestionablePages", false};
    LongSetting QuestionablePagePercentage{this, "QuestionablePagePercentage", 20};
};

}  // namespace corvana
