#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/error.h"

namespace corvana {

class SettingsStore_Class;

/// One key of one store.
struct StoredKey {
    SettingsStore_Class& store;
    QString section;
    QString key;

    bool Exists() const;
    /// The text as it stands in the file, quotes and all.
    std::optional<QString> Text() const;
    void SaveText(const QString& text) const;
    /// From the file too, unless the cache is in bulk mode.
    void Remove() const;
    /// The error with file, section and key added to its description.
    Error Locate(const Error& error) const;
};

/// A family of the typed store: how one type of value is read, saved, and saved only when it differs from a default.
/// `Literal` is the form in which a declaration gives a default.
template <typename Tag, typename Value, typename Default = Value>
struct Family {
    using Type = Value;
    using Literal = Default;

    static Type Read(const StoredKey& at, const Type& fallback = {}, bool create = false);
    static void Save(const StoredKey& at, const Type& value);
    static void SaveChanged(const StoredKey& at, const Type& fallback, const Type& value);
};

/// Lists have no default but the empty one.
struct EmptyList {
    operator QStringList() const { return {}; }
};

using BoolFamily = Family<struct BoolTag, bool>;
using LongFamily = Family<struct LongTag, qint32>;
using DoubleFamily = Family<struct DoubleTag, double>;
using TextFamily = Family<struct TextTag, QString, const char*>;
using PathFamily = Family<struct PathTag, QString, const char*>;
using EncryptedFamily = Family<struct EncryptedTag, QString, const char*>;
using ArrayFamily = Family<struct ArrayTag, QStringList, EmptyList>;

}  // namespace corvana
