#include "settings/templates/field_shared_key.h"

#include "foundation/attempt.h"
#include "foundation/setting_text.h"
#include "settings/model/one_write.h"
#include "settings/templates/ztr_fields_collection.h"

namespace corvana {
namespace {

// Values are handled as stored texts, so that each field's value survives even if it cannot be read.
QString AsText(bool value) {
    return SettingText::FromBoolean(value);
}

QString AsText(qint32 value) {
    return SettingText::FromLong(value);
}

template <typename S>
QString DefaultText(const S& member) {
    QString text;
    const bool readable = AttemptQuietly([&] { text = AsText(member.Default()); });
    return readable ? text : member.DefaultsKey().Text().value_or("");
}

void SaveUnlessImplied(const StoredKey& at, const QString& text, const QString& implied) {
    text == implied ? at.Remove() : at.SaveText(text);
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

    QString First() const { return shared.Text().value_or(firstDefault); }
    QString Second() const { return (spare.Exists() ? spare : shared).Text().value_or(secondDefault); }

    void Save(const FieldIdentity& field, const QString& first, const QString& second) const {
        const bool keyless = first == firstDefault && (first != second || second == secondDefault);
        InOneWrite(field, [&] {
            keyless ? shared.Remove() : shared.SaveText(first);
            SaveUnlessImplied(spare, second, keyless ? secondDefault : first);
            return true;
        });
    }
};

/// To save no text is to save the member's default.
template <typename S>
struct MemberPair {
    const FieldIdentity* field;
    const S* first;
    const S* second;

    /// What the second key base has more than the first.
    QString Digit() const { return second->OwnKey().key.chopped(field->KeySuffix().size()).right(1); }

    SharedKey KeyOf(const S& member, const QString& secondIndex) const {
        const StoredKey shared = member.OwnKey();
        return {shared, SpareKey(shared, secondIndex), DefaultText(*first), DefaultText(*second)};
    }

    void SaveFirst(const std::optional<QString>& text) const {
        const QString index = field->KeySuffix();
        const QString secondIndex = index.mid(1);
        const SharedKey key = KeyOf(*first, secondIndex);
        if (index.startsWith(Digit()) && HasSiblingInSection(*field, secondIndex)) {
            key.Save(*field, text.value_or(key.firstDefault), key.Second());
        } else {
            SaveUnlessImplied(key.shared, text.value_or(key.firstDefault), key.firstDefault);
        }
    }

    void SaveSecond(const std::optional<QString>& text) const {
        const QString index = field->KeySuffix();
        const SharedKey key = KeyOf(*second, index);
        if (HasSiblingInSection(*field, Digit() + index)) {
            key.Save(*field, key.First(), text.value_or(key.secondDefault));
        } else {
            SaveUnlessImplied(key.shared, text.value_or(key.secondDefault), key.secondDefault);
            key.spare.Remove();
        }
    }

    /// Where the second member stands now.
    StoredKey SecondKey() const {
        const StoredKey spare = SpareKey(second->OwnKey(), field->KeySuffix());
        return spare.Exists() ? spare : second->OwnKey();
    }

    typename S::Options FirstOptions() const {
        return {
            .write = [*this](typename S::Value value) { SaveFirst(AsText(value)); },
            .writeText = std::bind_front(&MemberPair::SaveFirst, *this),
        };
    }

    typename S::Options SecondOptions() const {
        using StoreFamily = std::conditional_t<std::is_same_v<S, BoolSetting>, BoolFamily, LongFamily>;
        return {
            .read = [*this] { return StoreFamily::Read(SecondKey(), second->Default()); },
            .write = [*this](typename S::Value value) { SaveSecond(AsText(value)); },
            .readText = [*this] { return SecondKey().Text(); },
            .writeText = std::bind_front(&MemberPair::SaveSecond, *this),
        };
    }
};

}  // namespace

template <typename S>
typename S::Options AsFirstOf(const FieldIdentity* field, S* first, S* second) {
    return MemberPair<S>{field, first, second}.FirstOptions();
}

template <typename S>
typename S::Options AsSecondOf(const FieldIdentity* field, S* first, S* second) {
    return MemberPair<S>{field, first, second}.SecondOptions();
}

template BoolSetting::Options AsFirstOf(const FieldIdentity*, BoolSetting*, BoolSetting*);
template BoolSetting::Options AsSecondOf(const FieldIdentity*, BoolSetting*, BoolSetting*);
template LongSetting::Options AsFirstOf(const FieldIdentity*, LongSetting*, LongSetting*);
template LongSetting::Options AsSecondOf(const FieldIdentity*, LongSetting*, LongSetting*);

}  // namespace corvana
