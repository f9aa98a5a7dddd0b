#include "foundation/date_text.h"

#include "support/scoped_settings.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace DateText;

QDateTime Christmas() {
    return {QDate(2008, 12, 25), QTime(14, 5, 9)};
}

QString Read(const QString& text) {
    const auto date = Parse(text);
    return date ? date->toString(u"yyyy-MM-dd HH:mm:ss") : "no date";
}

TEST(DateText, Pictures) {
    const ScopedLocale english("en_US");
    const std::pair<QString, QString> cases[] = {
        {"yyyyMMdd_hhmmss", "20081225_140509"},
        {"h:m m hh mm", "14:5 12 14 12"},
        {"n nn s YY y q w ww", "5 05 9 08 360 4 5 52"},
        {"ddd dddd mmm mmmm", "Thu Thursday Dec December"},
        {"ddddd|dddddd|ttttt", "12/25/2008|Thursday, December 25, 2008|2:05:09 PM"},
        {"", "12/25/2008 2:05:09 PM"},
        {"hh AM/PM am/pm A/P a/p AMPM", "02 PM pm P p PM"},
        {R"(\d"ay am/pm "h "open)", "day am/pm 14 open"},
    };
    for (const auto& [picture, text] : cases) {
        EXPECT_EQ(Format(Christmas(), picture), text);
    }
    EXPECT_EQ(Format(ZeroDate(), "yyyy-m-d h a/p"), "1899-12-30 12 a");
    EXPECT_EQ(Format(QDateTime(QDate(2000, 12, 31), QTime(12, 0)), "w ww h a/p"), "1 54 12 p");
    EXPECT_THROW(Format(QDateTime(), "yy"), Error);

    const ScopedLocale german("de_DE");
    EXPECT_EQ(Format(Christmas(), R"(d/mmmm yyyy\/MM)"), "25.Dezember 2008/12");
}

TEST(DateText, ReadsTheLocalesOrderOrTheYearFirst) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"en_US", "1/2/29", "2029-01-02 00:00:00"},
        {"en_GB", "1/2/30", "1930-02-01 00:00:00"},
        {"sv_SE", "08-12-25", "2008-12-25 00:00:00"},
        {"de_DE", " 2008/01/02 ", "2008-01-02 00:00:00"},
        {"de_DE", "25. Dez. 2008 14:05", "2008-12-25 14:05:00"},
        {"en_GB", "december 25, 2008 2:05:09pm", "2008-12-25 14:05:09"},
        {"en_US", "25 Dec 08", "2008-12-25 00:00:00"},
        {"en_US", "12:15 AM", "1899-12-30 00:15:00"},
    };
    for (const auto& [name, text, date] : cases) {
        const ScopedLocale locale(name);
        EXPECT_EQ(Read(text), date);
    }
    for (const char* text : {"", "12", "2008-02-31", "2008-13-01", "0000-01-01", "1 Foo 2008", "24:00", "1:60",
                             "1:00 x", "2008-01-01-01", "x 1:00"}) {
        EXPECT_EQ(Read(text), "no date") << text;
    }
}

TEST(DateText, StoredAndGeneralFormsReadBack) {
    for (const char* name : {"C", "en_US", "en_AU", "de_DE", "fr_FR", "ja_JP"}) {
        const ScopedLocale locale(name);
        EXPECT_EQ(Parse(Format(Christmas(), "")), Christmas()) << name;
        EXPECT_EQ(Parse(Format(Christmas(), R"(yyyy\/MM\/dd)")), Christmas().date().startOfDay()) << name;
    }
}

TEST(DateText, ReadsATimeThatSummerTimeSkips) {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(Read("2021-03-28 02:30"), "2021-03-28 02:30:00");
}

}  // namespace
}  // namespace corvana::test
