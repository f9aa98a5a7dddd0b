#include "platform/name_table.h"

namespace corvana {

size_t CaseBlindName::Hash(size_t seed) const noexcept {
    // FNV-1a, folding as it goes so that a look-up makes no copy of the name.
    quint64 hash = 0xCBF29CE484222325;
    const auto mix = [&](char32_t code) { hash = (hash ^ code) * 0x100000001B3; };
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80) {
            mix(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
        } else if (!character.isSurrogate()) {  // Half a character cannot be folded.
            mix(character.toCaseFolded().unicode());
        }
    }
    return qHash(hash, seed);
}

}  // namespace corvana
