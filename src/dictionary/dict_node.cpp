/*
 * Copies the nodes reachable from the root into a new array. PlaceChain walks siblings and Place
 * copies a single node; they call each other down the tree, so children are placed first and the
 * root last. Links must not form a cycle, and the root must have no sibling, or that sibling would
 * end up last.
 */
#include "dictionary/dict_node.h"

namespace corvana {

namespace {

class Arranger {
public:
    Arranger(const std::vector<DictNode>& source, SharedNodes shared)
        : source_(source), shared_(shared), newIndex_(source.size()) {}

    std::vector<DictNode> Arrange() && {
        PlaceChain(LastIndex(source_));
        return std::move(placed_);
    }

private:
    /// Gives the new index of the chain's first node.
    qint32 PlaceChain(qint32 index) {
        qint32 first = 0;
        qint32 previous = 0;
        for (; index != 0; index = source_[index].NextSibling) {
            // An entry of 0 means not copied yet. Duplicate ignores the entry, so a shared node is
            // copied again wherever it is reached.
            const bool isPlaced = shared_ == SharedNodes::Keep && newIndex_[index] != 0;
            if (!isPlaced) Place(index);
            (previous == 0 ? first : placed_[previous].NextSibling) = newIndex_[index];
            if (isPlaced) break;  // Its siblings came with it.
            previous = newIndex_[index];
        }
        return first;
    }

    void Place(qint32 index) {
        const DictNode& node = source_[index];
        const qint32 children = PlaceChain(node.FirstChild);
        // The sibling link is 0 for now, as the next sibling comes later and PlaceChain then fills
        // it in. For the words "ab" and "c" the order is b 1, a 2, c 3, root 4.
        placed_.push_back({node.Letter, node.EndOfWord, children, 0});
        newIndex_[index] = LastIndex(placed_);
    }

    const std::vector<DictNode>& source_;
    SharedNodes shared_;
    std::vector<qint32> newIndex_;  ///< The latest copy of each source node.
    std::vector<DictNode> placed_{DictNode{}};
};

}  // namespace

std::vector<DictNode> ArrangeNodes(const std::vector<DictNode>& nodes, SharedNodes shared) {
    return Arranger(nodes, shared).Arrange();
}

}  // namespace corvana
