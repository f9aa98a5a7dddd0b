#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// What follows once a document is finished, and what the operator may not do with it.
class JobCommit : public virtual SettingsObject {
public:
    BoolSetting OutputCommitDocument{this, "OutputCommitDocument", false};
    PathSetting OutputCommitFolder{this, "OutputCommitFolder"};
    BoolSetting VersionCommitedIndexes{this, "VersionCommitedIndexes", true};
    BoolSetting OutputCommitDontCreateImages{this, "OutputCommitDontCreateImages", false};
    BoolSetting OutputCommitPromptForFilename{this, "OutputCommitPromptForFilename", false};
    TextSetting OutputCommitCommandLine{this, "OutputCommitCommandLine"};

    BoolSetting UseCurrentJobAsTheParentJob{this, "UseCurrentJobAsTheParentJob", false};
    TextSetting CascadedJobName{this, "CascadedJobName", "(None)"};
    LongSetting CascadedJobImportDocLimit{this, "CascadedJobImportDocLimit", 0, {.defaultIsText = true}};

    TextSetting EDRMSBarcodeName{this, "EDRMSBarcodeName", "_Default"};
    LongSetting DisableFeatures{this, "DisableFeatures", 0};
    BoolSetting MaintainCreatedDate{this, "MaintainCreatedDate", false};

    /// Each is one bit of DisableFeatures; its other bits are left as they are.
    bool DisablePrint() const { return IsDisabled(Printing); }
    bool DisableDelete() const { return IsDisabled(Deleting); }
    bool DisableSave() const { return IsDisabled(Saving); }
    void SetDisablePrint(bool disabled) { SetDisabled(Printing, disabled); }
    void SetDisableDelete(bool disabled) { SetDisabled(Deleting, disabled); }
    void SetDisableSave(bool disabled) { SetDisabled(Saving, disabled); }

private:
    enum Feature { Printing = 1, Deleting = 2, Saving = 4 };

    bool IsDisabled(Feature feature) const { return (DisableFeatures() & feature) != 0; }
    void SetDisabled(Feature feature, bool disabled) {
        DisableFeatures.Set(disabled ? DisableFeatures() | feature : DisableFeatures() & ~feature);
    }
};

}  // namespace corvana
