/*
 * Builds what the dictionary tests start from: a dictionary or a bare tree holding given words,
 * and pseudo-random words for tests that compare many inputs.
 */
#pragma once

#include <random>

#include <QStringList>

#include "dictionary/spelling_dict.h"
#include "support/testing.h"

namespace corvana::test {

/// From the package wamerican.
inline constexpr auto EnglishWordList = "/usr/share/dict/american-english";

inline SpellingDict_Class DictionaryOf(const QStringList& words) {
    SpellingDict_Class dictionary;
    // AddWord throws while there is no tree, so one is started first.
    dictionary.StartNew();
    for (const QString& word : words) {
        dictionary.AddWord(word);
    }
    return dictionary;
}

inline WordTree TreeOf(const QStringList& words) {
    WordTree tree = WordTree::WithRoot();
    for (const QString& word : words) {
        tree.AddWord(word);
    }
    return tree;
}

/// The same words in every run.
class RandomWords {
public:
    explicit RandomWords(QString alphabet) : alphabet_(std::move(alphabet)) {}

    // Gives 0 up to limit - 1. The limit must be above zero, and so the alphabet must not be
    // empty.
    qsizetype Below(qsizetype limit) { return static_cast<qsizetype>(engine_() % limit); }
    QChar Letter() { return alphabet_[Below(alphabet_.size())]; }

    QString Word(qsizetype minLength, qsizetype maxLength) {
        // Both lengths are inclusive: 0 and 7 call Below(8), which gives 0 to 7 letters.
        QString word(minLength + Below(maxLength - minLength + 1), ' ');
        std::ranges::generate(word, [this] { return Letter(); });
        return word;
    }

    QStringList Words(qsizetype count, qsizetype minLength, qsizetype maxLength) {
        QStringList words(count);
        std::ranges::generate(words, [&] { return Word(minLength, maxLength); });
        return words;
    }

private:
    QString alphabet_;
    // Left at its default seed, which makes the sequence repeat. Each word depends on the draws
    // before it.
    std::mt19937 engine_;
};

}  // namespace corvana::test
