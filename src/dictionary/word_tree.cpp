/*
 * Keeps a set of words as a letter tree in one vector, where links are indices, 0 ends a chain and
 * the root is the last node. Adding a word first expands a tree that shares subtrees, then walks
 * down from the node noted for its first two letters, creating what is absent. Lookups start at
 * the same noted node and fall back on a recursive search when case or sibling order could hide a
 * match. A step that renumbers the nodes must note the stems again.
 */
#include "dictionary/word_tree.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/error.h"

namespace corvana {

namespace {

constexpr DictNode NewRoot{.Letter = u'?'};

}  // namespace

WordTree::WordTree(std::vector<DictNode> nodes, Shape shape)
    : nodes_(std::move(nodes)), shape_(shape), sharesNodes_(true) {
    NoteAllStems();
}

WordTree WordTree::WithRoot() {
    return {{DictNode{}, NewRoot}, {}};
}

// Letters added under a shared node would show up in the other words that pass through it, so
// AddWord calls this first. The renumbering makes the noted stems stale, hence the second
// NoteAllStems.
void WordTree::Expand() {
    if (!sharesNodes_) return;
    nodes_ = ArrangeNodes(nodes_, SharedNodes::Duplicate);
    sharesNodes_ = false;
    NoteAllStems();
}

void WordTree::NoteAllStems() {
    for (qint32 first = Initials(); first != 0; first = nodes_[first].NextSibling) {
        for (qint32 second = nodes_[first].FirstChild; second != 0; second = nodes_[second].NextSibling) {
            NoteStem(std::array{nodes_[first].Letter, nodes_[second].Letter}, second);
        }
    }
}

// The entry is a two-digit number in base 128: "ab" gives 97 * 128 + 98 = 12514. A non-ASCII
// letter in the first two places gives 0.
size_t WordTree::StemOf(QStringView word) {
    if (word.size() < 2 || word[0].unicode() >= StemLetters || word[1].unicode() >= StemLetters) return 0;
    return size_t{word[0].unicode()} * StemLetters + word[1].unicode();
}

void WordTree::NoteStem(QStringView word, qint32 node) {
    if (const size_t stem = StemOf(word)) stems_[stem] = node;
}

void WordTree::AddWord(QStringView word) {
    if (word.size() > MaxWordLength) throw Errors::Overflow();
    Expand();
    if (RootIndex() == 0) nodes_.push_back(NewRoot);
    shape_.depth = std::max(shape_.depth, static_cast<qint32>(word.size()));

    // Without an entry this is 0, and the walk starts at the root with the first letter.
    const qint32 stem = stems_[StemOf(word)];
    qint32 node = stem != 0 ? stem : RootIndex();
    for (qsizetype index = stem != 0 ? 2 : 0; index < word.size(); ++index) {
        node = ChildFor(node, word[index].unicode());
        if (index == 1) NoteStem(word, node);
    }
    nodes_[node].EndOfWord = true;
}

qint32 WordTree::ChildFor(qint32 parent, char16_t letter) {
    qint32 previous = 0;
    qint32 next = nodes_[parent].FirstChild;
    while (next != 0 && nodes_[next].Letter <= letter) {
        if (nodes_[next].Letter == letter) return next;
        previous = std::exchange(next, nodes_[next].NextSibling);
    }

    // NewNode moves the root, so this test must come before it. Afterwards the old root index
    // belongs to the child, and linking through `parent` would make the child its own child.
    const bool underRoot = parent == RootIndex();
    const qint32 child = NewNode(letter, next);
    if (previous != 0) {
        nodes_[previous].NextSibling = child;
    } else {
        nodes_[underRoot ? RootIndex() : parent].FirstChild = child;
    }
    return child;
}

// The new node takes the root's slot and the root moves up; no other node ever moves.
qint32 WordTree::NewNode(char16_t letter, qint32 nextSibling) {
    const qint32 index = RootIndex();
    nodes_.push_back(nodes_.back());
    nodes_[index] = {.Letter = letter, .NextSibling = nextSibling};
    return index;
}

bool WordTree::Contains(QStringView word, Qt::CaseSensitivity compare) const {
    if (ContainsExactly(word)) return true;
    if (compare == Qt::CaseSensitive && shape_.siblingsAscend) return false;
    return SearchNode(word, Initials(), compare) > 0;
}

bool WordTree::ContainsExactly(QStringView word) const {
    if (word.isEmpty()) return false;
    const size_t stem = StemOf(word);
    qint32 node = stem != 0 ? stems_[stem] : RootIndex();
    for (const QChar letter : word.sliced(stem != 0 ? 2 : 0)) {
        node = nodes_[node].FirstChild;
        // Stopping at the first letter not below the wanted one relies on ascending siblings;
        // where they do not ascend, Contains goes on to SearchNode.
        while (node != 0 && nodes_[node].Letter < letter.unicode()) {
            node = nodes_[node].NextSibling;
        }
        if (nodes_[node].Letter != letter.unicode()) return false;
    }
    return nodes_[node].EndOfWord;
}

qint32 WordTree::SearchNode(QStringView letters, qint32 chain, Qt::CaseSensitivity compare) const {
    if (letters.isEmpty()) return -1;
    const char16_t wanted = Comparable(letters.front().unicode(), compare);
    for (qint32 index = chain; index != 0; index = nodes_[index].NextSibling) {
        const DictNode& node = nodes_[index];
        if (Comparable(node.Letter, compare) != wanted) continue;
        if (letters.size() == 1 && node.EndOfWord) return index;
        // Siblings such as "A" and "a" can both match, so a branch that fails does not end the
        // search.
        if (const qint32 end = SearchNode(letters.sliced(1), node.FirstChild, compare); end > 0) return end;
    }
    return -1;
}

QStringList WordTree::Words() const {
    QStringList words;
    QString prefix;
    BuildWordList(Initials(), prefix, words);
    return words;
}

void WordTree::BuildWordList(qint32 chain, QString& prefix, QStringList& words) const {
    for (qint32 index = chain; index != 0; index = nodes_[index].NextSibling) {
        const DictNode& node = nodes_[index];
        prefix.append(QChar(node.Letter));
        // Copies the letters out, so the prefix keeps its buffer to itself and the next append
        // need not detach.
        if (node.EndOfWord) words.emplace_back(prefix.constData(), prefix.size());
        BuildWordList(node.FirstChild, prefix, words);
        prefix.chop(1);
    }
}

}  // namespace corvana
