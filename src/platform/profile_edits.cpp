#include "platform/profile_edits.h"

#include <algorithm>
#include <utility>

#include "platform/profile_syntax.h"

namespace corvana {
namespace {

/// The lines of a section, cut before the blank lines and comments that end it.
std::pair<QStringView, QStringView> SplitOffClosingNotes(QStringView lines) {
    qsizetype cut = 0;
    for (QStringView rest = lines; !rest.isEmpty();) {
        if (!ProfileLine::TakeFrom(rest).IsNote()) cut = lines.size() - rest.size();
    }
    return {lines.first(cut), lines.sliced(cut)};
}

void AppendEntry(QString& lines, QStringView key, QStringView value) {
    if (!lines.isEmpty() && !lines.endsWith(u'\n')) lines += ProfileLineEnd;
    lines.append(key).append(u'=').append(value).append(ProfileLineEnd);
}

/// Comments move with the key below them; those of a key that goes pass to the next one.
QString WithEntries(QStringView lines, const ProfileEntries& entries) {
    NameTable<QString> notesAbove;
    QString notes;
    while (!lines.isEmpty()) {
        const ProfileLine line = ProfileLine::TakeFrom(lines);
        if (line.IsNote()) {
            notes += line.Whole();
        } else if (!notes.isEmpty() && line.IsEntry() && entries.Contains(line.Key())) {
            notesAbove.Add(line.Key().toString()) += std::exchange(notes, {});
        }
    }

    QString result;
    for (const auto& [key, value] : entries.Entries()) {
        if (const QString* above = notesAbove.Find(key)) result += *above;
        AppendEntry(result, key, value);
    }
    return result + notes;
}

/// A key keeps its place and a new one comes last. Repeats of a key go with it, or they would take its place.
QString WithKeys(QStringView lines, const NameTable<std::optional<QString>>& keys) {
    QString result;
    NameTable<bool> written;
    const auto write = [&](const QString& key, const std::optional<QString>& value) {
        if (value && !std::exchange(written.Add(key), true)) AppendEntry(result, key, *value);
    };

    while (!lines.isEmpty()) {
        const ProfileLine line = ProfileLine::TakeFrom(lines);
        if (const auto* value = line.IsEntry() ? keys.Find(line.Key()) : nullptr) {
            write(line.Key().toString(), *value);
        } else {
            result += line.Whole();
        }
    }
    for (const auto& [key, value] : keys) {
        write(key, value);
    }
    return result;
}

}  // namespace

void SectionEdit::SetKey(const QString& key, std::optional<QString> value) {
    keys_.Add(key) = std::move(value);
}

void SectionEdit::Rewrite(const ProfileEntries& entries) {
    entries_ = &entries;
}

void SectionEdit::Delete() {
    *this = {};
    deletes_ = true;
}

bool SectionEdit::Creates() const {
    return entries_ || std::any_of(keys_.begin(), keys_.end(), [](const auto& key) { return key.value.has_value(); });
}

QString SectionEdit::Applied(QStringView lines) const {
    const auto [body, closingNotes] = SplitOffClosingNotes(lines);
    return (entries_ ? WithEntries(body, *entries_) : WithKeys(body, keys_)).append(closingNotes);
}

QStringView ClosingComments(QStringView lines) {
    const QStringView notes = SplitOffClosingNotes(lines).second;
    return notes.trimmed().isEmpty() ? QStringView() : notes;
}

}  // namespace corvana
