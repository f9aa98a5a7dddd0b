#pragma once

// What the lines of an INI file mean. Nothing is trimmed, unquoted or escaped, so what is written reads back.

#include <QString>

namespace corvana {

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

private:
    explicit ProfileLine(QStringView whole);

    QStringView whole_;
    QStringView content_;
    qsizetype equals_;
};

/// Whether a text can take that place in a file without being read as something else.
bool IsStorableSectionName(QStringView name);
bool IsStorableKey(QStringView key);
bool IsStorableValue(QStringView value);

}  // namespace corvana
