#pragma once

#include "settings/model/settings_object.h"

namespace corvana {

struct StoredKey;

/// A settings object known by its index. It shares its parent's section with its siblings; its keys end in the index.
class NumberedSettings : public virtual SettingsObject {
public:
    /// An item at its defaults may have no key at all, so a few bytes could count more than the memory holds.
    /// Such an item is believed among the first so many of its list, and while the whole file has not too many of them.
    static constexpr qint32 MostItemsWithoutKeys = 1000;
    static constexpr qint32 MostItemsWithoutKeysInFile = 3000;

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

    /// Throws, naming the count that led here, if the file has no key for this item and it is beyond belief.
    void RequireVouchedFor(const StoredKey& count);

private:
    friend class NumberedCollectionBase;

    qint32 index_ = 0;
};

}  // namespace corvana
