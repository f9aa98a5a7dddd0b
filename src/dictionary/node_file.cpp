/*
 * Turns a word tree into fixed-size records and back. CompressNodes lets Merger fold equal nodes
 * together, and ArrangeNodes then puts them in file order for Write. Write and Read both run
 * Survey::Check, so links, word length, siblings and expanded size are checked before a file is
 * made or a tree is handed out. The first record is array entry 1, so links are stored unchanged.
 * Refusals are thrown as an Error.
 */
#include "dictionary/node_file.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include <QHash>
#include <QVarLengthArray>
#include <QtEndian>

#include "platform/code_page.h"
#include "platform/error.h"

namespace corvana::NodeFile {

namespace {

constexpr qint32 LetterCount = 256;

[[noreturn]] void Refuse(const QString& reason) {
    throw Error(ObjectErrorBase + 301, "NodeFile", "The dictionary " + reason);
}

[[noreturn]] void RefuseTooManyRecords() {
    Refuse(QString("has more than the %1 nodes that a file can hold").arg(MaxRecords));
}

/// Gives equal nodes one number, from the leaves upwards, in a single walk.
class Merger {
public:
    explicit Merger(const WordTree& tree) : nodes_(tree.Nodes()) { MergeChain(tree.RootIndex()); }

    /// Links lead to lower numbers only, so the root is last.
    const std::vector<DictNode>& Merged() const { return merged_; }
    qint32 Passes() const { return std::max(highestMerge_, 1) + 1; }

private:
    qint32 MergeChain(qint32 first) {
        // Collected first because numbering goes from the last sibling back: a node's key needs
        // the number of the chain after it. Recursion goes down children only, so a long chain
        // does not deepen the stack.
        QVarLengthArray<qint32, 16> chain;
        for (qint32 index = first; index != 0; index = nodes_[index].NextSibling) {
            chain.append(index);
        }
        qint32 rest = 0;
        for (auto index = chain.crbegin(); index != chain.crend(); ++index) {
            const DictNode& node = nodes_[*index];
            // For "as" and "is", s gets 1, i gets 2 with child 1, a finds s again and gets 3 with
            // child 1 and sibling 2, and the root gets 4: five nodes become four.
            rest = NumberOf({node.Letter, node.EndOfWord, MergeChain(node.FirstChild), rest});
        }
        return rest;
    }

    qint32 NumberOf(const DictNode& node) {
        // The letter starts at bit 41, the end mark is bit 40, and each link has 20 bits, so keys
        // stay distinct while links are below 1048576.
        const quint64 key = quint64{node.Letter} << 41 | quint64{node.EndOfWord} << 40 |
                            static_cast<quint64>(node.FirstChild) << 20 | static_cast<quint64>(node.NextSibling);
        qint32& number = numbers_[key];
        if (number != 0) {
            highestMerge_ = std::max(highestMerge_, heights_[number]);
            return number;
        }
        if (LastIndex(merged_) == MaxRecords) RefuseTooManyRecords();
        merged_.push_back(node);
        heights_.push_back(1 + std::max(heights_[node.FirstChild], heights_[node.NextSibling]));
        number = LastIndex(merged_);
        return number;
    }

    const std::vector<DictNode>& nodes_;
    std::vector<DictNode> merged_{DictNode{}};
    std::vector<qint32> heights_{0};  ///< Of each merged node: the most links, of either kind, to an end.
    QHash<quint64, qint32> numbers_;
    qint32 highestMerge_ = 0;
};

/// Measures the tree that records stand for without building it, and refuses what goes beyond the limits.
/// A cycle is an endless word or an endless chain of siblings, so the limits find it too.
class Survey {
public:
    static WordTree::Shape Check(const std::vector<DictNode>& records, qint32 maxNodes) {
        // Comes first because MeasureChain uses links as indexes without a check of its own.
        for (const DictNode& record : records) {
            if (std::max(record.FirstChild, record.NextSibling) > LastIndex(records)) Refuse("has a link past its end");
        }
        Survey survey(records, maxNodes);
        const qint32 depth = survey.MeasureChain(records.back().FirstChild, 0);
        return {depth, survey.siblingsAscend_};
    }

private:
    struct Extent {
        qint32 nodes = 0;
        qint32 depth = 0;  ///< 0 until the chain has been measured.
    };

    Survey(const std::vector<DictNode>& records, qint32 maxNodes)
        : records_(records), extents_(records.size()), maxNodes_(maxNodes) {}

    /// Counts the chain and all below it, and gives the length of the longest path down from it.
    qint32 MeasureChain(qint32 first, qint32 lettersAbove) {
        if (first == 0) return 0;
        Extent& extent = extents_[first];
        // In a cycle of children the extent stays unmeasured while lettersAbove grows, so this
        // ends it. A measured chain can be met again further down, hence its known depth counts
        // here.
        if (lettersAbove + std::max(extent.depth, 1) > MaxWordLength) {
            Refuse(QString("has a cycle or a word of more than %1 letters").arg(MaxWordLength));
        }
        // A shared chain is walked once from its start and then added by its size, so the work
        // does not grow with the expanded tree.
        if (extent.depth != 0) {
            Count(extent.nodes);
            return extent.depth;
        }

        const qint32 countBefore = nodeCount_;
        qint32 depthBelow = 0;
        qint32 siblings = 0;
        int previousLetter = -1;
        for (qint32 index = first; index != 0; index = records_[index].NextSibling) {
            if (++siblings > LetterCount) Refuse("has a cycle or more siblings than there are letters");
            Count(1);
            const DictNode& record = records_[index];
            // Compares with the letter before and stores this one in the same step. Starting from
            // -1 lets letter 0 come first; a repeated letter clears the flag too.
            if (record.Letter <= std::exchange(previousLetter, record.Letter)) siblingsAscend_ = false;
            depthBelow = std::max(depthBelow, MeasureChain(record.FirstChild, lettersAbove + 1));
        }
        // With "as" and "is" sharing one s, the top chain has 4 nodes and depth 2; the root brings
        // the count to 5.
        extent = {nodeCount_ - countBefore, depthBelow + 1};
        return extent.depth;
    }

    void Count(qint32 nodes) {
        // Written as a subtraction so that a large count cannot overflow the sum.
        if (nodes > maxNodes_ - nodeCount_) Refuse(QString("expands to more than %1 nodes").arg(maxNodes_));
        nodeCount_ += nodes;
    }

    const std::vector<DictNode>& records_;
    std::vector<Extent> extents_;
    qint32 maxNodes_;
    qint32 nodeCount_ = 1;
    bool siblingsAscend_ = true;
};

/// The letter that each byte stands for.
QString Alphabet() {
    std::array<uchar, LetterCount> bytes{};
    std::iota(bytes.begin(), bytes.end(), uchar{0});
    return Decode(bytes, CodePage::Windows1252);
}

DictNode ReadRecord(const char* record, QStringView alphabet) {
    // Bit 0 marks the end of a word; bits 1 to 3 and 4 to 6 are the upper bits of the two links,
    // whose lower 16 bits follow in little-endian order.
    const auto flags = static_cast<uchar>(record[1]);
    return {.Letter = alphabet[static_cast<uchar>(record[0])].unicode(),
            .EndOfWord = (flags & 1) != 0,
            .FirstChild = (flags >> 1 & 7) << 16 | qFromLittleEndian<quint16>(record + 2),
            .NextSibling = (flags >> 4 & 7) << 16 | qFromLittleEndian<quint16>(record + 4)};
}

void WriteRecord(char* record, char letter, const DictNode& node) {
    record[0] = letter;
    // A link has 19 bits, up to 524287; a larger FirstChild would spill into the sibling's bits.
    // FirstChild 70000 is 65536 + 4464, so with the end mark and no sibling this byte is 3.
    record[1] = static_cast<char>(int{node.EndOfWord} | (node.FirstChild >> 16) << 1 | (node.NextSibling >> 16) << 4);
    qToLittleEndian(static_cast<quint16>(node.FirstChild), record + 2);
    qToLittleEndian(static_cast<quint16>(node.NextSibling), record + 4);
}

}  // namespace

QByteArray EncodeLetters(QStringView letters) {
    std::optional<QByteArray> bytes = EncodeWindows1252(letters);
    if (!bytes) Refuse("has a letter outside Windows-1252");
    return *std::move(bytes);
}

CompressedTree CompressNodes(const WordTree& tree) {
    const Merger merger(tree);
    // Merger numbers siblings from the last one, which is not the file's order; Keep holds on to
    // the sharing.
    return {ArrangeNodes(merger.Merged(), SharedNodes::Keep), merger.Passes()};
}

QByteArray Write(const std::vector<DictNode>& records) {
    const qint32 count = LastIndex(records);
    QString letters;
    letters.reserve(count);
    for (qint32 index = 1; index <= count; ++index) {
        letters.append(QChar(records[index].Letter));
    }
    const QByteArray letterBytes = EncodeLetters(letters);
    Survey::Check(records, MaxExpandedNodes);

    QByteArray file(count * RecordSize, '\0');
    for (qint32 index = 0; index < count; ++index) {
        WriteRecord(file.data() + index * RecordSize, letterBytes.at(index), records[index + 1]);
    }
    // Two bytes are less than a record, so the division in Read drops them.
    return file.append("\r\n");
}

void CheckSize(qint64 size) {
    // Read calls this before it sets aside memory for the records.
    if (size / RecordSize > MaxRecords) RefuseTooManyRecords();
}

WordTree Read(QByteArrayView file, qint32 maxNodes) {
    CheckSize(file.size());
    const qsizetype count = file.size() / RecordSize;
    if (count == 0) return {};

    const QString alphabet = Alphabet();
    std::vector<DictNode> records(count + 1);
    for (qsizetype index = 0; index < count; ++index) {
        records[index + 1] = ReadRecord(file.data() + index * RecordSize, alphabet);
    }
    const WordTree::Shape shape = Survey::Check(records, maxNodes);
    records.back().NextSibling = 0;  // What stands beside the root belongs to no word.
    return {std::move(records), shape};
}

}  // namespace corvana::NodeFile
