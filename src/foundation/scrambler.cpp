#include "foundation/scrambler.h"

#include <algorithm>
#include <cctype>

#include <QStringDecoder>

#include "foundation/attempt.h"
#include "foundation/text_ops.h"

namespace corvana {
namespace {

/// Stored passwords depend on this rule: it must never change.
int OffsetAt(qsizetype index) {
    return static_cast<int>((index * 5 + 3) % 13);
}

std::optional<qint64> ParseHex(QStringView digits) {
    const auto isDigit = [](QChar each) { return each.unicode() < 0x80 && std::isxdigit(each.unicode()) != 0; };
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 16);
    return ok && std::ranges::all_of(digits, isDigit) ? std::optional(value) : std::nullopt;
}

struct Unscrambled {
    std::optional<QString> plain;  ///< Nothing when the shape or the sum is wrong.
    int faults = 0;                ///< Digits and bytes that stand for nothing.
};

Unscrambled Unscramble(const QString& text) {
    const QStringView scrambled = TextOps::Trim(QStringView(text));
    if (scrambled.isEmpty()) return {QString(), 0};
    const qsizetype dash = scrambled.indexOf(u'-');
    const QStringView pairs = scrambled.sliced(dash + 1);
    if (dash < 0 || pairs.isEmpty() || pairs.size() % 2 != 0) return {};

    Unscrambled result;
    QByteArray bytes;
    quint8 byte = 0;
    qint64 sum = 0;
    for (qsizetype index = 0; index < pairs.size() / 2; ++index) {
        // A bad pair repeats the byte before it, and the sum decides whether that will do.
        if (const auto pair = ParseHex(pairs.sliced(2 * index, 2))) {
            byte = static_cast<quint8>(*pair - OffsetAt(index));
        } else {
            ++result.faults;
        }
        bytes.append(static_cast<char>(byte));
        sum += byte;
    }

    const auto storedSum = ParseHex(scrambled.first(dash));
    if (!storedSum) ++result.faults;
    if (storedSum != sum) return result;

    QStringDecoder decode(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    result.plain = decode(bytes);
    if (result.plain->toUtf8() != bytes) {
        ++result.faults;
        result.plain->remove(QChar::ReplacementCharacter);
    }
    return result;
}

}  // namespace

QString EncryptString(const QString& text) {
    QByteArray bytes = TextOps::Trim(text).toUtf8();
    if (bytes.isEmpty()) return {};
    qint64 sum = 0;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<quint8>(bytes[index]);
        sum += byte;
        bytes[index] = static_cast<char>(byte + OffsetAt(index));
    }
    return QString::fromLatin1((QByteArray::number(sum, 16) + '-' + bytes.toHex()).toUpper());
}

QString DecryptString(const QString& text) {
    const Unscrambled result = Unscramble(text);
    for (int fault = 0; fault < result.faults; ++fault) {
        Attempt("Scrambler_Code", "DecryptString", [] { throw Errors::TypeMismatch(); });
    }
    return result.plain.value_or(QString());
}

std::optional<QString> TryDecryptString(const QString& text) {
    const Unscrambled result = Unscramble(text);
    return result.faults == 0 ? result.plain : std::nullopt;
}

}  // namespace corvana
