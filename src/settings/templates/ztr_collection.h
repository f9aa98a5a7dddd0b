#pragma once

#include "settings/model/named_collection.h"
#include "settings/templates/ztr.h"

namespace corvana {

/// The recognition templates of one settings file, listed in [ZTR] "ZTRNames".
class ZTR_Collection final : public NamedCollection<ZTR_Class> {
public:
    ZTR_Collection();

    NameEvent& ZTRTransfering = transfering_;
    NameEvent& ZTRCopying = copying_;
    NameEvent& ZTRLoading = loading_;
    NameEvent& ZTRTransfered = transfered_;
    NameEvent& ZTRCopied = copied_;

    void RaiseZTRTransfering(QString& itemName) { Raise(transfering_, itemName); }
    void RaiseZTRTransfered(QString& itemName) { Raise(transfered_, itemName); }

private:
    /// "A" and "A_Zones" cannot both be: the one's own section would hold the other's fields.
    bool AcceptsNewName(const QString& name) const override;
};

}  // namespace corvana
