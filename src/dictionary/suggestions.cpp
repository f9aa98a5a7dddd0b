#include "dictionary/suggestions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace corvana {

namespace {

/// In place of a number of edits: there is no way to get there.
constexpr int Unreached = -1;

bool HasVowel(QStringView word) {
    return std::ranges::any_of(word, [](QChar letter) { return QStringView(u"aeiouyAEIOUY").contains(letter); });
}

/// The typed word and the rules for it. Positions count from 0; End() is the one behind its last letter.
class TypedWord {
public:
    TypedWord(QStringView word, Qt::CaseSensitivity compare)
        : compare_(compare), isShort_(word.size() == 3 || word.size() == 4), needsVowel_(isShort_ && HasVowel(word)) {
        for (const QChar letter : word) {
            letters_ += Comparable(letter.unicode(), compare);
        }
    }

    int End() const { return static_cast<int>(letters_.size()); }

    /// Behind the last typed letter, any letter does.
    bool Matches(int position, char16_t letter) const {
        return position == End() || letters_[position] == Comparable(letter, compare_);
    }

    /// Whether a word may end in `letter`, set beside `position` with `budget` edits left.
    bool MayEndAt(int position, char16_t letter, int budget) const {
        const int last = End() - 1;
        return std::abs(last - position) <= budget && (budget > 0 || Matches(position, letter)) &&
               (!isShort_ || position >= last);
    }

    bool Admits(QStringView candidate) const { return !needsVowel_ || HasVowel(candidate); }

private:
    std::u16string letters_;
    Qt::CaseSensitivity compare_;
    bool isShort_;
    bool needsVowel_;
};

/// Finds the words. Trying the moves one by one takes time exponential in the budget, so this visits each node once
/// and carries along, for every position in the typed word, the most edits that can be left on getting there.
class Search {
public:
    Search(const WordTree& tree, const TypedWord& typed, int budget)
        : nodes_(tree.Nodes()),
          typed_(typed),
          rowSize_(typed.End() + 1),
          prefix_(std::min(tree.Depth(), typed.End() + budget) + 1, u'\0'),
          rows_((prefix_.size() + 1) * rowSize_) {
        const Span start{0, std::min(budget, typed.End())};
        for (int position = 0; position <= start.last; ++position) {
            rows_[position] = budget - position;
        }
        Visit(tree.Initials(), 0, start);
    }

    const QStringList& Found() const { return found_; }

private:
    /// The positions of a row from the first to the last that is reached.
    struct Span {
        int first;
        int last;
    };

    void Visit(qint32 chain, size_t depth, Span span) {
        int* const row = &rows_[depth * rowSize_];
        for (qint32 index = chain; index != 0; index = nodes_[index].NextSibling) {
            const DictNode& node = nodes_[index];
            prefix_[depth] = node.Letter;
            if (node.EndOfWord && MayEnd(row, span, node.Letter)) AddSuggestion(QStringView(prefix_).first(depth + 1));
            if (node.FirstChild == 0) continue;
            const Span below = Advance(row, span, node.Letter, row + rowSize_);
            if (below.first <= below.last) Visit(node.FirstChild, depth + 1, below);
        }
    }

    bool MayEnd(const int* row, Span span, char16_t letter) const {
        for (int position = span.first; position <= span.last; ++position) {
            if (typed_.MayEndAt(position, letter, row[position])) return true;
        }
        return false;
    }

    /// Fills `next` with the row that follows from `row` by one more letter.
    Span Advance(const int* row, Span span, char16_t letter, int* next) const {
        Span reached{typed_.End() + 1, Unreached};
        int fromBefore = Unreached;
        for (int position = span.first; position <= typed_.End(); ++position) {
            if (position > span.last && fromBefore < 0) break;
            const int budget = position <= span.last ? row[position] : Unreached;
            const bool matches = typed_.Matches(position, letter);
            const int asExtra = matches ? Unreached : budget - 1;
            const int left = std::max(fromBefore, asExtra);
            next[position] = left;
            if (left >= 0) reached = {std::min(reached.first, position), position};
            // The next position is reached by matching or replacing this typed letter, or by leaving it out.
            fromBefore = std::max(matches ? budget : budget - 1, left - 1);
        }
        return reached;
    }

    void AddSuggestion(QStringView candidate) {
        if (typed_.Admits(candidate)) found_.append(candidate.toString());
    }

    const std::vector<DictNode>& nodes_;
    const TypedWord& typed_;
    size_t rowSize_;
    std::u16string prefix_;
    std::vector<int> rows_;  ///< One for each letter of the prefix, and one before them.
    QStringList found_;
};

/// The first sequence of moves that reaches a word. Sequences compare in the order in which they would be tried: at
/// each step the letters in turn, each first as a match or replacement and then as an extra; leaving out comes last.
class Route {
public:
    using Moves = std::vector<int>;

    static Moves To(QStringView word, const TypedWord& typed, int budget) {
        Route route(word, typed);
        route.Follow(0, 0, budget);
        std::ranges::reverse(route.moves_);
        return std::move(route.moves_);
    }

private:
    static constexpr int LeaveOut = std::numeric_limits<int>::max();
    static int Take(char16_t letter) { return 2 * letter; }
    static int Insert(char16_t letter) { return 2 * letter + 1; }

    Route(QStringView word, const TypedWord& typed)
        : word_(word), typed_(typed), triedWith_(word.size() * (typed.End() + 1), Unreached) {}

    bool Follow(qsizetype index, int position, int budget) {
        if (index == word_.size() || position > typed_.End()) return false;
        int& triedWith = triedWith_[index * (typed_.End() + 1) + position];
        if (budget <= triedWith) return false;
        triedWith = budget;

        const char16_t letter = word_[index].unicode();
        const bool matches = typed_.Matches(position, letter);
        const bool ends = index == word_.size() - 1 && typed_.MayEndAt(position, letter, budget);
        if (ends || Follow(index + 1, position + 1, matches ? budget : budget - 1)) {
            moves_.push_back(Take(letter));
        } else if (!matches && Follow(index + 1, position, budget - 1)) {
            moves_.push_back(Insert(letter));
        } else if (Follow(index, position + 1, budget - 1)) {
            moves_.push_back(LeaveOut);
        } else {
            return false;
        }
        return true;
    }

    QStringView word_;
    const TypedWord& typed_;
    std::vector<int> triedWith_;  ///< For each letter and position, the largest budget that has not been enough.
    Moves moves_;
};

}  // namespace

QStringList SuggestWords(const WordTree& tree, QStringView typed, qsizetype budget, Qt::CaseSensitivity compare) {
    if (typed.size() - budget > tree.Depth()) return {};

    const TypedWord word(typed, compare);
    const auto edits = static_cast<int>(budget);
    const Search search(tree, word, edits);
    std::map<Route::Moves, QString> byRoute;
    for (const QString& found : search.Found()) {
        byRoute.emplace(Route::To(found, word, edits), found);
    }

    QStringList suggestions;
    for (const auto& [route, found] : byRoute) {
        suggestions.append(found);
    }
    return suggestions;
}

}  // namespace corvana
