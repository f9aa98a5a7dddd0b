#pragma once

// What the lines of an INI file mean. Nothing is trimmed, unquoted or escaped, so what is written reads back.

#include <QString>

#include "platform/name_table.h"

namespace corvana {

using ProfileEntries = NameTable<QString>;

inline constexpr QStringView ProfileLineEnd = u"\r\n";

class ProfileLine {
public:
    /// Cuts the first line off a text.
    static ProfileLine TakeFrom(QStringView& text);

    /// As it stands in the file, with its line end.
    QStringView Whole() const { return whole_; }
    QStringView Content() const { return content_; }

    /// A blank line or a comment. ";" opens a comment; so does "#", unless an "=" makes the line an entry.
    bool IsNote() const;
    bool IsEntry() const { return equals_ >= 0 && !IsNote(); }
    QStringView Key() const { return content_.first(equals_); }
    QStringView Value() const { return content_.sliced(equals_ + 1); }

private:
    explicit ProfileLine(QStringView whole);

    QStringView whole_;
    QStringView content_;
    qsizetype equals_;
};

/// The entries among the lines of a section. Of a key that occurs twice, the first counts.
ProfileEntries ParseProfileEntries(QStringView lines);

/// Whether a text can take that place in a file without being read as something else.
bool IsStorableSectionName(QStringView name);
bool IsStorableKey(QStringView key);
bool IsStorableValue(QStringView value);

}  // namespace corvana
