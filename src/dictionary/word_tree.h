#pragma once

#include <vector>

#include <QStringList>

#include "dictionary/dict_node.h"

namespace corvana {

/// Every walk recurses once for each letter of a word, so this also bounds the stack.
inline constexpr qint32 MaxWordLength = 1000;

/// The form in which a letter is compared.
inline char16_t Comparable(char16_t letter, Qt::CaseSensitivity compare) {
    if (compare == Qt::CaseSensitive) return letter;
    if (letter >= 0x80) return QChar(letter).toCaseFolded().unicode();
    return letter >= u'A' && letter <= u'Z' ? letter + (u'a' - u'A') : letter;
}

/// A set of words as a tree of letters.
///
/// A loaded tree goes on sharing its equal subtrees until it is expanded: a walk cannot tell the difference, and most
/// dictionaries are only ever read.
class WordTree {
public:
    struct Shape {
        qint32 depth = 0;            ///< The longest path down from the root.
        bool siblingsAscend = true;  ///< Where they do not, every word is still found, but more slowly.
    };

    /// No words and, until one is added, no root.
    WordTree() = default;

    /// Takes over nodes that have been checked, and that may share subtrees.
    WordTree(std::vector<DictNode> nodes, Shape shape);

    static WordTree WithRoot();

    const std::vector<DictNode>& Nodes() const { return nodes_; }
    qint32 RootIndex() const { return LastIndex(nodes_); }
    /// The chain of first letters.
    qint32 Initials() const { return nodes_.back().FirstChild; }
    /// No word is longer than this.
    qint32 Depth() const { return shape_.depth; }

    /// Gives every word nodes of its own. The nodes are renumbered, once.
    void Expand();

    /// A word of more than MaxWordLength letters is an error.
    void AddWord(QStringView word);

    bool Contains(QStringView word, Qt::CaseSensitivity compare) const;

    /// The node at which `letters`, spelt from `chain` downwards, end as a word; -1 if there is none.
    qint32 SearchNode(QStringView letters, qint32 chain, Qt::CaseSensitivity compare) const;

    /// In the order of their character codes.
    QStringList Words() const;

private:
    static constexpr char16_t StemLetters = 128;

    /// The word's entry in stems_, or 0 (which stays empty) if it has none.
    static size_t StemOf(QStringView word);
    void NoteStem(QStringView word, qint32 node);
    void NoteAllStems();

    qint32 ChildFor(qint32 parent, char16_t letter);
    qint32 NewNode(char16_t letter, qint32 nextSibling);
    bool ContainsExactly(QStringView word) const;
    void BuildWordList(qint32 chain, QString& prefix, QStringList& words) const;

    std::vector<DictNode> nodes_ = std::vector<DictNode>(1);
    /// The node reached by each pair of ASCII letters. The top two chains are the longest, and this skips them.
    std::vector<qint32> stems_ = std::vector<qint32>(size_t{StemLetters} * StemLetters);
    Shape shape_;
    bool sharesNodes_ = false;
};

}  // namespace corvana
