#pragma once

#include "settings/templates/field_identity.h"

namespace corvana {

/// A field's part in the document stores and in the index file.
class FieldOutput : public virtual FieldIdentity {
public:
    BoolSetting ReplaceDocushareFile{this, "IndexReplaceDocushareFile", false};
    LongSetting ObjectiveBrowseButtonType{this, "IndexObjectiveBrowseButtonType", 0};
    BoolSetting ObjectiveBrowseDisplayDocuments{this, "ObjectiveBrowseDisplayDocuments", false};
    TextSetting ObjectiveParentFolder{this, "IndexObjectiveParentFolder", ""};
    TextSetting ObjectiveWorkflowObjectTypes{this, "IndexObjectiveWorkflowObjectTypes", ""};
    TextSetting BRIXOL_BatchName{this, "BRIXOL_BatchName", ""};
    LongSetting WorkSite8XBrowseButtonType{this, "IndexWorkSite8XBrowseButtonType", 0};
    TextSetting WorkSite8XCustomAttribute{this, "IndexWorkSite8XCustomAttribute", "1"};
    TextSetting WorkSite8XParentCustomAttribute{this, "IndexWorkSite8XParentCustomAttribute", "0"};
    TextSetting ZTRWindowTitle{this, "IndexZTRWindowTitle", ""};

    TextSetting StoredPositionInFile{this, "PositionInFile", ""};

    LongSetting FieldSequenceNumber{this, "FieldSequenceNumber", 0};
    BoolSetting IncrementSequenceAfterDoc{this, "IncrementSequenceAfterDoc", false};
    BoolSetting IncrementSequenceAfterBatch{this, "IncrementSequenceAfterBatch", false};
    bool BatchSequenceUpdated = false;

    BoolSetting BrowseViaPlugin{this, "BrowseViaPlugin", false};

    /// With `sourceType` 1, where the field stands in the index file that its template writes; else the stored text.
    QString PositionInFile(qint32 sourceType) const;
    void SetPositionInFile(qint32 /*sourceType*/, const QString& text) { StoredPositionInFile.Set(text); }
};

}  // namespace corvana
