#include "settings/templates/field_shared_key.h"

#include "foundation/setting_text.h"
#include "foundation/settings_store.h"
#include "settings/model/one_write.h"
#include "settings/templates/ztr_fields_collection.h"

namespace corvana {
namespace {

// Values are handled as stored texts, so that the other field's value survives even if it cannot be read.
QString AsText(bool value) {
    return SettingText::FromBoolean(value);
}

QString AsText(qint32 value) {
    return SettingText::FromLong(value);
}

std::optional<QString> TextAt(const StoredKey& at) {
    return at.store.FindSetting(at.section, at.key);
}

void SaveText(const StoredKey& at, const QString& text) {
    at.store.SaveStringSetting(at.section, at.key, /*appendQuotes=*/false, text);
}

/// `secondIndex` is that of the field to whose second member the key belongs.
StoredKey SpareKey(StoredKey shared, const QString& secondIndex) {
    shared.key.insert(shared.key.size() - secondIndex.size(), '_');
    return shared;
}

bool HasSiblingInSection(const FieldIdentity& field, const QString& indexText) {
    const qint64 index = indexText.toLongLong();
    if (field.IsDefault || indexText != QString::number(index) || index < 0) return false;
    return index / FieldIdentity::FieldsPerSection == field.index() / FieldIdentity::FieldsPerSection &&
           index < Required(field.Parent()).Extent();
}

/// The two values behind one key. Each field saves its own and keeps the other's, in whichever order they are saved.
struct SharedKey {
    StoredKey shared;
    StoredKey spare;
    QString firstDefault;
    QString secondDefault;

    QString First() const { return TextAt(shared).value_or(firstDefault); }
    QString Second() const { return TextAt(spare.Exists() ? spare : shared).value_or(secondDefault); }

    void Save(const FieldIdentity& field, const QString& first, const QString& second) const {
        const bool keyless = first == firstDefault && (first != second || second == secondDefault);
        InOneWrite(field, [&] {
            keyless ? shared.Remove() : SaveText(shared, first);
            second == (keyless ? secondDefault : first) ? spare.Remove() : SaveText(spare, second);
            return true;
        });
    }
};

template <typename S>
struct MemberPair {
    const FieldIdentity* field;
    const S* first;
    const S* second;

    /// What the second key base has more than the first.
    QString Digit() const { return second->OwnKey().key.chopped(field->KeySuffix().size()).right(1); }

    SharedKey KeyOf(const S& member, const QString& secondIndex) const {
        const StoredKey shared = member.OwnKey();
        return {shared, SpareKey(shared, secondIndex), AsText(first->Default()), AsText(second->Default())};
    }

    void WriteFirst(typename S::Value value) const {
        const QString index = field->KeySuffix();
        const QString secondIndex = index.mid(1);
        if (!index.startsWith(Digit()) || !HasSiblingInSection(*field, secondIndex)) return first->WriteByRule(value);

        const SharedKey key = KeyOf(*first, secondIndex);
        key.Save(*field, AsText(value), key.Second());
    }

    void WriteSecond(typename S::Value value) const {
        const QString index = field->KeySuffix();
        if (HasSiblingInSection(*field, Digit() + index)) {
            const SharedKey key = KeyOf(*second, index);
            key.Save(*field, key.First(), AsText(value));
        } else {
            second->WriteByRule(value);
            SpareKey(second->OwnKey(), index).Remove();
        }
    }

    typename S::Value ReadSecond() const {
        using StoreFamily = std::conditional_t<std::is_same_v<S, BoolSetting>, BoolFamily, LongFamily>;
        const StoredKey spare = SpareKey(second->OwnKey(), field->KeySuffix());
        return spare.Exists() ? StoreFamily::Read(spare, second->Default()) : second->ReadByRule();
    }
};

}  // namespace

template <typename S>
typename S::Options AsFirstOf(const FieldIdentity* field, S* first, S* second) {
    const MemberPair<S> pair{field, first, second};
    return {.write = std::bind_front(&MemberPair<S>::WriteFirst, pair)};
}

template <typename S>
typename S::Options AsSecondOf(const FieldIdentity* field, S* first, S* second) {
    const MemberPair<S> pair{field, first, second};
    return {.read = std::bind_front(&MemberPair<S>::ReadSecond, pair),
            .write = std::bind_front(&MemberPair<S>::WriteSecond, pair)};
}

template BoolSetting::Options AsFirstOf(const FieldIdentity*, BoolSetting*, BoolSetting*);
template BoolSetting::Options AsSecondOf(const FieldIdentity*, BoolSetting*, BoolSetting*);
template LongSetting::Options AsFirstOf(const FieldIdentity*, LongSetting*, LongSetting*);
template LongSetting::Options AsSecondOf(const FieldIdentity*, LongSetting*, LongSetting*);

}  // namespace corvana
