#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// A list of Longs that is got and set as a whole, and stored as a key for each of its first `Length` elements.
template <qint16 Length>
class LongListSetting {
public:
    using DefaultOf = qint32 (*)(qint32 index);

    LongListSetting(SettingsObject* owner, const char* key) : stored_(owner, key) {}
    LongListSetting(SettingsObject* owner, const char* key, DefaultOf defaultOf)
        : stored_(owner, key, 0, [defaultOf](qint32 index) {
              return LongSetting::Options{.computedDefault = [=] { return defaultOf(index); }};
          }) {}

    QList<qint32> operator()() const {
        QList<qint32> values;
        for (qint32 index = 0; index < Length; ++index) {
            values << stored_(index);
        }
        return values + surplus_;
    }

    /// Too short a list is an error, and changes nothing.
    void Set(const QList<qint32>& values) {
        if (values.size() < Length) throw Errors::SubscriptOutOfRange();
        for (qint32 index = 0; index < Length; ++index) {
            stored_.Set(index, values[index]);
        }
        surplus_ = values.mid(Length);
    }

private:
    SlotArray<LongSetting, Length> stored_;
    QList<qint32> surplus_;
};

}  // namespace corvana
