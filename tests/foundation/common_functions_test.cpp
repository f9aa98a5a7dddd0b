/*
 * Covers the general text helpers: comparisons, converters with a fallback, tokens that are
 * replaced by formatted values, patterns and dates. Positions in texts count from 1, and 0 means
 * not found. Token replacement builds on finding the text between two marks, so the tests for the
 * marks come first. Invalid patterns and dates are logged and leave the text as it was, while
 * numbers out of range throw.
 */
#include "foundation/common_functions.h"

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace Common_Functions;
using testing::ElementsAre;

QString WithDates(const QString& text, const QDateTime& date = {QDate(2008, 12, 25), QTime(14, 5, 9)}) {
    return ReplaceUserSpecifiedDate(date, text, "<<S3(", ")>>");
}

TEST(CommonFunctions, TextTestsAndTheEmptyText) {
    EXPECT_TRUE(StartsWith(QString(), "") && EndsWith(QString(), ""));
    EXPECT_FALSE(StartsWith("ab", "abc"));
    EXPECT_TRUE(EndsWith("ABC", "bc", Qt::CaseInsensitive));
    EXPECT_FALSE(EndsWith("ABC", "bc", Qt::CaseSensitive));
    EXPECT_TRUE(StringContains("abc", "") && StringContains("abc", "B", true));
    // An empty text contains nothing, not even the empty text, although it starts and ends with
    // it.
    EXPECT_FALSE(StringContains("", "") || StringContains("abc", "B", false));
    EXPECT_EQ(ReplaceStart("ABab", "ab", "x"), "xab");
    EXPECT_EQ(ReplaceStart("ab", "", "x"), "ab");
}

TEST(CommonFunctions, RectangleAndErrorTexts) {
    // The arguments run left, top, right, bottom, while the struct lists Right before Top.
    EXPECT_EQ(MakeRect(1, 2, 3, 4), (BoundsRect{.Left = 1, .Right = 3, .Top = 2, .Bottom = 4}));
    EXPECT_EQ(SystemErrorText(2), "No such file or directory");
    EXPECT_EQ(SystemErrorText(987654), "");
}

TEST(CommonFunctions, Converters) {
    // The fallback is the opposite of the expected answer, here and in the next loop, so returning
    // it would fail the test.
    for (const char* text : {"yes", "True", "t", "10"}) {
        EXPECT_TRUE(TextToBoolean(text, false)) << text;
    }
    for (const char* text : {"no", "0", "", " yes", "-1"}) {
        EXPECT_FALSE(TextToBoolean(text, true)) << text;
    }
    EXPECT_EQ(LongOrDefault(" -12", 5), -12);
    EXPECT_EQ(LongOrDefault("1.0", 5), 5);
    // A whole number that does not fit throws; the fallback is for text that is no whole number.
    EXPECT_THAT([] { LongOrDefault("99999999999", 5); }, ThrowsError(6));
    EXPECT_EQ(DoubleOrDefault("2.5", 5), 2.5);
    EXPECT_EQ(DoubleOrDefault("1E3", 5), 5);
    const QDateTime fallback = QDate(2000, 1, 1).startOfDay();
    EXPECT_EQ(DateOrDefault("2008/02/29", fallback).date(), QDate(2008, 2, 29));
    EXPECT_EQ(DateOrDefault("2009/02/29", fallback), fallback);

    // Starts after the converters, so the check for an empty log covers the two validity questions
    // alone.
    const LogRecorder log;
    EXPECT_TRUE(IsValidNumberRanges("1,3-5"));
    EXPECT_FALSE(IsValidNumberRanges("5-") || IsValidNumberRanges("1-2000000000"));
    EXPECT_THAT(log.Texts(), testing::IsEmpty());
}

TEST(CommonFunctions, FindBetweenNeedsBothMarks) {
    QString inner;
    // The search starts at position 2, past the first mark, and returns where the opening mark
    // stands.
    EXPECT_EQ(FindBetween("|a|b|", "|", "|", inner, Qt::CaseSensitive, 2), 3);
    EXPECT_EQ(inner, "b");
    // A closing mark before the opening one does not count, and inner keeps its earlier value when
    // nothing is found.
    EXPECT_EQ(FindBetween(")>>a<<S3(yy", "<<S3(", ")>>", inner), 0);
    EXPECT_EQ(inner, "b");
    EXPECT_THAT([&] { FindBetween("a", "a", "a", inner, Qt::CaseSensitive, 0); }, ThrowsError(5));
}

TEST(CommonFunctions, TokensTakeTheirOwnPictures) {
    // Marks are matched ignoring case, and mm after hh means minutes. The last token has no
    // closing mark and stays as it is.
    EXPECT_EQ(WithDates("IMG_<<S3(yyyymmdd)>>_<<s3(hhmmss)>><<S3(yy"), "IMG_20081225_140509<<S3(yy");
    // Each token is formatted from its own picture. Replacing all tokens alike while ignoring case
    // would give "ppp".
    EXPECT_EQ(WithDates("<<S3(a/p)>><<S3(A/P)>><<S3(a/p)>>"), "pPp");
    EXPECT_EQ(ReplaceUserSpecifiedLong(7, "p<<PAGENBR,000>>", "<<PAGENBR,", ">>"), "p007");
    // The limit of -1 replaces without end, and the start at 2 passes over the first token. The
    // other two become 7 and 07.
    EXPECT_EQ(ReplaceUserSpecifiedLong(7, "[0][0][00]", "[", "]", -1, Qt::CaseSensitive, 2), "[0]707");

    const LogRecorder log;
    // Two tokens with an invalid date give one error, not two.
    EXPECT_EQ(WithDates("a<<S3(yy)>><<S3(mm)>>", QDateTime()), "a<<S3(yy)>><<S3(mm)>>");
    EXPECT_THAT(log.Errors(), ElementsAre(HasText("Common_Functions.ReplaceUserSpecifiedDate: ")));
}

TEST(CommonFunctions, TokenReplacementAlwaysEnds) {
    // The picture consists of quoted text that comes out looking like a token itself. Inserted
    // text must not be searched again, or the replacement could go on for ever.
    EXPECT_EQ(WithDates(R"x(<<S3("<<S3(yy)"">>")>>)x"), "<<S3(yy)>>");
    EXPECT_EQ(ReplaceUserSpecifiedLong(7, "[0]", "[", "]", 0), "[0]");
    EXPECT_EQ(ReplaceUserSpecifiedLong(7, "ab", "", ""), "ab");
}

TEST(CommonFunctions, RegularExpressions) {
    // In the second case the group that did not take part gives empty text, $$ gives a dollar
    // sign, and $4 stays because there are only three groups. In the fourth, $ does not match
    // before a final line end, so the second a stays.
    const std::array<QString, 4> cases[] = {
        // text, pattern, replacement, result
        {"abcaBc", "b", "X", "aXcaXc"},
        {"ab", "(a)(x)?(b)", R"($3$2$1$&$$1$4\1)", R"(baab$1$4\1)"},
        {"ab", "x*", "-", "-a-b-"},
        {"a\na\n", "a$|^a", "X", "X\na\n"},
        {"a\r\n", ".", "X", "X\r\n"},
        {"a$.b", R"([$]\.)", "X", "aXb"},
        {"é\n\\u00e9", R"([\u00e9][^]\\u00e9)", "X", "X"},
    };
    for (const auto& [text, pattern, replacement, result] : cases) {
        EXPECT_EQ(ReplaceRegEx(text, pattern, replacement), result);
    }
    EXPECT_TRUE(StringContainsRegEx("xAB1", R"(ab(?=\d))", true));
    EXPECT_FALSE(StringContainsRegEx("xAB1", "ab", false));
}

TEST(CommonFunctions, WildcardsMatchTheWholeName) {
    // The bar separates alternatives, case is ignored, and the star runs across folder separators.
    // The question mark needs exactly one character, which is why "ac" fails below.
    for (const char* name : {"Example.DLL", "a.so", "abc", R"(C:\Plugins\.dll)"}) {
        EXPECT_TRUE(FileNameMatchesWildcard(name, "*.dll|*.so|a?c")) << name;
    }
    for (const char* name : {"x.dllx", "xdll", "ac", "xabc", "a.dll/b", "a.dll\n", ""}) {
        EXPECT_FALSE(FileNameMatchesWildcard(name, "*.dll|*.so|a?c")) << name;
    }
    EXPECT_FALSE(TextMatchesWildcard("Test.DLL", "*.dll", false));
    EXPECT_TRUE(TextMatchesWildcard("a7", "a[0-9]"));
}

TEST(CommonFunctions, InvalidPatternsAreReported) {
    const LogRecorder log;
    EXPECT_FALSE(StringContainsRegEx("(", "("));
    EXPECT_EQ(ReplaceRegEx("a", "(", "b"), "a");
    EXPECT_FALSE(TextMatchesWildcard("(", "("));
    EXPECT_THAT(log.Errors(), ElementsAre(HasText(".StringContainsRegEx: "), HasText(".ReplaceRegEx: "),
                                          HasText(".TextMatchesWildcard: ")));
}

TEST(CommonFunctions, DatesReadByAPicture) {
    // Parts that the picture lacks come from midnight on 1 January 1900. A text can yield a date
    // and still not match: "05/03/2008" is read as 5 March, but the picture d/m/yyyy would write
    // 5/3/2008.
    const std::tuple<QString, QString, bool, QString> cases[] = {
        {"25/12/08", R"(dd\/mm\/yy)", true, "2008-12-25 00:00"},
        {"12/10/2008", "d/m/yyyy", true, "2008-10-12 00:00"},
        {"05/03/2008", "d/m/yyyy", false, "2008-03-05 00:00"},
        {"2008-12-25 14:05", "yyyy-mm-dd hh:mm", true, "2008-12-25 14:05"},
        {"25 mai 2008", "dd mmm yyyy", true, "2008-05-25 00:00"},
        {"01:30 PM", "hh:mm AM/PM", true, "1900-01-01 13:30"},
        {"12:15 am 5", "h:m AMPM d", true, "1900-01-05 00:15"},
        {"12p/5", "ha/p/d", true, "1900-01-05 12:00"},
        {"", "yyyy", false, "1900-01-01 00:00"},
        {"31/02/2008", "dd/mm/yyyy", false, ""},
        {"25-12-2008", "dd/mm/yyyy", false, ""},
        {"5x", "d", false, ""},
        {"5", "", false, ""},
    };
    // Swiss German writes dates with dots, yet a slash in the picture must still match a slash in
    // the text. It also supplies the month name "mai".
    const ScopedLocale otherDateSeparator("de_CH");
    for (const auto& [text, picture, matches, expected] : cases) {
        QDateTime date;
        EXPECT_EQ(ParseDateWithFormat(text, picture, date), matches) << text.toStdString();
        // An invalid date formats as empty text, so an empty expectation means that no date was
        // set.
        EXPECT_EQ(date.toString(u"yyyy-MM-dd HH:mm"), expected);
    }
}

}  // namespace
}  // namespace corvana::test
