/*
 * Turns the bytes of a text file into UTF-16 and UTF-16 back into Windows-1252. One table serves
 * both directions: decoding indexes it by byte, encoding searches it for a character and makes the
 * position a byte again. A whole file loses its byte-order mark first, and the rest then decides
 * the code page.
 */
#include "platform/code_page.h"

#include <string_view>

#include <QStringDecoder>

namespace corvana {
namespace {

// Windows-1252 differs from Latin-1 in these 32 bytes alone. Its five unassigned ones stand for themselves.
constexpr char16_t FirstSpecialByte = 0x80;
constexpr std::u16string_view SpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(SpecialCharacters.size() == 32);

constexpr bool IsSpecialByte(char16_t code) {
    return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialCharacters.size();
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        // Byte 0x99 gives index 25, which holds "™".
        if (IsSpecialByte(character.unicode())) character = SpecialCharacters[character.unicode() - FirstSpecialByte];
    }
    return text;
}

}  // namespace

CodePage DetectCodePage(QByteArrayView file) {
    return file.isValidUtf8() ? CodePage::Utf8 : CodePage::Windows1252;
}

QString Decode(QByteArrayView bytes, CodePage codePage) {
    if (codePage == CodePage::Windows1252) return DecodeWindows1252(bytes);
    if (!bytes.startsWith(Utf8ByteOrderMark)) return QString::fromUtf8(bytes);
    // QString::fromUtf8 drops a leading mark; this flag keeps it as U+FEFF.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
}

QString DecodeFile(QByteArrayView file) {
    if (file.startsWith(Utf8ByteOrderMark)) file = file.sliced(Utf8ByteOrderMark.size());
    return Decode(file, DetectCodePage(file));
}

std::optional<QByteArray> EncodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // U+0080 must not pass as byte 0x80, which means "€". Codes in that range go to the
        // search, which finds only the five unassigned ones.
        if (code <= 0xFF && !IsSpecialByte(code)) {
            bytes += static_cast<char>(code);
        } else if (const size_t index = SpecialCharacters.find(code); index != SpecialCharacters.npos) {
            bytes += static_cast<char>(FirstSpecialByte + index);
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace corvana
