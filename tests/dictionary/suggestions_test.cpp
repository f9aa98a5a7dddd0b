/*
 * Holds the dictionary's spelling suggestions to fixed cases and to a slow reference search over
 * the same words. PlainWalk goes through the word tree recursively, spending a budget of edits and
 * gathering words in one list. ExpectAgreement misspells random words and demands the same list in
 * the same order from both searches.
 */
#include "dictionary/suggestions.h"

#include <QRegularExpression>

#include "dictionary_testing.h"
#include "foundation/array_code.h"

namespace corvana::test {
namespace {

/// Tries every sequence of edits, one by one.
struct PlainWalk {
    const WordTree& tree;
    QString typed;
    Qt::CaseSensitivity compare;
    QStringList found{};

    // Position counts typed letters from 1, and index 0 ends a chain of siblings. One step past
    // the last typed letter, wanted is empty and the tree's letter passes as a free match; Offer
    // makes up for this by checking the distance against the budget.
    void Walk(qsizetype position, const QString& prefix, qint32 chain, qsizetype budget) {
        if (position > typed.size() + 1) return;
        const QStringView wanted = QStringView(typed).mid(position - 1, 1);
        for (qint32 index = chain; index != 0; index = tree.Nodes()[index].NextSibling) {
            const DictNode& node = tree.Nodes()[index];
            const bool matches = wanted.isEmpty() || wanted.compare(QChar(node.Letter), compare) == 0;
            if (!matches && budget == 0) continue;
            const QString word = prefix + QChar(node.Letter);
            if (node.EndOfWord) Offer(word, position, budget);
            // After a mismatch this call replaces the typed letter, while the next one treats the
            // tree's letter as left out in typing. For "cat" with budget 1, the r of "cart" is
            // paid for there, and t then matches at position 3.
            Walk(position + 1, word, node.FirstChild, matches ? budget : budget - 1);
            if (!matches) Walk(position, word, node.FirstChild, budget - 1);
        }
        // Skips a typed letter as superfluous, so the same siblings are tried against the next
        // one.
        if (budget > 0 && chain != 0) Walk(position + 1, prefix, chain, budget - 1);
    }

    void Offer(const QString& word, qsizetype position, qsizetype budget) {
        static const QRegularExpression vowel("[aeiouy]", QRegularExpression::CaseInsensitiveOption);
        if (std::abs(typed.size() - position) > budget) return;
        // Texts of three or four letters must be read to their last letter, and a typed vowel
        // demands a vowel in the word: "cat" does not bring up "cwt", but "cxt" does.
        if (typed.size() == 3 || typed.size() == 4) {
            if (position < typed.size() || (typed.contains(vowel) && !word.contains(vowel))) return;
        }
        found += word;
    }

    QStringList Suggestions() {
        // RemoveDuplicates turns an empty list into one empty string, which stays in for the
        // second pass. So "cats" finds nothing with one edit, then two words with two edits, and
        // ends as "", "cart", "cat".
        for (qsizetype extra = 1; extra <= 2 && found.size() < 2; ++extra) {
            Walk(1, {}, tree.Initials(), typed.size() / 7 + extra);
            found = Array_Code::SortStringArray(Array_Code::RemoveDuplicates(found), Qt::CaseInsensitive);
        }
        return found;
    }
};

QString Misspelt(QString word, RandomWords& random) {
    for (qsizetype edits = random.Below(4); edits > 0; --edits) {
        const qsizetype at = random.Below(word.size() + 1);
        const qsizetype removed = random.Below(2);
        word.replace(at, removed, QString(random.Below(2), random.Letter()));
    }
    return word;
}

void ExpectAgreement(const QStringList& words, RandomWords& random, int rounds) {
    const WordTree tree = TreeOf(words);
    const SpellingDict_Class dictionary = DictionaryOf(words);
    for (int round = 0; round < rounds; ++round) {
        const QString typed = Misspelt(words[random.Below(words.size())], random);
        const bool ignoreCase = round % 2 == 1;
        PlainWalk plain{tree, typed, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive};
        ASSERT_EQ(dictionary.SuggestSimilarWords(typed, ignoreCase), plain.Suggestions())
            << qPrintable(typed) << (ignoreCase ? ", ignoring case" : "");
    }
}

TEST(Suggestions, ForASmallDictionary) {
    const SpellingDict_Class dictionary = DictionaryOf({"cat", "cart", "cut", "dog", "cwt"});
    const std::pair<QString, QStringList> cases[] = {
        {"cat", {"cart", "cat", "cut"}},
        {"Cat", {"cart", "cat", "cut"}},
        {"cxt", {"cat", "cut", "cwt"}},
        {"catt", {"cart", "cat"}},
        {"cats", {"", "cart", "cat"}},
        {"dgo", {"", "dog"}},
        {"xyzzy", {""}},
        {"", {""}},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(dictionary.SuggestSimilarWords(typed), expected) << qPrintable(typed);
    }
}

// Few letters in both cases: many words differ in case alone, and the one that is met first must be the one kept.
TEST(Suggestions, AgreeWithThePlainWalkOnRandomWords) {
    for (const QString alphabet : {"aAb", "aAbBéÉt"}) {
        RandomWords random(alphabet);
        for (const qsizetype maxLength : {3, 5, 9, 16}) {
            ExpectAgreement(random.Words(300, 1, maxLength), random, 150);
        }
    }
}

TEST(Suggestions, AgreeWithThePlainWalkOnEnglish) {
    RandomWords random("abcdefghijklmnopqrstuvwxyzS'");
    ExpectAgreement(QString::fromUtf8(ReadBytes(EnglishWordList)).split('\n', Qt::SkipEmptyParts), random, 30);
}

// Trying the edits one by one would never end for any of these.
TEST(Suggestions, ForLongJunkComeToAnEnd) {
    RandomWords random("abcdefgh");
    const QString longWord = random.Word(300, 300);
    const SpellingDict_Class dictionary = DictionaryOf(random.Words(2000, 5, 40) << longWord);

    for (const qsizetype length : {40, 300, 1'000'000}) {
        EXPECT_EQ(dictionary.SuggestSimilarWords(random.Word(length, length)), QStringList("")) << length;
    }
    // Removing 20 letters and inserting 8 takes 28 edits, within the first budget of 288 / 7 + 1 =
    // 42.
    EXPECT_EQ(dictionary.SuggestSimilarWords(QString(longWord).remove(200, 20).insert(9, "zzzzzzzz")),
              QStringList(longWord));
}

}  // namespace
}  // namespace corvana::test
