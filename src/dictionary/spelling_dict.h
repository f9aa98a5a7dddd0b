#pragma once

#include <functional>
#include <optional>

#include <QStringList>

#include "dictionary/word_tree.h"

namespace corvana {

/// A spelling dictionary, kept in a compressed node file (".wdc").
///
/// It has no tree until StartNew or a load gives it one. Until then, adding, looking up, listing and suggesting are
/// errors.
class SpellingDict_Class {
public:
    std::function<void(const QString& dictionaryName)> Loading;
    /// Also after a load that failed.
    std::function<void(const QString& dictionaryName)> Loaded;
    /// Saving and Saved enclose a save that compresses, whether or not it works; a copy raises neither.
    std::function<void(const QString& dictionaryName)> Saving;
    std::function<void(const QString& dictionaryName)> Saved;
    /// Once for each level of merging; `progress` counts from 0 and stops at 19.
    std::function<void(qint32 progress, const QString& dictionaryName)> Compressing;
    std::function<void(const QString& dictionaryName)> Compressed;

    const QString& DictionaryName() const { return dictionaryName_; }
    void SetDictionaryName(const QString& name) { dictionaryName_ = name; }

    const QString& FilePath() const { return filePath_; }
    /// Loads the file if it exists. A damaged one is reported and the tree stays; an unreadable one leaves no words.
    void SetFilePath(const QString& path);

    /// Words were added since the last load. Saving does not clear it.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

    void LoadFromStandardDictionary(const QString& standardDictionaryName, const QString& dictionaryFolder);

    /// Saves to `savePath`, or else to FilePath. A failure is reported, gives false and leaves the old file whole.
    bool Save(const QString& savePath = {});

    void SaveToTextFile(const QString& textFilePath, bool convertAccents = false);
    /// Adds the lines of a file to the words that are there.
    void LoadFromTextFile(const QString& textFilePath, bool convertAccents = false);

    /// 0 until WordList has been read, and again whenever the words change.
    qint32 WordCount() const { return static_cast<qint32>(wordListCache_.size()); }
    /// In the order of their character codes.
    QStringList WordList();

    bool Contains(const QString& lookupWord, bool ignoreCase = false, bool includeIgnoreWords = false,
                  bool ignoreNumbers = false) const;

    /// The node at which the term, spelt from its 1-based `letterIndex` on and from the chain at `startingIndex`
    /// downwards, ends as a word; -1 if there is none.
    qint32 SearchNode(const QString& searchTerm, qint32 letterIndex, qint32 startingIndex, Qt::CaseSensitivity compare);

    void StartNew();
    void AddWord(QString newWord, bool convertAccents = false);

    /// Turns accented letters into plain pairs, such as "e^" for "ê", and back. Both change the word and give a copy.
    static QString ConvertFromAccents(QString& accentWord);
    static QString ConvertToAccents(QString& escapedWord);

    /// Drops the tree and the ignore list.
    void Clear();

    /// Never an empty list: it starts with an empty text when the first, narrower search found nothing.
    QStringList SuggestSimilarWords(const QString& currentWord, bool ignoreCase = false) const;

    bool Ignore(const QString& lookupWord, bool ignoreCase = false) const;
    void AddIgnoreWord(const QString& newWord) { ignoreWords_.append(newWord); }
    void ClearIgnoreWords() { ignoreWords_.clear(); }

    void AddChangeWord(const QString& changeFrom, const QString& changeTo, bool ignoreCase = false);
    /// The replacement for a word; an empty text if it has none.
    QString ChangeWord(const QString& changeFrom, bool ignoreCase = false) const;

private:
    void Load();
    WordTree& ExpandedTree();
    bool LoadTree();
    void CompressAndSave(const QString& path);
    void Raise(const char* procedure, const std::function<void(const QString&)>& event) const;

    QString dictionaryName_;
    QString filePath_;
    bool hasChanged_ = false;
    /// The tree was started anew or outlived a failed load, so the file at FilePath cannot stand in for it.
    bool differsFromFile_ = false;
    std::optional<WordTree> tree_;
    QStringList wordListCache_;
    QStringList ignoreWords_;
    QStringList changeFromWords_;
    QStringList changeToWords_;
};

}  // namespace corvana
