// Any bytes are either refused as a node file, or give a tree whose words can be found, suggested, saved and added to.

#include <optional>

#include "dictionary/node_file.h"
#include "dictionary/suggestions.h"
#include "platform/error.h"

namespace corvana::test {
namespace {

/// Far below the program's own limit, which keeps the runs quick and lets small inputs reach it.
constexpr qint32 MaxNodes = 2000;

void Require(bool condition, const char* fault) {
    if (!condition) qFatal("%s", fault);
}

std::optional<WordTree> Read(QByteArrayView file) {
    try {
        return NodeFile::Read(file, MaxNodes);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Check(WordTree& tree) {
    const QStringList words = tree.Words();
    for (const QString& word : words) {
        Require(tree.Contains(word, Qt::CaseSensitive), "a listed word is not found");
    }
    if (!words.isEmpty()) {
        const QString& word = words.last();
        Require(SuggestWords(tree, word, 2, Qt::CaseSensitive).contains(word), "a word does not suggest itself");
    }
    if (tree.RootIndex() != 0) {
        const QByteArray saved = NodeFile::Write(NodeFile::CompressNodes(tree).records);
        Require(NodeFile::Read(saved, MaxNodes).Words() == words, "saving changes the words");
    }

    tree.Expand();
    Require(tree.RootIndex() <= MaxNodes, "the tree is beyond the limit");
    Require(tree.Words() == words, "expanding changes the words");
    tree.AddWord(u"cab");
    Require(tree.Contains(u"cab", Qt::CaseSensitive), "an added word is not found");
    Require(tree.Words().size() <= words.size() + 1, "adding one word adds others");
}

}  // namespace
}  // namespace corvana::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    if (auto tree = corvana::test::Read({data, static_cast<qsizetype>(size)})) corvana::test::Check(*tree);
    return 0;
}
