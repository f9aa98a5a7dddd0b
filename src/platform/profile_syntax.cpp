/*
 * Splits INI text into lines, tells entries from notes, and checks that names and values would
 * read back as written. A line is a set of views into the caller's text, which must outlive it.
 */
#include "platform/profile_syntax.h"

#include <algorithm>

namespace corvana {
namespace {

QStringView WithoutIndent(QStringView text) {
    return {std::ranges::find_if(text, [](QChar character) { return character != ' ' && character != '\t'; }),
            text.end()};
}

QStringView WithoutLineEnd(QStringView line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r')) {
        line.chop(1);
    }
    return line;
}

}  // namespace

// The first "=" divides, so "a=b=c" has the key "a"; without one, equals_ is -1 and Key must not
// be called.
ProfileLine::ProfileLine(QStringView whole)
    : whole_(whole), content_(WithoutLineEnd(whole)), equals_(content_.indexOf(u'=')) {}

ProfileLine ProfileLine::TakeFrom(QStringView& text) {
    const qsizetype lineFeed = text.indexOf(u'\n');
    const ProfileLine line(lineFeed < 0 ? text : text.first(lineFeed + 1));
    text = text.sliced(line.whole_.size());
    return line;
}

bool ProfileLine::IsNote() const {
    const QStringView text = WithoutIndent(content_);
    // "#a=1" is an entry, but ";a=1" is a note.
    return text.isEmpty() || text.front() == ';' || (text.front() == '#' && equals_ < 0);
}

bool IsStorableSectionName(QStringView name) {
    return IsStorableValue(name) && !name.contains(u']');
}

bool IsStorableKey(QStringView key) {
    const QStringView text = WithoutIndent(key);
    // "#" may begin a key, since its line always has an "=".
    return IsStorableValue(key) && !key.contains(u'=') && !text.startsWith(u'[') && !text.startsWith(u';');
}

bool IsStorableValue(QStringView value) {
    return std::ranges::none_of(
        value, [](QChar character) { return character == '\r' || character == '\n' || character.isNull(); });
}

}  // namespace corvana
