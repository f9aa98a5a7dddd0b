/*
 * Checks how bytes become text and back, both where the code page is found from the bytes and
 * where the caller names it.
 */
#include "platform/code_page.h"

#include "support/testing.h"

namespace corvana::test {
namespace {

TEST(CodePage, AFileIsUtf8WhenItCanBeAndWindows1252Otherwise) {
    EXPECT_EQ(DecodeFile("caf\xC3\xA9"), "café");
    EXPECT_EQ(DecodeFile("caf\xE9 \x80\x9F"), "café €Ÿ");
    // A lead byte with nothing after it is not UTF-8, so C3 is read as Windows-1252.
    EXPECT_EQ(DecodeFile("cut \xC3"), "cut Ã");
    EXPECT_EQ(DecodeFile("\xEF\xBB\xBFtext"), "text");
    EXPECT_EQ(Decode("\xEF\xBB\xBFtext", CodePage::Utf8), QChar::ByteOrderMark + QString("text"));
}

TEST(CodePage, Windows1252KeepsEveryByteAndRefusesWhatItLacks) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(EncodeWindows1252(Decode(bytes, CodePage::Windows1252)), bytes);
    EXPECT_FALSE(EncodeWindows1252(u"Ω"));
    // Byte 80 stands for €, which leaves no byte for the character U+0080.
    EXPECT_FALSE(EncodeWindows1252(u"\x80"));
}

}  // namespace
}  // namespace corvana::test
