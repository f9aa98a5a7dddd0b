#pragma once

#include "settings/model/settings_object.h"

namespace corvana {

/// A settings object known by its index. It shares its parent's section with its siblings; its keys end in the index.
class NumberedSettings : public virtual SettingsObject {
public:
    qint32 index() const { return index_; }
    /// Moves no key: the values are written under the new index at the next save.
    void SetIndex(qint32 index) {
        index_ = index;
        SetChangesSaved(false);
    }

    QString SectionName() const override { return ParentSectionName(); }
    QString KeySuffix() const override { return QString::number(index_); }

    using SettingsObject::CopyTo;
    /// A `targetList` that is given becomes the target's parent first.
    bool CopyTo(NumberedSettings& target, SettingsNode* targetList, bool postpone = false) {
        if (targetList) target.SetParent(targetList);
        return CopyTo(target, postpone);
    }

    /// The keys stay in the shared section; the count says that they are no longer in use.
    void Delete() override { SetSettingsStore(nullptr); }

private:
    friend class NumberedCollectionBase;

    qint32 index_ = 0;
};

}  // namespace corvana
