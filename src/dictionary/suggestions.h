#pragma once

#include <QStringList>

#include "dictionary/word_tree.h"

namespace corvana {

/// The words of the tree within `budget` edits of the typed word, each once.
///
/// A word is reached by following its letters beside the typed ones. An equal letter is free, and is always taken as
/// a match. One edit buys a replaced letter, an extra letter, or a typed letter left out. The last letter of the word
/// must fall no further from the last typed letter than there are edits left. A typed word of 3 or 4 letters gets no
/// suggestion that ends before it does, nor one without a vowel if it has one itself.
///
/// The words come in the order in which trying those moves one by one, depth first, would meet them.
QStringList SuggestWords(const WordTree& tree, QStringView typed, qsizetype budget, Qt::CaseSensitivity compare);

}  // namespace corvana
