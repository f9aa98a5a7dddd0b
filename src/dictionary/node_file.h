#pragma once

// The ".wdc" file: a word tree in which equal subtrees are stored once. docs/dictionary.md gives the layout.

#include <vector>

#include <QByteArray>

#include "dictionary/word_tree.h"

namespace corvana::NodeFile {

inline constexpr qsizetype RecordSize = 6;
/// A link has 19 bits.
inline constexpr qint32 MaxRecords = (1 << 19) - 1;
/// The most nodes that a file may stand for (96 MB of memory); forty records can describe a million million.
inline constexpr qint32 MaxExpandedNodes = 8'000'000;

struct CompressedTree {
    std::vector<DictNode> records;  ///< Numbered from 1, the root last.
    /// The levels of merging: one for each step by which merges ripple upwards, and a last that finds no more.
    qint32 passes = 0;
};

/// Merges the equal nodes of a tree that has a root. More than MaxRecords different ones are an error.
CompressedTree CompressNodes(const WordTree& tree);

/// The letters' bytes. One outside Windows-1252 is an error.
QByteArray EncodeLetters(QStringView letters);

/// The bytes of the file. Records that Read would refuse, and a letter outside Windows-1252, are errors.
QByteArray Write(const std::vector<DictNode>& records);

/// Refuses a file of so many bytes if it would hold more than MaxRecords.
void CheckSize(qint64 size);

/// The tree of a file. A file is refused, with an error, for a link past its end, a cycle, a word longer than
/// MaxWordLength, more siblings than there are letters, or more than `maxNodes` nodes in all.
WordTree Read(QByteArrayView file, qint32 maxNodes = MaxExpandedNodes);

}  // namespace corvana::NodeFile
