#pragma once

#include <vector>

#include <QtGlobal>

namespace corvana {

/// A link is an index into the array that holds the node. Entry 0 is never a node, so 0 stands for none.
/// The last entry is the root.
struct DictNode {
    char16_t Letter = 0;
    bool EndOfWord = false;
    qint32 FirstChild = 0;
    qint32 NextSibling = 0;
};

inline qint32 LastIndex(const std::vector<DictNode>& nodes) {
    return static_cast<qint32>(nodes.size()) - 1;
}

enum class SharedNodes { Keep, Duplicate };

/// Copies what can be reached from the root, each node after its children and before its next sibling.
/// That is the order of a node file and of an expanded tree.
std::vector<DictNode> ArrangeNodes(const std::vector<DictNode>& nodes, SharedNodes shared);

}  // namespace corvana
