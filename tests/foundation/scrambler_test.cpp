#include "foundation/scrambler.h"

#include "support/testing.h"

namespace corvana::test {
namespace {

TEST(Scrambler, StoredFormNeverChanges) {
    EXPECT_EQ(EncryptString("  abc "), "126-646A63");
    EXPECT_EQ(DecryptString(" 126-646a63 "), "abc");
    EXPECT_EQ(EncryptString("  "), "");
    EXPECT_EQ(TryDecryptString(""), QString());
}

TEST(Scrambler, EveryTextComesBack) {
    QString latin;
    for (char16_t code = 0; code < 0x200; ++code) {
        latin += QChar(code);
    }
    const QString byteOrderMark(QChar::ByteOrderMark);
    for (const QString& text :
         {latin, QString("ÿþ€ пароль-🔑").repeated(13), QString(QChar::Null), byteOrderMark + "x"}) {
        EXPECT_EQ(DecryptString(EncryptString(text)), text);
        EXPECT_EQ(TryDecryptString(EncryptString(text)), text);
    }
}

TEST(Scrambler, UnsoundTextsGiveNothing) {
    const std::pair<QString, int> cases[] = {
        {"646A63", 0},     {"126-", 0},     {"126-646A6", 0}, {"127-646A63", 0},   {"-646A63", 1},
        {"126-64+A63", 1}, {"my-words", 0}, {"my-secret", 4}, {"0x126-646A63", 1}, {"FF-02", 1},
    };
    for (const auto& [text, reports] : cases) {
        const LogRecorder log;
        EXPECT_EQ(TryDecryptString(text), std::nullopt);
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        EXPECT_EQ(DecryptString(text), "");
        EXPECT_EQ(log.Errors().size(), reports) << text.toStdString();
    }
}

}  // namespace
}  // namespace corvana::test
