#pragma once

#include <QList>
#include <QStringList>

#include "foundation/text_ops.h"

class QVariant;

/// Arrays of texts and of Longs, and the tests of what counts as a number.
/// An empty array and one that holds a single empty text are different things to every procedure here.
namespace corvana::Array_Code {

using LongArray = QList<qint32>;
using TextOps::NoLimit;

inline constexpr qint32 NotFound = -1;
/// The most numbers that a range may stand for: a slip of the finger must not use up the memory.
inline constexpr qint32 MaxRangeSize = 10'000'000;

// Counting

qint32 StringArrayCount(const QStringList& array);
qint32 LongArrayCount(const LongArray& array);
QStringList EmptyStringArray();
LongArray EmptyLongArray();

// Searching

qint32 StringArrayIndexOf(const QStringList& array, const QString& value,
                          Qt::CaseSensitivity compare = Qt::CaseInsensitive, qint32 notFound = NotFound);
bool ArrayContains(const QStringList& array, const QString& value, Qt::CaseSensitivity compare = Qt::CaseInsensitive,
                   qint32 notFound = NotFound);
qint32 LongArrayIndexOf(const LongArray& array, qint32 value, qint32 notFound = NotFound);
/// The first of the largest.
qint32 IndexOfMaxLong(const LongArray& array, qint32 notFound = NotFound);

// Building

bool AppendToArray(QStringList& array, const QString& value);
bool AppendToLongArray(LongArray& array, qint32 value);
QStringList AppendToArrayCopy(const QStringList& array, const QString& value);
/// Both change the array and give a copy of it. An index of -1, or one past the end, appends.
QStringList InsertIntoArray(QStringList& array, const QString& value, qint32 index);
LongArray InsertIntoLongArray(LongArray& array, qint32 value, qint32 index);
QStringList ConcatStringArrays(const QStringList& first, const QStringList& second);
QStringList CopyStringArray(const QStringList& array);

// Removing

[[nodiscard]] QStringList DeleteIndexFromArray(QStringList array, qint32 index);
/// Removes the first equal element alone.
[[nodiscard]] QStringList DeleteValueFromArray(const QStringList& array, const QString& value,
                                               Qt::CaseSensitivity compare = Qt::CaseInsensitive);
/// When nothing is left the result holds one empty text, unless `emptyWhenNone`.
[[nodiscard]] QStringList RemoveEmptyItems(QStringList array, bool emptyWhenNone = false);
/// Ignores case and keeps the first spelling. An empty array gives one empty text.
[[nodiscard]] QStringList RemoveDuplicates(const QStringList& array);

// Transforming

QStringList TrimArray(QStringList array);
QStringList ReplaceInEach(QStringList array, const QString& find, const QString& replacement, qint32 start = 1,
                          qint32 count = NoLimit, Qt::CaseSensitivity compare = Qt::CaseSensitive);
QStringList WrapEachItem(QStringList array, const QString& prefix, const QString& suffix);
LongArray AddToEachLong(LongArray array, qint32 amount);
/// Element v of the result is the last position of v in the array, or 0. Throws when every element is negative.
LongArray InvertIndexArray(const LongArray& array);
/// Ascending; equal elements keep their order.
QStringList SortStringArray(QStringList array, Qt::CaseSensitivity compare = Qt::CaseInsensitive);

// Splitting, joining and converting

/// The empty text gives an empty array. With a limit, the last element holds the rest of the text.
QStringList SplitToStringArray(const QString& text, const QString& delimiter, qint32 limit = NoLimit,
                               Qt::CaseSensitivity compare = Qt::CaseSensitive);
/// Splits at a delimiter of one character outside double quotes; inside them, two quotes stand for one.
/// The empty text gives one empty element.
QStringList SplitQuoted(const QString& text, const QString& delimiter, bool removeQuotes = true, qint32 limit = NoLimit,
                        Qt::CaseSensitivity compare = Qt::CaseInsensitive);
QStringList ConvertVariantToStringArray(const QVariant& value);
/// Without `dropInvalid`, one element that is no whole number makes the result empty. Throws on overflow.
LongArray ParseLongList(const QString& text, bool removeEmpty, bool dropInvalid, const QString& delimiter = ",",
                        qint32 limit = NoLimit);
QString JoinLongArray(const LongArray& array, const QString& delimiter = ",");
/// Expands a list such as "1, 3-5, 9-7". Throws for any other text, and for more than MaxRangeSize numbers.
LongArray ParseNumberRanges(const QString& text);
/// The same list, and the same errors, without the cost of expanding it: each range's ends, the lower first.
QList<std::pair<qint32, qint32>> NumberRangeEnds(const QString& text);
/// From `start` towards `end`, which is left out.
LongArray Range(qint32 start, qint32 end, qint32 step = 1);

// Number tests; NumberText converts what they accept

bool IsPlainNumber(const QString& text);
bool IsWholeNumber(const QString& text);
bool IsNonNegativeWholeNumber(const QString& text);

// Odds and ends

/// The text up to its first NUL, trimmed.
QString StripNull(const QString& text, bool keepLoneBlank = false);
void SwapLongs(qint32& a, qint32& b);
void SwapStrings(QString& a, QString& b);
/// Throws for a value that is no year.
QString FourDigitYear(const QVariant& year);
void DeleteFileIfExists(const QString& path);

}  // namespace corvana::Array_Code
