/*
 * Covers the spelling dictionary from adding and finding words to text import and export and its
 * compressed files. Each test gets a new dictionary, a temporary folder and a recorder of logged
 * errors, and can have the dictionary's events noted in order. A tree has to come from StartNew or
 * a loaded file before words can be used. Many tests are about what a failure leaves behind: which
 * words stay, and that an existing file is unchanged.
 */
#include <QFile>

#include "dictionary_testing.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The exact file that saving cats and rats must give. The loading tests use it as a sound file.
const QByteArray CatsAndRats =
    QByteArray::fromHex("730100000000 740001000000 610002000000 630003000500 720003000000 3F0004000000 0D0A");
const QByteArray Damaged = QByteArray::fromHex("610109000000 3F0001000000");

class SpellingDict : public testing::Test {
protected:
    // The handlers are fields of the dictionary, so tests that assign a new dictionary call this
    // afterwards.
    void RecordEvents() {
        const auto recorder = [this](const QString& event) {
            // The handler runs long after recorder has returned, so it keeps its own copy of the
            // event's name.
            return [this, event](const QString& name) { events += event + ' ' + name; };
        };
        dictionary.Loading = recorder("Loading");
        dictionary.Loaded = recorder("Loaded");
        dictionary.Saving = recorder("Saving");
        dictionary.Saved = recorder("Saved");
        dictionary.Compressed = recorder("Compressed");
        dictionary.Compressing = [this](qint32 progress, const QString& name) {
            events += QString("%1 %2").arg(progress).arg(name);
        };
    }

    // Reads the file with a second dictionary, so the result shows what was saved and not what the
    // first one has in memory.
    QStringList WordsIn(const QString& name) const {
        SpellingDict_Class other;
        other.SetFilePath(folder.Path(name));
        return other.WordList();
    }

    void ExpectOneErrorFrom(const QString& procedure) {
        EXPECT_THAT(log.Errors(), ElementsAre(HasText("SpellingDict_Class." + procedure + ": ")));
        // Clearing lets the next check, such as the next round of a loop, start from an empty log.
        log.Clear();
    }

    TempFolder folder;
    LogRecorder log;
    SpellingDict_Class dictionary;
    QStringList events;
};

TEST_F(SpellingDict, NeedsATree) {
    dictionary = DictionaryOf({"cat"});
    dictionary.SetHasChanged(false);
    // Takes the tree away again, after which the calls below throw instead of answering as for an
    // empty dictionary.
    dictionary.Clear();

    EXPECT_THROW(dictionary.Contains("cat"), Error);
    EXPECT_THROW(dictionary.WordList(), Error);
    EXPECT_THROW(dictionary.SuggestSimilarWords("cat"), Error);
    EXPECT_THROW(dictionary.SaveToTextFile(folder.Path("words.txt")), Error);
    EXPECT_THROW(dictionary.AddWord("cat"), Error);
    EXPECT_TRUE(dictionary.HasChanged());
}

TEST_F(SpellingDict, ListsItsWordsInCodeOrderAndCountsThemOnlyThen) {
    // Of the seven entries five remain, because the empty word and the second ab add nothing. Code
    // order puts capitals before small letters, so Zebra comes first.
    dictionary = DictionaryOf({"zoo", "ab", "a", "", "apple", "Zebra", "ab"});
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_EQ(dictionary.WordList(), QStringList({"Zebra", "a", "ab", "apple", "zoo"}));
    EXPECT_EQ(dictionary.WordCount(), 5);

    dictionary.AddWord("cafe\\", true);
    // Adding a word puts the count back to 0 until WordList has counted again. With the accent
    // flag, e and a backslash became é.
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_EQ(dictionary.WordList().value(4), "café");

    dictionary.StartNew();
    EXPECT_THAT(dictionary.WordList(), IsEmpty());
}

TEST_F(SpellingDict, LooksWordsUp) {
    dictionary = DictionaryOf({"cat", "Cab", "a", "", "école", "aé"});
    // Each case gives the word, whether it is found exactly and whether it is found when case is
    // ignored. The word cab matches the c of cat first and fails there, so the search must go on
    // to the C of Cab. A beginning such as ca is no word, and a null character at the end must not
    // be overlooked.
    const std::tuple<QString, bool, bool> cases[] = {
        {"cat", true, true},
        {"a", true, true},
        {"école", true, true},
        {"aé", true, true},
        {"CAT", false, true},
        {"cab", false, true},
        {"A", false, true},
        {"ÉCOLE", false, true},
        {"ca", false, false},
        {"cats", false, false},
        {"", false, false},
        {"xa", false, false},
        {QString("cat") + QChar(0), false, false},
    };
    for (const auto& [word, exactly, ignoringCase] : cases) {
        EXPECT_EQ(dictionary.Contains(word), exactly) << qPrintable(word);
        EXPECT_EQ(dictionary.Contains(word, true), ignoringCase) << qPrintable(word);
    }
}

TEST_F(SpellingDict, SearchesFromAnyChain) {
    dictionary = DictionaryOf({"cat", "car"});  // c, a, t, r and the root are the nodes 1 to 5.
    EXPECT_EQ(dictionary.SearchNode("cat", 1, 1, Qt::CaseSensitive), 3);
    // Starts with the second letter in the chain of node 2, so B is not compared. A matches node
    // 2, and R is found at node 4, the sibling of t.
    EXPECT_EQ(dictionary.SearchNode("BAR", 2, 2, Qt::CaseInsensitive), 4);
    // The letters are there, but no word ends at a.
    EXPECT_EQ(dictionary.SearchNode("ca", 1, 1, Qt::CaseSensitive), -1);
    // A position past the word's end, or node 0 as on the next line, just finds nothing. Position
    // 0 and a node beyond the root are errors.
    EXPECT_EQ(dictionary.SearchNode("cat", 9, 1, Qt::CaseSensitive), -1);
    EXPECT_EQ(dictionary.SearchNode("cat", 1, 0, Qt::CaseSensitive), -1);
    EXPECT_THROW(dictionary.SearchNode("cat", 0, 1, Qt::CaseSensitive), Error);
    EXPECT_THROW(dictionary.SearchNode("cat", 1, 6, Qt::CaseSensitive), Error);
}

TEST_F(SpellingDict, AcceptsNumbersAndIgnoredWordsOnRequest) {
    dictionary.StartNew();
    dictionary.AddIgnoreWord("Corvana");
    EXPECT_FALSE(dictionary.Contains("Corvana"));
    // The flags after the word are ignoring case, accepting ignored words and accepting numbers.
    // Case counts for ignored words as well, unless it is ignored.
    EXPECT_TRUE(dictionary.Contains("Corvana", false, true));
    EXPECT_FALSE(dictionary.Contains("corvana", false, true));
    EXPECT_TRUE(dictionary.Contains("corvana", true, true));

    EXPECT_FALSE(dictionary.Contains("123"));
    EXPECT_TRUE(dictionary.Contains("123", false, false, true));
    // Exponent notation does not count as a number.
    EXPECT_FALSE(dictionary.Contains("1e5", false, false, true));

    dictionary.Clear();
    // Clear forgets the ignored words, while the replacements in the next test outlast it.
    EXPECT_FALSE(dictionary.Ignore("Corvana"));
}

TEST_F(SpellingDict, KeepsOneReplacementForAWord) {
    dictionary.AddChangeWord("colour", "color");
    // Ignoring case, this finds the entry for colour and takes its place. That is why an exact
    // search for colour gives nothing below.
    dictionary.AddChangeWord("COLOUR", "colour", true);
    dictionary.Clear();
    EXPECT_EQ(dictionary.ChangeWord("Colour", true), "colour");
    EXPECT_EQ(dictionary.ChangeWord("colour"), "");

    // Added with case observed, so it doesn't match COLOUR and both entries exist from here on.
    dictionary.AddChangeWord("colour", "hue");
    EXPECT_EQ(dictionary.ChangeWord("colour"), "hue");
    EXPECT_EQ(dictionary.ChangeWord("COLOUR"), "colour");
}

TEST_F(SpellingDict, EscapesAccentsInPlace) {
    const QString accented = "éèêë àâä ùûü ôö îï ç Éñ";
    QString word = accented;
    // The conversion changes its argument and returns the result as well, so both are checked. É
    // and ñ have no escape and stay as they are.
    EXPECT_EQ(SpellingDict_Class::ConvertFromAccents(word), R"(e\e`e^e" a`a^a" u`u^u" o^o" i^i" c, Éñ)");
    EXPECT_NE(word, accented);
    EXPECT_EQ(SpellingDict_Class::ConvertToAccents(word), accented);
    EXPECT_EQ(word, accented);
}

TEST_F(SpellingDict, SavesACommonTailOnce) {
    dictionary = DictionaryOf({"cats", "rats"});
    dictionary.SetDictionaryName("Pets");
    RecordEvents();

    EXPECT_TRUE(dictionary.Save(folder.Path("pets.wdc")));
    EXPECT_EQ(folder.Read("pets.wdc"), CatsAndRats);
    // Each pass merges one level of the common ending: first s, then t, then a. The fourth pass
    // finds nothing more, which gives the numbers 0 to 3.
    EXPECT_THAT(events,
                ElementsAre("Saving Pets", "0 Pets", "1 Pets", "2 Pets", "3 Pets", "Compressed Pets", "Saved Pets"));
    EXPECT_TRUE(dictionary.HasChanged());
}

TEST_F(SpellingDict, ProgressStopsAtNineteen) {
    // The 22 common letters take 22 passes, and one more finds nothing to merge. They are numbered
    // 0 to 22, but the last four are all reported as 19.
    dictionary = DictionaryOf({"a" + QString(22, 'x'), "b" + QString(22, 'x')});
    RecordEvents();
    dictionary.Save(folder.Path("long.wdc"));
    EXPECT_THAT(events.last(7), ElementsAre("18 ", "19 ", "19 ", "19 ", "19 ", "Compressed ", "Saved "));
}

TEST_F(SpellingDict, LoadsEachWordIntoNodesOfItsOwn) {
    dictionary = DictionaryOf({"dog"});
    // Listing sets the word count to 1, so the 0 expected after loading shows that the count was
    // reset.
    dictionary.WordList();
    RecordEvents();

    dictionary.SetFilePath(folder.Write("pets.wdc", CatsAndRats));
    EXPECT_THAT(events, ElementsAre("Loading pets", "Loaded pets"));
    EXPECT_FALSE(dictionary.HasChanged());
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_EQ(dictionary.SearchNode("rats", 1, 4, Qt::CaseSensitive), 5);

    dictionary.SetFilePath(dictionary.FilePath());
    // This marks the t of cats as the end of a word. If rats still shared that node, as it does in
    // the file, rat would become a word too.
    dictionary.AddWord("cat");
    EXPECT_TRUE(dictionary.Contains("rats"));
    EXPECT_FALSE(dictionary.Contains("rat"));
    dictionary.Save();
    EXPECT_EQ(WordsIn("pets.wdc"), QStringList({"cat", "cats", "rats"}));
}

TEST_F(SpellingDict, PicksStandardDictionariesByName) {
    // The order matters: None comes after french and still expects the path of the French file.
    // Only EngUK.wdc exists, so the later cases keep its words.
    const std::pair<QString, QString> cases[] = {
        {"English aus", "EngUK.wdc"}, {"Spanish", "English.wdc"}, {"french", "French.wdc"}, {"None", "French.wdc"}};
    folder.Write("EngUK.wdc", CatsAndRats);
    for (const auto& [name, file] : cases) {
        dictionary.LoadFromStandardDictionary(name, folder.Path());
        EXPECT_EQ(dictionary.DictionaryName(), name);
        EXPECT_EQ(dictionary.FilePath(), folder.Path(file));
        EXPECT_TRUE(dictionary.Contains("cats")) << "A missing file leaves the tree alone";
    }
}

TEST_F(SpellingDict, CopiesAnUnchangedFileOrElseWritesItAnew) {
    // The extra bytes are not part of the tree. They survive when the file is copied and vanish
    // when it is written from the tree, which tells the two ways apart.
    const QByteArray padded = CatsAndRats + "pad";
    dictionary.SetFilePath(folder.Write("pets.wdc", padded));
    RecordEvents();

    // Nothing has changed and the target is the file itself, so there is nothing to do. The copy
    // that follows raises no events either.
    EXPECT_TRUE(dictionary.Save());
    EXPECT_TRUE(dictionary.Save(folder.Path("pets.wdc")));
    EXPECT_TRUE(dictionary.Save(folder.Path("copy.wdc")));
    EXPECT_EQ(folder.Read("copy.wdc"), padded);
    EXPECT_THAT(events, IsEmpty());

    // Without its source the file cannot be copied, so Save has to write the tree.
    QFile::remove(folder.Path("pets.wdc"));
    EXPECT_TRUE(dictionary.Save(folder.Path("copy.wdc")));
    EXPECT_EQ(folder.Read("copy.wdc"), CatsAndRats);
    EXPECT_TRUE(dictionary.HasChanged());
}

TEST_F(SpellingDict, SavesTheEmptyTreeAfterStartNew) {
    dictionary.SetFilePath(folder.Write("pets.wdc", CatsAndRats));
    dictionary.StartNew();
    // Not marked as changed, although the tree no longer matches the file. Save must still write
    // the empty tree and not copy the old file.
    EXPECT_FALSE(dictionary.HasChanged());

    dictionary.Save(folder.Path("copy.wdc"));
    dictionary.Save();
    EXPECT_THAT(WordsIn("copy.wdc"), IsEmpty());
    EXPECT_THAT(WordsIn("pets.wdc"), IsEmpty());
}

TEST_F(SpellingDict, KeepsAndSavesItsTreeAfterADamagedFile) {
    dictionary.SetFilePath(folder.Write("pets.wdc", CatsAndRats));
    RecordEvents();
    dictionary.SetFilePath(folder.Write("damaged.wdc", Damaged));
    ExpectOneErrorFrom("Load");
    // Both events come from the damaged file, as recording began after the first load. Loaded is
    // raised even though loading failed, and the name is still that of the first file.
    EXPECT_THAT(events, ElementsAre("Loading pets", "Loaded pets"));

    dictionary.Save(folder.Path("copy.wdc"));
    // The path is now that of the damaged file, so this replaces it with the words that were kept.
    dictionary.Save();
    EXPECT_EQ(folder.Read("copy.wdc"), CatsAndRats);
    EXPECT_EQ(folder.Read("damaged.wdc"), CatsAndRats);
}

TEST_F(SpellingDict, HasNoWordsAfterAnUnreadableFileAndDoesNotSaveThat) {
    dictionary = DictionaryOf({"dog"});
    dictionary.SetFilePath("/proc/self/mem");  // Not even root can read the start of this one.
    ExpectOneErrorFrom("Load");
    // Unlike a damaged file, one that cannot be read costs the dictionary its earlier words.
    // Saving is then refused, so that the lack of words doesn't overwrite a good file.
    EXPECT_THAT(dictionary.WordList(), IsEmpty());

    EXPECT_FALSE(dictionary.Save(folder.Write("pets.wdc", CatsAndRats)));
    EXPECT_EQ(folder.Read("pets.wdc"), CatsAndRats);
}

TEST_F(SpellingDict, GrowsFromAnEmptyFile) {
    dictionary.SetFilePath(folder.Write("Custom.wdc", ""));
    EXPECT_FALSE(dictionary.Contains("dog"));
    // This is a list with one empty string, not an empty list.
    EXPECT_EQ(dictionary.SuggestSimilarWords("a"), QStringList(""));

    dictionary.AddWord("dog");
    dictionary.Save();
    EXPECT_EQ(WordsIn("Custom.wdc"), QStringList("dog"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SpellingDict, ASaveThatCannotSucceedLeavesTheOldFile) {
    const QString path = folder.Write("pets.wdc", CatsAndRats);
    // In turn: a letter the file's encoding lacks, more nodes than a file can hold, a folder that
    // doesn't exist and no path at all. The random words share so few beginnings and endings that
    // roughly 530,000 nodes remain after compression.
    const std::pair<QStringList, QString> cases[] = {
        {{"złoty"}, path},
        {RandomWords("abcdefghijklmnopqrstuvwxyz").Words(530, 1000, 1000), path},
        {{"dog"}, folder.Path("missing/pets.wdc")},
        {{"dog"}, ""},
    };
    for (const auto& [words, target] : cases) {
        dictionary = DictionaryOf(words);
        RecordEvents();
        EXPECT_FALSE(dictionary.Save(target));
        ExpectOneErrorFrom("Save");
        // Saved is raised after a failure too, so it doesn't tell that the file was written.
        EXPECT_EQ(events.last(), "Saved ");
        EXPECT_EQ(folder.Read("pets.wdc"), CatsAndRats);
    }
}

TEST_F(SpellingDict, ImportsLinesWithEitherEnding) {
    dictionary = DictionaryOf({"old"});
    const QByteArray tooLong(MaxWordLength + 1, 'x');
    // Blank lines are skipped, spaces are kept, and the last line needs no ending. The line that
    // is one letter too long is logged and left out, and the import goes on after it. The new
    // words join the old one.
    dictionary.LoadFromTextFile(folder.Write("words.txt", "one\r\n\r\n two \n" + tooLong + "\n\nna\xEFve\ne^"));
    ExpectOneErrorFrom("LoadFromTextFile");
    EXPECT_EQ(dictionary.WordList(), QStringList({" two ", "e^", "naïve", "old", "one"}));

    dictionary.LoadFromTextFile(folder.Path("missing.txt"));
    // The count is still the one from the last listing, so a missing file has not touched the
    // words.
    EXPECT_EQ(dictionary.WordCount(), 5);
}

TEST_F(SpellingDict, ExportsAndImportsSingleByteText) {
    // Given in code order, since they are compared with WordList.
    const QStringList words{"Malmö", "café", "señor", "€uro"};
    const std::pair<bool, QByteArray> cases[] = {
        {false, "Malm\xF6\r\ncaf\xE9\r\nse\xF1or\r\n\x80uro"},
        {true, "Malmo\"\r\ncafe\\\r\nse\xF1or\r\n\x80uro"},
    };
    for (const auto& [convertAccents, file] : cases) {
        DictionaryOf(words).SaveToTextFile(folder.Path("words.txt"), convertAccents);
        EXPECT_EQ(folder.Read("words.txt"), file);
        // Empties the dictionary, so that the words of the round before cannot hide a failed
        // import.
        dictionary.StartNew();
        dictionary.LoadFromTextFile(folder.Path("words.txt"), convertAccents);
        EXPECT_EQ(dictionary.WordList(), words);
    }
}

TEST_F(SpellingDict, ExportsNothingWithALetterThatItsFilesCannotHold) {
    const QString path = folder.Write("words.txt", "old");
    dictionary = DictionaryOf({"cat", "złoty"});
    EXPECT_THROW(dictionary.SaveToTextFile(path), Error);
    // The word cat could have been written, but the old content must stay whole when a later word
    // cannot.
    EXPECT_EQ(folder.Read("words.txt"), "old");
}

TEST_F(SpellingDict, ImportsSavesAndLoadsAllOfEnglish) {
    QStringList words = QString::fromUtf8(ReadBytes(EnglishWordList)).split('\n', Qt::SkipEmptyParts);
    // Puts the words in code order, as WordList gives them.
    words.sort();
    // Guards against a short word list, with which the rest would prove little.
    ASSERT_GT(words.size(), 100'000);

    dictionary.StartNew();
    dictionary.LoadFromTextFile(EnglishWordList);
    ASSERT_TRUE(dictionary.Save(folder.Path("English.wdc")));

    SpellingDict_Class loaded;
    loaded.LoadFromStandardDictionary("English", folder.Path());
    // Compared inside EXPECT_TRUE, which doesn't print both lists of more than 100,000 words when
    // they differ.
    EXPECT_TRUE(loaded.WordList() == words);
    for (const QString& word : words) {
        ASSERT_TRUE(loaded.Contains(word) && !loaded.Contains(word + '!')) << qPrintable(word);
    }
}

}  // namespace
}  // namespace corvana::test
