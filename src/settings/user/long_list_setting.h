#pragma once

#include <algorithm>

#include "settings/model/setting.h"

namespace corvana {

/// A list of Longs that is got and set as a whole, and stored as a key for each of its first `Length` elements.
///
/// A shorter list is held as it is. Its elements are stored in turn, and storing fails at the first one that it lacks
/// (error 9), as does reading into it; the elements after that one are left alone.
template <qint16 Length>
class LongListSetting {
public:
    using DefaultOf = qint32 (*)(qint32 index);

    LongListSetting(SettingsObject* owner, const char* key, DefaultOf defaultOf = nullptr)
        : owner_(*owner),
          stored_(owner, key, 0, [this, defaultOf](qint32 index) { return ElementOptions(index, defaultOf); }) {}

    QList<qint32> operator()() const {
        QList<qint32> values;
        // While AutoLoad is on, the first element that a short list lacks is read too, and fails.
        for (qint32 index = 0; index < Length && (index < held_ || owner_.AutoLoad()); ++index) {
            values << stored_(index);
        }
        return values + surplus_;
    }

    void Set(const QList<qint32>& values) {
        held_ = static_cast<qint32>(std::min<qsizetype>(values.size(), Length));
        surplus_ = values.mid(Length);
        for (qint32 index = 0; index < held_; ++index) {
            stored_.Set(index, values[index]);
        }
        if (held_ < Length && owner_.AutoSave()) throw Errors::SubscriptOutOfRange();
    }

private:
    /// Whether the held list has the element. The first one that it lacks is an error, as it is to a loop over it.
    bool Has(qint32 index) const {
        if (index == held_) throw Errors::SubscriptOutOfRange();
        return index < held_;
    }

    LongSetting::Options ElementOptions(qint32 index, DefaultOf defaultOf) {
        LongSetting::Options options{
            .read = [this, index] { return Has(index) ? stored_[index].ReadByRule() : stored_[index].Held(); },
            .write =
                [this, index](qint32 value) {
                    if (Has(index)) stored_[index].WriteByRule(value);
                },
            .writeText =
                [this, index](const std::optional<QString>& text) {
                    if (!Has(index)) return;
                    const StoredKey at = stored_[index].OwnKey();
                    text ? at.SaveText(*text) : at.Remove();
                }};
        if (defaultOf) options.computedDefault = [defaultOf, index] { return defaultOf(index); };
        return options;
    }

    const SettingsObject& owner_;
    SlotArray<LongSetting, Length> stored_;
    qint32 held_ = Length;
    QList<qint32> surplus_;
};

}  // namespace corvana
