/*
 * Pins down the edge cases of the list, splitting, parsing and number helpers in Array_Code. Bad
 * input is met in two ways: some helpers log an error and return a harmless value, which
 * LogRecorder makes visible, while others throw. Several cases turn on the difference between a
 * list with no element and a list with one empty string. Tests whose outcome depends on the locale
 * set it for their own scope.
 */
#include "foundation/array_code.h"

#include <limits>

#include <QVariant>

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace Array_Code;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qint32 Largest = std::numeric_limits<qint32>::max();

TEST(ArrayCode, SearchesFindTheFirstMatch) {
    EXPECT_EQ(StringArrayIndexOf({"x", "ABC", "abc"}, "abc", Qt::CaseInsensitive, -1), 1);
    EXPECT_EQ(StringArrayIndexOf({"x", "ABC", "abc"}, "abc", Qt::CaseSensitive, -1), 2);
    // The last argument is what comes back when nothing is found, so a caller can choose a value
    // that is no index.
    EXPECT_EQ(StringArrayIndexOf({}, "", Qt::CaseSensitive, -7), -7);
    EXPECT_TRUE(ArrayContains({"ÄB"}, "äb"));
    EXPECT_FALSE(ArrayContains({"abc"}, "ab"));
    EXPECT_EQ(LongArrayIndexOf({4, 5, 5}, 5), 1);
    // Of equal maxima the first wins.
    EXPECT_EQ(IndexOfMaxLong({-3, -1, -1}), 1);
    EXPECT_EQ(IndexOfMaxLong({}, -2), -2);
}

TEST(ArrayCode, InsertChangesTheArrayAndAppendsOutsideIt) {
    // Index -1 and any index from the size upwards append. The array passed in is changed as well
    // as returned, hence the two checks on each case.
    for (const auto& [index, expected] : {std::pair{0, "xab"}, {1, "axb"}, {-1, "abx"}, {2, "abx"}, {9, "abx"}}) {
        QStringList array{"a", "b"};
        EXPECT_EQ(InsertIntoArray(array, "x", index).join(""), expected);
        EXPECT_EQ(array.join(""), expected);
    }
    LongArray numbers;
    EXPECT_TRUE(AppendToLongArray(numbers, 1));
    EXPECT_THAT(InsertIntoLongArray(numbers, 2, 0), ElementsAre(2, 1));
    EXPECT_THAT(AppendToArrayCopy({"a"}, ""), ElementsAre("a", ""));
}

TEST(ArrayCode, RemovingTellsNoElementFromOneEmptyElement) {
    EXPECT_THAT(DeleteIndexFromArray({"a"}, 0), IsEmpty());
    EXPECT_THAT(DeleteIndexFromArray({"a"}, 1), ElementsAre("a"));
    EXPECT_THAT(DeleteValueFromArray({"a", "b", "A"}, "A"), ElementsAre("b", "A"));
    EXPECT_THAT(DeleteValueFromArray({"a"}, "z"), ElementsAre("a"));
    EXPECT_THAT(RemoveEmptyItems({"", "a", QString(), " "}), ElementsAre("a", " "));
    // A list of nothing but empty items shrinks to one empty string unless the third argument
    // allows an empty result.
    EXPECT_THAT(RemoveEmptyItems({"", ""}), ElementsAre(""));
    EXPECT_THAT(RemoveEmptyItems({"", ""}, true), IsEmpty());
    // Duplicates are found ignoring case, and the first spelling stays in its place.
    EXPECT_THAT(RemoveDuplicates({"Job", "job", "", "x", "JOB", ""}), ElementsAre("Job", "", "x"));
    EXPECT_THAT(RemoveDuplicates({}), ElementsAre(""));
}

TEST(ArrayCode, BadArgumentsAreReportedAndHarmNothing) {
    const LogRecorder log;
    QStringList array{"a"};
    // Unlike -1, which appends, -2 is refused: the array stays as it was and an error is logged.
    EXPECT_THAT(InsertIntoArray(array, "x", -2), ElementsAre("a"));
    EXPECT_THAT(DeleteIndexFromArray(array, -1), ElementsAre("a"));
    EXPECT_THAT(ConvertVariantToStringArray(array), ElementsAre("a"));
    EXPECT_THAT(ConvertVariantToStringArray(QString("a")), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("Array_Code.InsertIntoArray: "), HasText(".DeleteIndexFromArray: "),
                                          HasText(".ConvertVariantToStringArray: ")));
}

TEST(ArrayCode, TransformsEveryElement) {
    // Only spaces are trimmed; tabs and line ends stay.
    EXPECT_THAT(TrimArray({"  a b ", "\ta\n"}), ElementsAre("a b", "\ta\n"));
    // The limit of 2 leaves the third letter alone, and inserted text is not searched again: "aAa"
    // becomes "aa" + "aa" + "a".
    EXPECT_THAT(ReplaceInEach({"aAa", "b"}, "a", "aa", 1, 2, Qt::CaseInsensitive), ElementsAre("aaaaa", "b"));
    // Text before the start position is dropped from the result, even when the empty search text
    // replaces nothing.
    EXPECT_THAT(ReplaceInEach({"abc"}, "", "x", 2), ElementsAre("bc"));
    EXPECT_THAT(WrapEachItem({"a", ""}, "<", ">"), ElementsAre("<a>", "<>"));
    EXPECT_THAT(AddToEachLong({1, -5}, 2), ElementsAre(3, -3));
    EXPECT_THAT([] { AddToEachLong({Largest}, 1); }, ThrowsError(6));
    // Each value becomes an index and each index a value: element 0 holds 2, so result[2] is 0.
    EXPECT_THAT(InvertIndexArray({2, 0, 1}), ElementsAre(1, 2, 0));
    // Negative entries are skipped, a later duplicate overwrites an earlier one, and unset places
    // stay 0. Here result[2] is first 0, then 2.
    EXPECT_THAT(InvertIndexArray({2, -1, 2}), ElementsAre(0, 0, 2));
    EXPECT_THROW(InvertIndexArray({-1}), Error);
    // The result would need Largest + 1 elements, more than a qint32 can count.
    EXPECT_THROW(InvertIndexArray({Largest}), Error);
}

TEST(ArrayCode, SortsStablyUnderTheLocale) {
    // Letters that differ in case alone compare equal and keep their input order, so "a" stays
    // before "A".
    EXPECT_THAT(SortStringArray({"b", "a", "A", "B"}), ElementsAre("a", "A", "b", "B"));
    const ScopedLocale german("de_DE");
    EXPECT_THAT(SortStringArray({"z", "ä", "B", "A", "a"}), ElementsAre("A", "a", "ä", "B", "z"));
    // Case-sensitive sorting goes by character code instead of the locale, which puts "B" before
    // "a" and "ä" after "z".
    EXPECT_THAT(SortStringArray({"z", "ä", "B", "a"}, Qt::CaseSensitive), ElementsAre("B", "a", "z", "ä"));
}

TEST(ArrayCode, PlainSplit) {
    // An empty text gives no element here, whereas SplitQuoted gives one empty element for it.
    EXPECT_THAT(SplitToStringArray("", ","), IsEmpty());
    EXPECT_THAT(SplitToStringArray(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(SplitToStringArray("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(SplitToStringArray("a,b,c", ",", 2), ElementsAre("a", "b,c"));
    // Matches do not overlap: "xX" is used up as the delimiter, and the x after it belongs to the
    // second element.
    EXPECT_THAT(SplitToStringArray("1xXx2", "xx", NoLimit, Qt::CaseInsensitive), ElementsAre("1", "x2"));
}

TEST(ArrayCode, QuotedSplit) {
    struct Case {
        QString text;  // An apostrophe stands for a double quote.
        QStringList elements;
        bool removeQuotes = true;
        qint32 limit = NoLimit;
        QString delimiter = ",";
    };
    // Quotes shield delimiters even in the middle of an element, and a doubled quote inside quotes
    // stands for one. Each case is copied because both replacements below change it in place.
    for (Case each : std::initializer_list<Case>{
             {"a,'b,c',d", {"a", "b,c", "d"}},
             {"'say ''hi''',x", {"say 'hi'", "x"}},
             {"'''','',''''''", {"'", "", "''"}},
             {"a,,b,", {"a", "", "b", ""}},
             {"", {""}},
             {"x'y,z'w", {"xy,zw"}},
             {"ab'cd,e", {"abcd,e"}},
             {"'b,''c',d", {"'b,''c'", "d"}, false},
             {"a,'b,c',d", {"a", "'b,c',d"}, true, 2},
             {"a,'b'", {"a,b"}, true, 1},
             {"a", {}, true, 0},
             {"a, 'b'", {"a, b"}, true, NoLimit, ", "},
             {"1x2X3", {"1", "2", "3"}, true, NoLimit, "x"},
         }) {
        EXPECT_EQ(SplitQuoted(each.text.replace(u'\'', u'"'), each.delimiter, each.removeQuotes, each.limit),
                  each.elements.replaceInStrings("'", "\""));
    }
}

TEST(ArrayCode, ListsOfLongs) {
    EXPECT_THAT(ParseLongList("3, 5,x,-7", true, true), ElementsAre(3, 5, -7));
    // With the third argument false, one item that is no number empties the whole result; with
    // true it is skipped. The second argument decides the same for empty items.
    EXPECT_THAT(ParseLongList("3, 5,x,7", true, false), IsEmpty());
    EXPECT_THAT(ParseLongList("1,,2", true, false), ElementsAre(1, 2));
    EXPECT_THAT(ParseLongList("1,,2", false, false), IsEmpty());
    // A number one above the largest qint32 throws even though both kinds of bad item may be
    // skipped.
    EXPECT_THAT([] { ParseLongList("2147483648", true, true); }, ThrowsError(6));
    EXPECT_EQ(JoinLongArray({1, -2, 3000}, ";"), "1;-2;3000");
}

TEST(ArrayCode, NumberRanges) {
    // Empty items are skipped, a reversed range is counted upwards, and duplicates stay in the
    // order of the text.
    EXPECT_THAT(ParseNumberRanges("1, 3 - 5,, 9-7,1"), ElementsAre(1, 3, 4, 5, 7, 8, 9, 1));
    // A range may end at the largest value, where a counter that steps past the end would
    // overflow.
    EXPECT_THAT(ParseNumberRanges("2147483646-2147483647"), ElementsAre(Largest - 1, Largest));
    for (const char* text : {"", " ", "1, ", "-5", "5-", "3-7-9", "1.5", "a", "1 2"}) {
        EXPECT_THROW(ParseNumberRanges(text), Error) << text;
    }
    EXPECT_THAT([] { ParseNumberRanges("0-2147483647"); }, ThrowsError(7));
    // The cap applies to the sum: the second range alone has exactly MaxRangeSize numbers, and the
    // nine before it push the total over.
    EXPECT_THAT([] { ParseNumberRanges(QString("1-9,1-%1").arg(MaxRangeSize)); }, ThrowsError(7));
}

TEST(ArrayCode, RangeStopsBeforeItsEnd) {
    const LogRecorder log;
    EXPECT_THAT(Range(0, 5, 2), ElementsAre(0, 2, 4));
    EXPECT_THAT(Range(3, 0, -1), ElementsAre(3, 2, 1));
    // The step from Largest - 1 by 9 would overflow, so the end must be noticed before adding.
    EXPECT_THAT(Range(Largest - 1, Largest, 9), ElementsAre(Largest - 1));
    EXPECT_THAT(Range(3, 3, 1), IsEmpty());
    EXPECT_THAT(Range(0, 1, -2), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());

    // A zero step, a span wider than a qint32 and a result with too many elements each give an
    // empty list and one logged error. The empty ranges above are no errors.
    EXPECT_THAT(Range(0, 5, 0) + Range(-2, Largest, Largest) + Range(0, Largest, 1), IsEmpty());
    EXPECT_THAT(log.Errors(), testing::AllOf(testing::SizeIs(3), testing::Each(HasText("Array_Code.Range: "))));
}

TEST(ArrayCode, WhatCountsAsANumber) {
    // The sum can stand for the outcome because the tests are nested: 3 means all pass, 2 fails
    // only the non-negative one, and 1 passes as a plain number alone.
    const auto passed = [](const QString& text) {
        return int{IsPlainNumber(text)} + int{IsWholeNumber(text)} + int{IsNonNegativeWholeNumber(text)};
    };
    for (const auto& [text, tests] :
         {std::pair{"0", 3}, {" +3 ", 3}, {"99999999999999999999", 3}, {"-7", 2}, {"1.0", 1}, {"-.5", 1}}) {
        EXPECT_EQ(passed(text), tests) << text;
    }
    for (const char* text : {"", " ", "-", ".", "1e3", "12D", "1,000", "1 2", "--1", "1.2.3", "inf", "0x1", "\t1"}) {
        EXPECT_EQ(passed(text), 0) << text;
    }
}

TEST(ArrayCode, StripNullAndFourDigitYear) {
    // The explicit length of 9 keeps the null character and the text behind it in the string. The
    // result is cut at the null and then trimmed.
    EXPECT_EQ(StripNull(QString::fromLatin1(" abc \0def", 9)), "abc");
    EXPECT_EQ(StripNull(" ", true), " ");
    EXPECT_EQ(StripNull(" ", false), "");

    const ScopedLocale yearFirst("sv_SE");
    // Two-digit years up to 29 fall in the 2000s and those from 30 in the 1900s.
    EXPECT_EQ(FourDigitYear("29"), "2029");
    EXPECT_EQ(FourDigitYear(30), "1930");
    EXPECT_EQ(FourDigitYear("1850"), "1850");
    EXPECT_THROW(FourDigitYear("xx"), Error);
}

}  // namespace
}  // namespace corvana::test
