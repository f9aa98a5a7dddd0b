/*
 * Connects the typed families to the operations of the settings store. A tag binds three store
 * members, for reading, saving and saving a changed value, and Family calls them on the store that
 * a StoredKey refers to. Text has a branch of its own because its store calls take an extra
 * argument for quotes.
 */
#include "settings/model/families.h"

#include <type_traits>

#include "foundation/settings_store.h"

namespace corvana {
namespace {

using Store = SettingsStore_Class;

template <auto Reader, auto Saver, auto ChangedSaver>
struct StoreOperations {
    static constexpr auto read = Reader;
    static constexpr auto save = Saver;
    static constexpr auto saveChanged = ChangedSaver;
};

}  // namespace

struct BoolTag
    : StoreOperations<&Store::BooleanSetting, &Store::SaveBooleanSetting, &Store::SaveChangedBooleanSetting> {};
struct LongTag : StoreOperations<&Store::LongSetting, &Store::SaveLongSetting, &Store::SaveChangedLongSetting> {};
struct DoubleTag : StoreOperations<&Store::DoubleSetting, &Store::SaveDoubleSetting, &Store::SaveChangedDoubleSetting> {
};
struct PathTag : StoreOperations<&Store::PathSetting, &Store::SavePathSetting, &Store::SaveChangedPathSetting> {};
struct EncryptedTag
    : StoreOperations<&Store::EncryptedSetting, &Store::SaveEncryptedSetting, &Store::SaveChangedEncryptedSetting> {};
struct ArrayTag : StoreOperations<&Store::ArraySetting, &Store::SaveArraySetting, &Store::SaveChangedArraySetting> {};

// The text family alone has a choice, and settings always take it: their texts stand in quotes.
constexpr bool Quoted = true;

template <typename Tag, typename Value, typename Default>
Value Family<Tag, Value, Default>::Read(const StoredKey& at, const Value& fallback, bool create) {
    // TextTag binds no operations, so Tag::read would not compile for it; `if constexpr` discards
    // that branch.
    if constexpr (std::is_same_v<Tag, TextTag>) {
        return at.store.StringSetting(at.section, at.key, fallback, Quoted, create);
    } else {
        return (at.store.*Tag::read)(at.section, at.key, fallback, create);
    }
}

template <typename Tag, typename Value, typename Default>
void Family<Tag, Value, Default>::Save(const StoredKey& at, const Value& value) {
    if constexpr (std::is_same_v<Tag, TextTag>) {
        at.store.SaveStringSetting(at.section, at.key, Quoted, value);
    } else {
        (at.store.*Tag::save)(at.section, at.key, value);
    }
}

// Pass the same fallback as to Read, because a value equal to it is dropped: 90 saved against a
// default of 90 leaves no key, and a later Read answers with its own fallback.
template <typename Tag, typename Value, typename Default>
void Family<Tag, Value, Default>::SaveChanged(const StoredKey& at, const Value& fallback, const Value& value) {
    if constexpr (std::is_same_v<Tag, TextTag>) {
        at.store.SaveChangedStringSetting(at.section, at.key, fallback, Quoted, value);
    } else {
        (at.store.*Tag::saveChanged)(at.section, at.key, fallback, value);
    }
}

// The template bodies are in this source file, so other units link against these instances; a new
// family needs a line here too.
template struct Family<BoolTag, bool>;
template struct Family<LongTag, qint32>;
template struct Family<DoubleTag, double>;
template struct Family<TextTag, QString, const char*>;
template struct Family<PathTag, QString, const char*>;
template struct Family<EncryptedTag, QString, const char*>;
template struct Family<ArrayTag, QStringList, EmptyList>;

bool StoredKey::Exists() const {
    return store.SettingExists(section, key);
}

std::optional<QString> StoredKey::Text() const {
    return store.FindSetting(section, key);
}

// Adds no quotes, so that what Text returned, which still has its own, can be written back
// unchanged.
void StoredKey::SaveText(const QString& text) const {
    store.SaveStringSetting(section, key, /*appendQuotes=*/false, text);
}

void StoredKey::Remove() const {
    // A value that equals its default is dropped.
    if (Exists()) TextFamily::SaveChanged(*this, {}, {});
}

// Number and source stay as they were, for callers that tell errors apart by them. The
// three-argument arg fills its places in one pass, so a "%2" within a file name is left alone.
Error StoredKey::Locate(const Error& error) const {
    const QString place = QString(" (%1, [%2] %3)").arg(store.FileName(), section, key);
    return {error.Number(), error.Source(), error.Description() + place};
}

}  // namespace corvana
