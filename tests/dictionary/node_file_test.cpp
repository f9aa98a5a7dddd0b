/*
 * Checks how a word tree is compressed, written to bytes, read back and refused when unsound.
 * FileOf lays out records without NodeFile, so that written files can be compared with it and
 * broken ones can be made. Ladder and Doubling build trees that are extreme in depth or in
 * expanded size, and PlainPass is a simple model against which the real compression is measured.
 */
#include "dictionary/node_file.h"

#include <map>
#include <tuple>

#include "dictionary_testing.h"

namespace corvana::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Nodes = std::vector<DictNode>;

/// Lays out records for Latin-1 letters, however unsound they are. Entry 0 is skipped.
QByteArray FileOf(const Nodes& records) {
    QByteArray file;
    for (size_t index = 1; index < records.size(); ++index) {
        const auto& [letter, endOfWord, child, sibling] = records[index];
        // Links have more than 16 bits. The part above them shares this byte with the end-of-word
        // flag: the child's from value 2 upwards, the sibling's from 16. A child of 98304 is 65536
        // + 32768, so it adds 2 here and leaves 32768 for its two low bytes.
        const int flags = (endOfWord ? 1 : 0) + child / 65536 * 2 + sibling / 65536 * 16;
        for (const int byte :
             {int{letter}, flags, child % 256, child / 256 % 256, sibling % 256, sibling / 256 % 256}) {
            file += static_cast<char>(byte);
        }
    }
    return file + "\r\n";
}

/// One word of that many letters.
Nodes Ladder(qint32 letters) {
    // Entry 0 is a placeholder, since link 0 means none. Ladder(2) adds record 1, which ends the
    // word, record 2 with child 1, and record 3 with child 2. The last record is the root, whose
    // letter is not part of a word.
    Nodes records(1);
    for (qint32 index = 0; index <= letters; ++index) {
        records.push_back({u'a', index == 0, index, 0});
    }
    return records;
}

/// Every word of a and b with up to that many letters.
Nodes Doubling(qint32 letters) {
    // Both letters of a level share the level below, so the records grow by two a level while the
    // words double. Three levels take 6 records and a root, but hold 2 + 4 + 8 = 14 words.
    Nodes records(1);
    for (qint32 below = 0; below < 2 * letters; below += 2) {
        records.push_back({u'b', true, below, 0});
        records.push_back({u'a', true, below, below + 1});
    }
    records.push_back({u'?', false, 2 * letters, 0});
    return records;
}

/// One pass of the plain compression, which merges only nodes whose links are already the same.
class PlainPass {
public:
    explicit PlainPass(const Nodes& input) : input_(input), newIndex_(input.size()) {
        // The root is the last record, and the whole tree is reached from it.
        PlaceChain(static_cast<qint32>(input.size()) - 1);
    }

    Nodes output{DictNode{}};

private:
    // Places a chain of siblings, the children of each node before the node itself. Nodes are
    // compared by their links in the input, so parents of nodes merged in this pass become equal
    // only for the next one.
    void PlaceChain(qint32 current) {
        for (qint32 previous = 0; current != 0; current = input_[current].NextSibling) {
            const DictNode node = input_[current];
            // The reference is still needed after the recursive call below, which may add entries.
            // A std::map keeps references valid when it grows.
            qint32& placed = placed_[{node.Letter, node.EndOfWord, node.FirstChild, node.NextSibling}];
            const bool isNew = placed == 0;
            if (isNew) {
                // Index 0 here means not placed yet. For a node without children the call gets 0
                // and returns at once.
                if (newIndex_[node.FirstChild] == 0) PlaceChain(node.FirstChild);
                placed = static_cast<qint32>(output.size());
                output.push_back({node.Letter, node.EndOfWord, newIndex_[node.FirstChild], 0});
            }
            newIndex_[current] = placed;
            // The link is set only now, because the children of this node were placed in between
            // and its index was not known before.
            if (previous != 0) output[previous].NextSibling = placed;
            // An equal node has the same next sibling, so the rest of the chain is already placed
            // and linked.
            if (!isNew) return;
            previous = placed;
        }
    }

    const Nodes& input_;
    std::vector<qint32> newIndex_;
    std::map<std::tuple<char16_t, bool, qint32, qint32>, qint32> placed_;
};

TEST(NodeFile, CompressesExactlyAsMergingPassAfterPassWould) {
    RandomWords random("abc");
    for (int round = 0; round < 200; ++round) {
        // The rounds go from no words to 99, with empty and repeated ones among them. Three
        // letters make common endings frequent.
        const QStringList words = random.Words(round / 2, 0, 7);
        const WordTree tree = TreeOf(words);
        Nodes expected = tree.Nodes();
        qint32 passes = 0;
        for (size_t before = 0; before != expected.size(); ++passes) {
            // The size before the first pass is not compared, so at least two passes run. The last
            // one, which removes nothing, counts too.
            if (passes > 0) before = expected.size();
            expected = PlainPass(expected).output;
        }

        const NodeFile::CompressedTree compressed = NodeFile::CompressNodes(tree);
        const QByteArray file = NodeFile::Write(compressed.records);
        ASSERT_EQ(file, FileOf(expected)) << qPrintable(words.join(' '));
        ASSERT_EQ(compressed.passes, passes) << qPrintable(words.join(' '));

        WordTree read = NodeFile::Read(file);
        ASSERT_EQ(read.Words(), tree.Words());
        // A tree read from the compressed file must report as many passes as the tree it came
        // from. Expand then gives shared nodes copies of their own, which brings the root back to
        // its old index.
        ASSERT_EQ(NodeFile::CompressNodes(read).passes, passes);
        read.Expand();
        ASSERT_EQ(read.Words(), tree.Words());
        ASSERT_EQ(read.RootIndex(), tree.RootIndex());
    }
}

TEST(NodeFile, KeepsTheHighBitsOfLinksApartFromTheEndOfWordFlag) {
    Nodes records(NodeFile::MaxRecords + 1);
    records[1] = {u'a', false, 98304, NodeFile::MaxRecords - 1};
    records[98304] = {u'b', true, 0, 0};
    records[NodeFile::MaxRecords - 1] = {u'€', true, 0, 0};
    records.back() = {u'?', false, 1, 0};

    const QByteArray file = NodeFile::Write(records);
    EXPECT_EQ(file.first(6).toHex(' '), "61 72 00 80 fe ff");
    // The last 14 bytes are two records of 6 and the line ending, so this looks at the record
    // before the root. The euro sign is byte 80 in Windows-1252, and 01 is the end-of-word flag
    // alone.
    EXPECT_EQ(file.last(14).first(2).toHex(' '), "80 01");
    EXPECT_EQ(NodeFile::Read(file).Words(), QStringList({"ab", "€"}));
}

TEST(NodeFile, RefusesUnsoundFiles) {
    Nodes endlessSiblings(1);
    // Each record's sibling is the one before it, which makes a single chain of 100,000 without a
    // cycle.
    for (qint32 index = 0; index < 100'000; ++index) {
        endlessSiblings.push_back({u'a', true, 0, index});
    }
    endlessSiblings.push_back({u'?', false, 100'000, 0});

    // The long word is measured first, within the limit, and then met again one letter further down.
    Nodes sharedTooDeep = Ladder(MaxWordLength - 1);
    // The path through a has 1 + (MaxWordLength - 1) letters and is allowed. The path through b
    // and c reaches the same chain with 2 letters before it, which is one too many.
    sharedTooDeep.back().NextSibling = MaxWordLength + 2;
    sharedTooDeep.push_back({u'c', false, MaxWordLength - 1, 0});
    sharedTooDeep.push_back({u'b', false, MaxWordLength + 1, 0});
    sharedTooDeep.push_back({u'?', false, MaxWordLength, 0});

    // Each case has a name, its records and a part of the expected message, so that a file refused
    // for another reason fails the test. Ladder(MaxRecords - 1) has exactly MaxRecords records,
    // and its depth is what must be noticed.
    const std::tuple<const char*, Nodes, const char*> cases[] = {
        {"child past the end", {{}, {u'a', true, 3, 0}, {u'?', false, 1, 0}}, "past its end"},
        {"sibling past the end", {{}, {u'a', true, 0, 65537}, {u'?', false, 1, 0}}, "past its end"},
        {"its own child", {{}, {u'a', true, 1, 0}, {u'?', false, 1, 0}}, "cycle"},
        {"the root as a child", {{}, {u'a', true, 2, 0}, {u'?', false, 1, 0}}, "cycle"},
        {"a ring of siblings", {{}, {u'a', true, 0, 2}, {u'b', true, 0, 1}, {u'?', false, 1, 0}}, "cycle"},
        {"one letter too many", Ladder(MaxWordLength + 1), "letters"},
        {"deeper than any stack", Ladder(NodeFile::MaxRecords - 1), "letters"},
        {"too deep through a shared chain", sharedTooDeep, "letters"},
        {"endless siblings", endlessSiblings, "siblings"},
        {"a million million nodes", Doubling(40), "expands"},
        {"too many records", Nodes(NodeFile::MaxRecords + 2), "a file can hold"},
    };
    for (const auto& [name, records, reason] : cases) {
        const QByteArray file = FileOf(records);
        EXPECT_THAT([&] { NodeFile::Read(file); }, ThrowsMessage<Error>(HasSubstr(reason))) << name;
    }
}

TEST(NodeFile, AcceptsWhatIsJustWithinTheLimitsAndWritesNothingBeyond) {
    EXPECT_EQ(NodeFile::Read(FileOf(Ladder(MaxWordLength))).Words(), QStringList(QString(MaxWordLength, 'a')));
    // The 14 nodes of the words and the root make 15, which is why a limit of 15 is enough and 14
    // is not.
    EXPECT_EQ(NodeFile::Read(FileOf(Doubling(3)), 15).Words().size(), 14);
    EXPECT_THROW(NodeFile::Read(FileOf(Doubling(3)), 14), Error);
    EXPECT_THROW(NodeFile::Write(Doubling(40)), Error);
}

// The chain is z, a, a. Only the first a leads on to x and only the second ends a word, so a
// search may neither rely on the order nor stop at the first match.
TEST(NodeFile, FindsWordsAmongSiblingsThatAreOutOfOrderOrRepeated) {
    const WordTree tree = NodeFile::Read(FileOf({
        {},
        {u'x', true, 0, 0},
        {u'z', true, 0, 3},
        {u'a', false, 1, 4},
        {u'a', true, 0, 0},
        {u'?', false, 2, 0},
    }));
    for (const QString word : {"z", "ax", "a"}) {
        EXPECT_TRUE(tree.Contains(word, Qt::CaseSensitive)) << qPrintable(word);
    }
}

}  // namespace
}  // namespace corvana::test
