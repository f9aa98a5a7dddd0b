/*
 * Holds a dictionary's word tree in memory and moves it to and from a compressed node file or a
 * plain list of words. A load replaces the tree as a whole; adding words or searching by node
 * index expands it first. Two flags, one for added words and one for a tree that does not match
 * its file, decide whether Save may leave or copy the existing file or must merge and write the
 * tree again. The word list is a cache that is emptied when the tree changes, and the ignore and
 * change words are not saved.
 */
#include "dictionary/spelling_dict.h"

#include <algorithm>

#include <QStringTokenizer>

#include "dictionary/node_file.h"
#include "dictionary/suggestions.h"
#include "foundation/array_code.h"
#include "foundation/attempt.h"
#include "foundation/common_functions.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/file_system.h"

namespace corvana {

namespace {

constexpr auto ObjectName = "SpellingDict_Class";
constexpr qint32 LastProgress = 19;
constexpr qsizetype LettersPerEdit = 7;

struct Accent {
    QChar letter;
    const char* escapePair;
};

// Only small letters are listed and replacing respects case, so capitals such as "É" stay as they
// are in both directions. No pair can overlap another, so the order of the entries does not
// matter.
constexpr Accent Accents[] = {
    {u'é', "e\\"}, {u'è', "e`"},  {u'ê', "e^"}, {u'ë', "e\""}, {u'à', "a`"}, {u'â', "a^"},  {u'ä', "a\""}, {u'ù', "u`"},
    {u'û', "u^"},  {u'ü', "u\""}, {u'ô', "o^"}, {u'ö', "o\""}, {u'î', "i^"}, {u'ï', "i\""}, {u'ç', "c,"},
};

Qt::CaseSensitivity CompareMode(bool ignoreCase) {
    return ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

/// Empty for the dictionary "None".
QString StandardFileName(const QString& dictionaryName) {
    const QString name = dictionaryName.toUpper();
    if (name == "ENGLISH UK" || name == "ENGLISH AUS") return "EngUK.wdc";
    if (name == "FRENCH") return "French.wdc";
    if (name == "DUTCH") return "Dutch.wdc";
    if (name == "CUSTOM") return "Custom.wdc";
    if (name == "NONE") return {};
    // Every other name, the empty one included, falls back to English.
    return "English.wdc";
}

}  // namespace

void SpellingDict_Class::SetFilePath(const QString& path) {
    // The path is kept even if there is no file yet, so that a later Save can create it.
    filePath_ = path;
    if (!FileSystem::FileExists(filePath_)) return;
    if (dictionaryName_.isEmpty()) dictionaryName_ = FileSystem::GetBaseName(filePath_);
    Load();
}

void SpellingDict_Class::LoadFromStandardDictionary(const QString& standardDictionaryName,
                                                    const QString& dictionaryFolder) {
    // Set before SetFilePath, which takes the name from the file only if there is none. "English
    // Aus" thus keeps its name although it loads EngUK.wdc.
    dictionaryName_ = standardDictionaryName;
    const QString fileName = StandardFileName(standardDictionaryName);
    if (!fileName.isEmpty()) SetFilePath(FileSystem::BuildPath(dictionaryFolder, fileName));
}

void SpellingDict_Class::Raise(const char* procedure, const std::function<void(const QString&)>& event) const {
    // A handler that throws is reported and does not break off the load or save around it.
    if (event) Attempt(ObjectName, procedure, [&] { event(dictionaryName_); });
}

void SpellingDict_Class::Load() {
    Raise("Load", Loading);
    // Set by a refused file as well as an unreadable one, so that Save does not take the file on
    // disk for a copy of the tree.
    differsFromFile_ = !Attempt(ObjectName, "Load", [this] { return LoadTree(); });
    wordListCache_.clear();
    Raise("Load", Loaded);
}

bool SpellingDict_Class::LoadTree() {
    // Comes before reading, so that an oversized file is refused without being brought into
    // memory.
    NodeFile::CheckSize(FileStamp::Of(filePath_).size);
    // A file that cannot be read counts as one without records, and one that is refused changes nothing.
    QByteArray file;
    const bool isRead = Attempt(ObjectName, "Load", [&] { file = ReadWholeFile(filePath_); });
    tree_ = NodeFile::Read(file);
    hasChanged_ = false;
    return isRead;
}

bool SpellingDict_Class::Save(const QString& savePath) {
    if (!hasChanged_ && !differsFromFile_) {
        if (savePath.isEmpty() || Common_Functions::CopyFileOver(filePath_, savePath)) return true;
        // The copy failed, so the tree is written out instead. The flag stays set, and later saves
        // compress too until a load clears it.
        hasChanged_ = true;
    }
    Raise("Save", Saving);
    const bool saved = Attempt(ObjectName, "Save", [&] { CompressAndSave(savePath.isEmpty() ? filePath_ : savePath); });
    Raise("Save", Saved);
    return saved;
}

void SpellingDict_Class::CompressAndSave(const QString& path) {
    const auto announcePass = [this](qint32 pass) {
        // Binding the progress leaves a function of the name alone, as Raise expects. The test for
        // a handler has to come first, because binding an empty one gives a function that looks
        // set and throws when called.
        if (Compressing) Raise("Save", std::bind_front(Compressing, std::min(pass, LastProgress)));
    };
    announcePass(0);
    // No root is what an unreadable file leaves behind; saving that would wipe the file.
    if (Required(tree_).RootIndex() == 0) throw Errors::ObjectNotSet(ObjectName);
    const NodeFile::CompressedTree compressed = NodeFile::CompressNodes(*tree_);
    // Merging is already over here. With 3 passes, 0 was announced before it and 1 and 2 follow
    // now.
    for (qint32 pass = 1; pass < compressed.passes; ++pass) {
        announcePass(pass);
    }
    Raise("Save", Compressed);
    // The bytes are complete before the file is touched, so a letter that cannot be encoded leaves
    // the old file as it was.
    ReplaceFile(path, NodeFile::Write(compressed.records));
}

void SpellingDict_Class::SaveToTextFile(const QString& textFilePath, bool convertAccents) {
    QString text = WordList().join("\r\n");
    if (convertAccents) ConvertFromAccents(text);
    // Single-byte like the node file, so a word that the node file cannot hold is refused here too.
    NodeFile::EncodeLetters(text);
    Common_Functions::OverwriteFile(textFilePath, text, false, CodePage::Windows1252);
}

void SpellingDict_Class::LoadFromTextFile(const QString& textFilePath, bool convertAccents) {
    QString text = Common_Functions::ReadFromFile(textFilePath, true);
    if (convertAccents) ConvertToAccents(text);
    for (QStringView line : text.tokenize(u'\n')) {
        // Splitting at the line feed and dropping a carriage return accepts both kinds of line
        // ending.
        if (line.endsWith(u'\r')) line.chop(1);
        // Each word has its own Attempt, so one that is refused is reported and the rest are still
        // added.
        if (!line.isEmpty()) Attempt(ObjectName, "LoadFromTextFile", [&] { AddWord(line.toString()); });
    }
}

QStringList SpellingDict_Class::WordList() {
    // An empty cache means "not read yet", so a tree without words is listed anew at each call.
    if (wordListCache_.isEmpty()) wordListCache_ = Required(tree_).Words();
    return wordListCache_;
}

bool SpellingDict_Class::Contains(const QString& lookupWord, bool ignoreCase, bool includeIgnoreWords,
                                  bool ignoreNumbers) const {
    // The tree comes last: a plain number or an ignored word is accepted even when no tree is
    // loaded.
    return (ignoreNumbers && Array_Code::IsPlainNumber(lookupWord)) ||
           (includeIgnoreWords && Ignore(lookupWord, ignoreCase)) ||
           Required(tree_).Contains(lookupWord, CompareMode(ignoreCase));
}

qint32 SpellingDict_Class::SearchNode(const QString& searchTerm, qint32 letterIndex, qint32 startingIndex,
                                      Qt::CaseSensitivity compare) {
    const WordTree& tree = ExpandedTree();
    if (letterIndex < 1) throw Errors::InvalidArgument(ObjectName);
    if (startingIndex < 0 || startingIndex > tree.RootIndex()) throw Errors::SubscriptOutOfRange(ObjectName);
    // The index counts from 1: "cart" with a `letterIndex` of 3 looks for "rt".
    return tree.SearchNode(QStringView(searchTerm).mid(letterIndex - 1), startingIndex, compare);
}

WordTree& SpellingDict_Class::ExpandedTree() {
    if (!tree_) throw Errors::ObjectNotSet(ObjectName);
    // Where equal subtrees are shared, a letter added below one beginning would appear below the
    // others too. Node indices are also checked and used against the expanded tree.
    tree_->Expand();
    return *tree_;
}

void SpellingDict_Class::StartNew() {
    tree_ = WordTree::WithRoot();
    differsFromFile_ = true;
    wordListCache_.clear();
}

void SpellingDict_Class::AddWord(QString newWord, bool convertAccents) {
    // Set before the word is added, so a word that is refused or already there counts as a change
    // as well.
    hasChanged_ = true;
    if (convertAccents) ConvertToAccents(newWord);
    ExpandedTree().AddWord(newWord);
    wordListCache_.clear();
}

QString SpellingDict_Class::ConvertFromAccents(QString& accentWord) {
    for (const Accent& accent : Accents) {
        accentWord.replace(accent.letter, accent.escapePair);
    }
    return accentWord;
}

QString SpellingDict_Class::ConvertToAccents(QString& escapedWord) {
    for (const Accent& accent : Accents) {
        escapedWord.replace(accent.escapePair, QString(accent.letter));
    }
    return escapedWord;
}

void SpellingDict_Class::Clear() {
    wordListCache_.clear();
    tree_.reset();
    ClearIgnoreWords();
}

QStringList SpellingDict_Class::SuggestSimilarWords(const QString& currentWord, bool ignoreCase) const {
    QStringList words;
    const auto search = [&](qsizetype budget) {
        words += SuggestWords(Required(tree_), currentWord, budget, CompareMode(ignoreCase));
        words = Array_Code::SortStringArray(Array_Code::RemoveDuplicates(words), Qt::CaseInsensitive);
    };
    // One edit, and one more for every seven letters: 6 letters allow 1, 7 allow 2 and 14 allow 3.
    const qsizetype budget = currentWord.size() / LettersPerEdit + 1;
    search(budget);
    // With one word or none, a wider search adds to the first result. Sorting after each search
    // replaces the order in which SuggestWords gives its words.
    if (words.size() < 2) search(budget + 1);
    return words;
}

bool SpellingDict_Class::Ignore(const QString& lookupWord, bool ignoreCase) const {
    return Array_Code::ArrayContains(ignoreWords_, lookupWord, CompareMode(ignoreCase));
}

void SpellingDict_Class::AddChangeWord(const QString& changeFrom, const QString& changeTo, bool ignoreCase) {
    // The two lists run in parallel, so both must change together at the same index. When case is
    // ignored, "Teh" takes over the entry of "teh" along with its spelling.
    const qint32 index = Array_Code::StringArrayIndexOf(changeFromWords_, changeFrom, CompareMode(ignoreCase));
    if (index == Array_Code::NotFound) {
        changeFromWords_.append(changeFrom);
        changeToWords_.append(changeTo);
    } else {
        changeFromWords_[index] = changeFrom;
        changeToWords_[index] = changeTo;
    }
}

QString SpellingDict_Class::ChangeWord(const QString& changeFrom, bool ignoreCase) const {
    // An index outside the list, as for a word that is not found, makes `value` give an empty
    // text.
    return changeToWords_.value(Array_Code::StringArrayIndexOf(changeFromWords_, changeFrom, CompareMode(ignoreCase)));
}

}  // namespace corvana
