/*
 * Compares loading, look-up and suggestions with Hunspell, and the import and saving of the whole
 * word list with those of a tenth of it. The word lists and the queries are built once, on first
 * use, and shared by later samples. Each measure asks for them before its clock starts, so
 * building them is not part of a sample.
 */
#include <algorithm>
#include <memory>
#include <random>

#include <hunspell/hunspell.hxx>

#include "dictionary/spelling_dict.h"
#include "harness/target.h"
#include "support/test_files.h"

namespace corvana::bench {
namespace {

/// A word list as a text file, as a node file and as a loaded dictionary.
struct WordList {
    explicit WordList(const QStringList& list) : words(list) {
        dictionary.StartNew();
        dictionary.LoadFromTextFile(textFile);
        // The node file has to be written before the dictionary is pointed at it.
        Expect(dictionary.Save(nodeFile));
        dictionary.SetFilePath(nodeFile);
    }

    // Members are initialised in this order, and the files need it: the text comes from the words,
    // and both paths come from the folder.
    QStringList words;
    test::TempFolder folder;
    QString textFile = folder.Write("words.txt", words.join('\n').toUtf8());
    QString nodeFile = folder.Path("words.wdc");
    SpellingDict_Class dictionary;
};

const WordList& English() {
    static const WordList list(
        QString::fromUtf8(test::ReadBytes("/usr/share/dict/american-english")).split('\n', Qt::SkipEmptyParts));
    return list;
}

/// In runs of neighbours, so that its words share as many letters as those of the whole list.
const WordList& TenthOfEnglish() {
    static const WordList list([] {
        QStringList words;
        // Takes words 0 to 99, 1000 to 1099 and so on. At the end of the list mid() returns what
        // is left, so the last run may be shorter.
        for (qsizetype start = 0; start < English().words.size(); start += 1000) {
            words += English().words.mid(start, 100);
        }
        return words;
    }());
    return list;
}

/// The same words for both sides, each in the form it takes.
struct Queries {
    void Add(const QString& word) {
        theirs.push_back(word.toStdString());
        // Built anew from the bytes. A plain copy of the QString would share the characters that
        // the word list already holds.
        ours.push_back(QString::fromStdString(theirs.back()));
    }

    std::vector<QString> ours;
    std::vector<std::string> theirs;
};

/// Words in no order, which gives neither side the help of the processor's caches.
Queries Shuffled(qsizetype count, bool withWrongLetter) {
    // Without a seed of its own the generator starts from a fixed one, so every run shuffles and
    // misspells the same list in the same way.
    std::mt19937 random;
    QStringList words = English().words;
    std::shuffle(words.begin(), words.end(), random);

    Queries queries;
    for (QString word : words.first(count)) {
        // A change can give another known word, so it goes on until the dictionary knows the
        // result no more. As each change starts from a known word, the last one leaves a single
        // wrong letter, for example cat, car, cxr.
        while (withWrongLetter && English().dictionary.Contains(word)) {
            word[static_cast<qsizetype>(random() % word.size())] = QChar(static_cast<int>('a' + random() % 26));
        }
        queries.Add(word);
    }
    return queries;
}

const Queries& EveryWord() {
    static const Queries queries = Shuffled(English().words.size(), false);
    return queries;
}

const Queries& Misspellings() {
    static const Queries queries = Shuffled(51, true);
    return queries;
}

std::unique_ptr<Hunspell> OpenHunspell() {
    return std::make_unique<Hunspell>("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
}

double Load() {
    const QString& path = English().nodeFile;
    SpellingDict_Class dictionary;
    return Seconds([&] {
        dictionary.SetFilePath(path);
        // The look-up belongs to the step, so the load counts even if it is put off until the
        // first use.
        Expect(dictionary.Contains("spelling"));
    });
}

double LoadWithHunspell() {
    // Declared outside the step, so that freeing the dictionary is not timed, as in Load().
    std::unique_ptr<Hunspell> hunspell;
    return Seconds([&] {
        hunspell = OpenHunspell();
        Expect(hunspell->spell(std::string("spelling")));
    });
}

template <typename Word, typename Check>
double MeanLookUp(const std::vector<Word>& words, Check isKnown) {
    // Hunspell's dictionary lacks a few words of the list.
    const auto count = static_cast<double>(words.size());
    // The time of the whole pass, divided by the number of words. More than 90% of them must be
    // known, so an empty list fails too, since 0 > 0 is false.
    return Seconds([&] { Expect(static_cast<double>(std::ranges::count_if(words, isKnown)) > 0.9 * count); }) / count;
}

double LookUp() {
    const SpellingDict_Class& dictionary = English().dictionary;
    return MeanLookUp(EveryWord().ours, [&](const QString& word) { return dictionary.Contains(word); });
}

double LookUpWithHunspell() {
    const auto hunspell = OpenHunspell();
    return MeanLookUp(EveryWord().theirs, [&](const std::string& word) { return hunspell->spell(word); });
}

template <typename Word, typename Suggester>
double MedianSuggestion(const std::vector<Word>& words, Suggester suggest) {
    std::vector<double> times;
    for (const Word& word : words) {
        times.push_back(Seconds([&] { suggest(word); }));
    }
    std::ranges::sort(times);
    // Of 51 times this is the one at index 25, with 25 on either side, so a few slow words do not
    // move it. The list must not be empty.
    return times[times.size() / 2];
}

double Suggest() {
    return MedianSuggestion(Misspellings().ours, [](const QString& word) {
        Expect(!English().dictionary.SuggestSimilarWords(word).last().isEmpty());
    });
}

double SuggestWithHunspell() {
    const auto hunspell = OpenHunspell();
    return MedianSuggestion(Misspellings().theirs, [&](const std::string& word) { hunspell->suggest(word); });
}

double Import(const WordList& list) {
    SpellingDict_Class dictionary;
    dictionary.StartNew();
    return Seconds([&] { dictionary.LoadFromTextFile(list.textFile); });
}

double Save(const WordList& list) {
    SpellingDict_Class dictionary;
    dictionary.StartNew();
    dictionary.LoadFromTextFile(list.textFile);
    // Writes over the node file that the list shares, but with words from the same text file.
    return Seconds([&] { Expect(dictionary.Save(list.nodeFile)); });
}

// The whole list is about ten times the tenth. Work that grew with the square of the words would
// take about 100 times as long and miss the limit of 15.
const Targets targets{
    {"load, against Hunspell", Load, LoadWithHunspell, FasterBy(5), Unit::Seconds, 21},
    {"look-up, against Hunspell", LookUp, LookUpWithHunspell, FasterBy(2)},
    {"median suggestion for one wrong letter, against Hunspell", Suggest, SuggestWithHunspell, FasterBy(20),
     Unit::Seconds, 5},
    {"import, the whole list against a tenth", [] { return Import(English()); },
     [] { return Import(TenthOfEnglish()); }, AtMostTimes(15)},
    {"save, the whole list against a tenth", [] { return Save(English()); }, [] { return Save(TenthOfEnglish()); },
     AtMostTimes(15)},
};

}  // namespace
}  // namespace corvana::bench
