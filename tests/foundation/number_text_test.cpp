#include "foundation/number_text.h"

#include <limits>

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace NumberText;

TEST(NumberText, DoublesComeBackExactlyWithoutExponent) {
    using Limits = std::numeric_limits<double>;
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        const ScopedLocale locale(name);
        for (const double value : {0.0, 0.1, -1234567.125, 1e21, 1.0 / 3, 1e-9, Limits::max(), Limits::min()}) {
            EXPECT_EQ(ToDouble(FromDouble(value)), value) << name;
        }
    }
    EXPECT_THROW(FromDouble(Limits::quiet_NaN()), Error);
    EXPECT_THAT([] { ToDouble(QString(400, u'9')); }, ThrowsError(6));
    EXPECT_THAT([] { ToDouble(u"x"); }, ThrowsError(13));
}

TEST(NumberText, WritesTheLocalesSeparatorAndReadsBoth) {
    const ScopedLocale german("de_DE");
    EXPECT_EQ(FromDouble(1234.5), "1234,5");
    EXPECT_EQ(FromDouble(3), "3");
    EXPECT_EQ(ToDouble(u"2,5"), 2.5);
    EXPECT_EQ(ToDouble(u"2.5"), 2.5);
    EXPECT_EQ(Format(1234567, "#,##0.00"), "1.234.567,00");
}

TEST(NumberText, LongsEndWhereThirtyTwoBitsDo) {
    EXPECT_EQ(ToLong(u"-2147483648"), std::numeric_limits<qint32>::min());
    EXPECT_EQ(ToLong(u" +00000000002147483647 "), std::numeric_limits<qint32>::max());
    for (const QStringView text : {u"2147483648", u"-2147483649", u"99999999999999999999"}) {
        EXPECT_THAT([&] { ToLong(text); }, ThrowsError(6));
    }
}

TEST(NumberText, Pictures) {
    const ScopedLocale english("en_US");
    const std::tuple<qint32, QString, QString> cases[] = {
        {-1234, "", "-1234"},
        {7, "000", "007"},
        {12345, "p000", "p12345"},
        {-7, "000", "-007"},
        {0, "#", ""},
        {7, "#0#", "07"},
        {123456, "00-00", "1234-56"},
        {12, "0,000", "0,012"},
        {999, "#,###", "999"},
        {std::numeric_limits<qint32>::min(), "#,#", "-2,147,483,648"},
        {5, ".0#", "5.0"},
        {3, "0%", "300%"},
        {12345, "0.00E+00", "1.23E+04"},
        {9996, "0.00e-0", "1.00e4"},
        {5, "00.0E+0", "50.0E-1"},
        {0, "0.0E+0", "0.0E+0"},
        {-5, "0;(0);nil", "(5)"},
        {0, "0;(0);nil", "nil"},
        {-5, "0;;nil", "-5"},
        {5, R"(\#"0;"0\)", "#0;5"},
    };
    for (const auto& [value, picture, text] : cases) {
        EXPECT_EQ(Format(value, picture), text);
    }
}

}  // namespace
}  // namespace corvana::test
