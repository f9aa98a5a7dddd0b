/*
 * Searches, edits, transforms, splits and parses lists of texts and of 32-bit numbers, without any
 * state between calls. Number lists take one path: SplitToStringArray cuts the text, the number
 * tests sift the pieces and NumberText converts them; ranges add ParseRangeEnds and a size check
 * on top, before anything is expanded. Some procedures run their work through Attempt or AttemptOr
 * under their own name, while others, such as the range parsers and InvertIndexArray, throw
 * straight to the caller.
 */
#include "foundation/array_code.h"

#include <algorithm>
#include <utility>

#include <QCollator>
#include <QSet>
#include <QVariant>

#include "foundation/attempt.h"
#include "foundation/checked_long.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "platform/file_system.h"

namespace corvana::Array_Code {
namespace {

constexpr char Module[] = "Array_Code";

// Turns a search result into a position. An empty array needs no case of its own, as its searches
// end at end().
template <typename Array, typename Iterator>
qint32 IndexOr(const Array& array, Iterator found, qint32 notFound) {
    return found == array.end() ? notFound : static_cast<qint32>(found - array.begin());
}

template <typename Element>
QList<Element> Insert(QAnyStringView procedure, QList<Element>& array, const Element& value, qint32 index) {
    Attempt(Module, procedure, [&] {
        // The test comes before the insertion, so a refused index leaves the array as it was. With
        // three elements, -1 and 7 both insert at 3, while -2 is refused.
        if (index < -1) throw Errors::SubscriptOutOfRange();
        array.insert(index == -1 || index > array.size() ? array.size() : index, value);
    });
    return array;
}

// The array comes in by value, so it is changed in place here while the caller's own stays as it
// was.
template <typename Array, typename Change>
Array ChangeEach(Array array, Change change) {
    std::ranges::transform(array, array.begin(), change);
    return array;
}

// Takes 64 bits because a size worked out from two Longs may not fit in 32. It must be called
// before the memory is taken.
void CheckRangeSize(qint64 size) {
    if (size > MaxRangeSize) throw Errors::OutOfMemory();
}

/// The two ends of "7" or of "3 - 5", the lower first.
std::pair<qint32, qint32> ParseRangeEnds(QString text) {
    if (IsNonNegativeWholeNumber(text)) {
        const qint32 number = NumberText::ToLong(text);
        return {number, number};
    }
    // Once the spaces are gone, "9 - 7" splits into 9 and 7. An invalid end empties the whole
    // list, so the one size test below catches both a bad number and a missing "-".
    const LongArray ends = ParseLongList(text.remove(u' '), false, false, "-", 2);
    if (ends.size() != 2) throw Errors::SubscriptOutOfRange();
    // std::minmax gives references into `ends`; the return type copies the numbers before that
    // list is destroyed.
    return std::minmax(ends[0], ends[1]);
}

}  // namespace

qint32 StringArrayCount(const QStringList& array) {
    return static_cast<qint32>(array.size());
}

qint32 LongArrayCount(const LongArray& array) {
    return static_cast<qint32>(array.size());
}

QStringList EmptyStringArray() {
    return {};
}

LongArray EmptyLongArray() {
    return {};
}

qint32 StringArrayIndexOf(const QStringList& array, const QString& value, Qt::CaseSensitivity compare,
                          qint32 notFound) {
    const auto isEqual = [&](const QString& element) { return element.compare(value, compare) == 0; };
    return IndexOr(array, std::ranges::find_if(array, isEqual), notFound);
}

bool ArrayContains(const QStringList& array, const QString& value, Qt::CaseSensitivity compare, qint32 notFound) {
    // `notFound` must be a value that no match can have: with 0, a match in first place would
    // count as absent.
    return StringArrayIndexOf(array, value, compare, notFound) != notFound;
}

qint32 LongArrayIndexOf(const LongArray& array, qint32 value, qint32 notFound) {
    return IndexOr(array, std::ranges::find(array, value), notFound);
}

qint32 IndexOfMaxLong(const LongArray& array, qint32 notFound) {
    return IndexOr(array, std::ranges::max_element(array), notFound);
}

bool AppendToArray(QStringList& array, const QString& value) {
    return Attempt(Module, "AppendToArray", [&] { array.append(value); });
}

bool AppendToLongArray(LongArray& array, qint32 value) {
    return Attempt(Module, "AppendToLongArray", [&] { array.append(value); });
}

QStringList AppendToArrayCopy(const QStringList& array, const QString& value) {
    return AttemptOr(Module, "AppendToArrayCopy", array, [&] { return array + QStringList{value}; });
}

QStringList InsertIntoArray(QStringList& array, const QString& value, qint32 index) {
    return Insert("InsertIntoArray", array, value, index);
}

LongArray InsertIntoLongArray(LongArray& array, qint32 value, qint32 index) {
    return Insert("InsertIntoLongArray", array, value, index);
}

QStringList ConcatStringArrays(const QStringList& first, const QStringList& second) {
    return first + second;
}

QStringList CopyStringArray(const QStringList& array) {
    return array;
}

QStringList DeleteIndexFromArray(QStringList array, qint32 index) {
    Attempt(Module, "DeleteIndexFromArray", [&] {
        // The two sides differ: a negative index is an error, while one past the end leaves the
        // array unchanged.
        if (index < 0) throw Errors::SubscriptOutOfRange();
        if (index < array.size()) array.removeAt(index);
    });
    return array;
}

QStringList DeleteValueFromArray(const QStringList& array, const QString& value, Qt::CaseSensitivity compare) {
    const qint32 index = StringArrayIndexOf(array, value, compare);
    // NotFound has to be caught here, since DeleteIndexFromArray treats a negative index as an
    // error.
    return index == NotFound ? array : DeleteIndexFromArray(array, index);
}

QStringList RemoveEmptyItems(QStringList array, bool emptyWhenNone) {
    // Qt holds a null and an empty QString equal, so this removes both. A text of blanks stays.
    array.removeAll(QString());
    if (array.isEmpty() && !emptyWhenNone) array.append(QString());
    return array;
}

QStringList RemoveDuplicates(const QStringList& array) {
    if (array.isEmpty()) return {QString()};
    QStringList unique;
    QSet<QString> seen;
    seen.reserve(array.size());
    for (const QString& element : array) {
        seen.insert(element.toCaseFolded());
        // Both collections have the same size before each insertion, so a larger set means the
        // element was new. For "A", "a", "B" the set grows at "A" and "B", and those two are kept.
        if (seen.size() > unique.size()) unique.append(element);
    }
    return unique;
}

QStringList TrimArray(QStringList array) {
    return ChangeEach(std::move(array), [](const QString& element) { return TextOps::Trim(element); });
}

QStringList ReplaceInEach(QStringList array, const QString& find, const QString& replacement, qint32 start,
                          qint32 count, Qt::CaseSensitivity compare) {
    return ChangeEach(std::move(array), [&](const QString& element) {
        return TextOps::Replace(element, find, replacement, start, count, compare);
    });
}

QStringList WrapEachItem(QStringList array, const QString& prefix, const QString& suffix) {
    return ChangeEach(std::move(array), [&](const QString& element) { return prefix + element + suffix; });
}

LongArray AddToEachLong(LongArray array, qint32 amount) {
    // The element is widened to 64 bits by the parameter type, so 2147483647 + 1 reaches
    // CheckedLong as 2147483648 and does not overflow in the addition.
    return ChangeEach(std::move(array), [&](qint64 element) { return CheckedLong(element + amount); });
}

LongArray InvertIndexArray(const LongArray& array) {
    // std::ranges::max needs at least one element.
    if (array.isEmpty()) return {};
    const qint64 largest = std::ranges::max(array);
    if (largest < 0) throw Errors::SubscriptOutOfRange();
    CheckRangeSize(largest + 1);

    // {2, 0, 2} gives {1, 0, 2}: 0 stands at position 1, 2 was last seen at position 2, and 1
    // never occurs. A 0 in the result can thus mean either "first position" or "absent". Negative
    // elements have no slot and are skipped.
    LongArray positions(largest + 1, 0);
    for (qint32 position = 0; position < array.size(); ++position) {
        if (array[position] >= 0) positions[array[position]] = position;
    }
    return positions;
}

QStringList SortStringArray(QStringList array, Qt::CaseSensitivity compare) {
    // Case-sensitive sorting goes by character code through the C locale; the other follows the
    // default locale's alphabet.
    QCollator collator(compare == Qt::CaseSensitive ? QLocale::c() : QLocale());
    collator.setCaseSensitivity(compare);
    std::ranges::stable_sort(array, collator);
    return array;
}

QStringList SplitToStringArray(const QString& text, const QString& delimiter, qint32 limit,
                               Qt::CaseSensitivity compare) {
    if (text.isEmpty() || limit == 0) return {};
    QStringList elements;
    qsizetype from = 0;
    // One place is kept for the rest of the text: "a,b,c" with a limit of 2 gives "a" and "b,c". A
    // negative limit never equals the count and so sets none. An empty delimiter leaves the text
    // in one piece.
    while (!delimiter.isEmpty() && elements.size() + 1 != limit) {
        const qsizetype at = text.indexOf(delimiter, from, compare);
        if (at < 0) break;
        elements.append(text.sliced(from, at - from));
        from = at + delimiter.size();
    }
    elements.append(text.sliced(from));
    return elements;
}

QStringList SplitQuoted(const QString& text, const QString& delimiter, bool removeQuotes, qint32 limit,
                        Qt::CaseSensitivity compare) {
    if (limit == 0) return {};
    // A delimiter of any other length never splits, but quotes are still processed.
    const bool splits = delimiter.size() == 1;
    const QChar mark = splits ? delimiter.front() : QChar();
    // Folding is worth its cost only for a delimiter that has two cases, which a comma does not.
    const bool foldCase = compare == Qt::CaseInsensitive && mark.toUpper() != mark.toLower();
    const auto isDelimiter = [&](QChar character) {
        return splits && (foldCase ? character.toCaseFolded() == mark.toCaseFolded() : character == mark);
    };

    QStringList elements;
    QString element;
    qsizetype copiedTo = 0;  // Characters are copied in runs, from one dropped character to the next.
    // Copies the run that ends before `at` and skips the character there. A quote that is to be
    // kept is simply not dropped and goes along with its run.
    const auto drop = [&](qsizetype at) {
        element.append(QStringView(text).sliced(copiedTo, at - copiedTo));
        copiedTo = at + 1;
    };

    bool inQuotes = false;
    // Must not be -1, or a quote at position 0 would count as the second of a pair.
    qsizetype closedAt = -2;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isDelimiter(text[at])) {
            // A limit of 1 forbids splitting but not the removal of quotes, so the loop goes on.
            if (inQuotes || limit == 1) continue;
            drop(at);
            elements.append(std::exchange(element, {}));
            // What follows is copied as it stands, quotes included: a,"b",c with a limit of 2
            // gives a and "b",c.
            if (elements.size() + 1 == limit) break;
        } else if (text[at] == u'"') {
            // In "a""b" the quote at 2 closes and is dropped; the one at 3 follows it directly, so
            // it is kept and opens the quotes again. The result is a"b.
            const bool isDoubled = at == closedAt + 1;
            if (removeQuotes && !isDoubled) drop(at);
            if (inQuotes) closedAt = at;
            inQuotes = !inQuotes;
        }
    }
    // A position just past the text flushes the last run; there is no character left to skip.
    drop(text.size());
    elements.append(std::move(element));
    return elements;
}

QStringList ConvertVariantToStringArray(const QVariant& value) {
    return AttemptOr(Module, "ConvertVariantToStringArray", {}, [&] {
        // toStringList would also turn a plain text into a list of one, so the type itself is
        // tested.
        if (value.typeId() != QMetaType::QStringList) throw Errors::TypeMismatch();
        return value.toStringList();
    });
}

LongArray ParseLongList(const QString& text, bool removeEmpty, bool dropInvalid, const QString& delimiter,
                        qint32 limit) {
    QStringList elements = SplitToStringArray(text, delimiter, limit);
    // Empty elements go first, so that with `removeEmpty` they do not count as invalid. "1,x,3"
    // then gives 1 and 3 with `dropInvalid`, and nothing without it. The limit has already been
    // applied by the split, so removed elements still count towards it.
    if (removeEmpty) elements.removeAll(QString());
    const auto invalidCount = elements.removeIf([](const QString& element) { return !IsWholeNumber(element); });
    if (invalidCount > 0 && !dropInvalid) return {};

    LongArray numbers(elements.size());
    std::ranges::transform(elements, numbers.begin(), NumberText::ToLong);
    return numbers;
}

QString JoinLongArray(const LongArray& array, const QString& delimiter) {
    QStringList texts(array.size());
    std::ranges::transform(array, texts.begin(), [](qint32 number) { return QString::number(number); });
    return texts.join(delimiter);
}

QList<std::pair<qint32, qint32>> NumberRangeEnds(const QString& text) {
    QList<std::pair<qint32, qint32>> ranges;
    qint64 size = 0;
    // RemoveEmptyItems skips the gap in "1,,3", but leaves one empty text when nothing else
    // remains. A blank list thus reaches ParseRangeEnds and is not passed off as a list without
    // ranges.
    for (const QString& element : RemoveEmptyItems(SplitToStringArray(text, ","))) {
        const auto [low, high] = ranges.emplace_back(ParseRangeEnds(element));
        // The total runs over all ranges, so many small ones are stopped as well: "1-5,9-7" counts
        // 5 + 3 = 8. Numbers that occur in two ranges count twice.
        CheckRangeSize(size += qint64{high} - low + 1);
    }
    return ranges;
}

LongArray ParseNumberRanges(const QString& text) {
    LongArray numbers;
    for (const auto& [low, high] : NumberRangeEnds(text)) {
        // The counter needs 64 bits: a 32-bit one could never exceed a `high` of 2147483647, and
        // the loop would not end.
        for (qint64 number = low; number <= high; ++number) {
            numbers.append(static_cast<qint32>(number));
        }
    }
    return numbers;
}

LongArray Range(qint32 start, qint32 end, qint32 step) {
    return AttemptOr(Module, "Range", {}, [&] {
        if (step == 0) throw Errors::InvalidArgument();
        // Distance and step have the same sign when the step leads towards `end`. When it leads
        // away the quotient is not positive, the check passes and the loop below yields nothing.
        CheckRangeSize(qint64{CheckedLong(qint64{end} - start)} / step);
        LongArray numbers;
        // Range(5, 0, -2) gives 5, 3, 1. Counting in 64 bits lets the last step go beyond the
        // range of a Long without overflow.
        for (qint64 number = start; step > 0 ? number < end : number > end; number += step) {
            numbers.append(static_cast<qint32>(number));
        }
        return numbers;
    });
}

bool IsPlainNumber(const QString& text) {
    return NumberText::IsNumber(text);
}

bool IsWholeNumber(const QString& text) {
    // The test is on the spelling, not the value: "3.0" is refused.
    return !text.contains(u'.') && IsPlainNumber(text);
}

bool IsNonNegativeWholeNumber(const QString& text) {
    // A minus sign anywhere refuses the text, so "-0" fails too.
    return !text.contains(u'-') && IsWholeNumber(text);
}

QString StripNull(const QString& text, bool keepLoneBlank) {
    // Without a NUL indexOf gives -1, and left(-1) is the whole text.
    const QString head = text.left(text.indexOf(QChar::Null));
    // A single blank would be trimmed to nothing; a caller for whom it has a meaning can keep it.
    return keepLoneBlank && head == u' ' ? head : TextOps::Trim(head);
}

void SwapLongs(qint32& a, qint32& b) {
    std::swap(a, b);
}

void SwapStrings(QString& a, QString& b) {
    a.swap(b);
}

QString FourDigitYear(const QVariant& year) {
    // The variant is read as text, so a year held as a number and one held as a string take the
    // same path.
    const auto widened = DateText::ParseYear(TextOps::Trim(year.toString()));
    if (!widened) throw Errors::TypeMismatch();
    return QString::number(*widened);
}

void DeleteFileIfExists(const QString& path) {
    FileSystem::RemoveFile(path);
}

}  // namespace corvana::Array_Code
