#pragma once

#include "settings/templates/field_identity.h"

namespace corvana {

/// How a field's value is found among the words of a page. Many defaults keys here lack the usual "0".
class FieldWordLocation : public virtual FieldIdentity {
public:
    LongSetting SearchZoneSize{this, "SearchZoneSize", 0, {.defaultsKey = "SearchZoneSize"}};
    TextSetting SearchTerms{this, "SearchTerms", ""};
    BoolSetting PartialSearchMatch{this, "PartialSearchMatch", false};
    BoolSetting ShowSearchBorder{this, "ShowSearchBorder", false, {.defaultsKey = "DoNotRopeOffSearchArea0"}};
    BoolSetting ZoomDiscoveryViewer{this, "ZoomDiscoveryViewer", false};

    LongSetting TargetLineLocation{this, "TargetLineLocation", 0};
    LongSetting TargetWordLocation{this, "TargetWordLocation", 0};
    LongSetting TargetReturnType{this, "TargetReturnType", 0, {.defaultsKey = "TargetReturnType"}};
    LongSetting TargetReturnWordCount{this, "TargetReturnWordCount", 1, {.defaultsKey = "TargetReturnWordCount"}};
    LongSetting TargetReturnLineCount{this, "TargetReturnLineCount", 1, {.defaultsKey = "TargetReturnLineCount"}};

    LongSetting TargetWordInstanceNumberDesign{
        this, "TargetWordInstanceNumberDesign", 0, {.defaultsKey = "TargetWordInstanceNumberDesign"}};
    LongSetting TargetWordInstanceNumberRuntime{
        this, "TargetWordInstanceNumberRuntime", 0, {.defaultsKey = "TargetWordInstanceNumberRuntime"}};
    LongSetting TargetWordMinimumLength{this, "TargetWordMinimumLength", 0, {.defaultsKey = "TargetWordMinimumLength"}};
    LongSetting TargetWordMaximumLength{this, "TargetWordMaximumLength", 0, {.defaultsKey = "TargetWordMaximumLength"}};
    LongSetting TargetWordMinimumHeight{this, "TargetWordMinimumHeight", 0, {.defaultsKey = "TargetWordMinimumHeight"}};
    LongSetting TargetWordMaximumHeight{this, "TargetWordMaximumHeight", 0, {.defaultsKey = "TargetWordMaximumHeight"}};
    TextSetting TargetWordContains{this, "TargetWordContains", ""};
    TextSetting TargetWordContentContains{this, "TargetWordContentContains", "", {.codec = LineBreaksAs("\\0x13")}};
    LongSetting TargetWordDataType{this, "TargetWordDataType", 0};

    BoolSetting ResultWordsStopAtGap{this, "ResultWordsStopAtGap", false};
    BoolSetting LocateWordsFromBottom{this, "LocateWordsFromBottom", false};
    DoubleSetting MinimumNumberOfGapCharacters{
        this, "MinimumNumberOfGapCharacters", 3.0, {.defaultsKey = "MinimumNumberOfGapCharacters"}};
    BoolSetting ResultIncludesFoundSearchTerms{this, "ResultIncludesFoundSearchTerms", false};
    TextSetting RemoveWordsMatching{this, "RemoveWordsMatching", ""};
    TextSetting SkipWordsContainingStrings{this, "SkipWordsContainingStrings", ""};
    BoolSetting BrowseOCRWordList{this, "BrowseOCRWordList", false};

    QString CleansedTargetWordContentContains() const { return TargetWordContentContains().remove("\r\n"); }
};

}  // namespace corvana
