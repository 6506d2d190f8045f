// SortSolver: a simple scripted player of the sort game. It sees the board as columns of class
// numbers (bottom first) and answers one move at a time:
//   1. gather: every other column's top run onto the tallest column P, until P holds every card;
//   2. spread: P's top run onto the column of its class (a column whose top has that class, else
//      an empty one), until P is empty.
// Any move is allowed in the sort game, so this always finishes when there are more columns than
// classes; a column breaks when its top run is as long as its class's amount, which only helps.
// SortModel applies a move with that rule, for boards played without a scene.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace minigames_test {

using SortColumns = std::vector<std::vector<int>>;

class SortSolver {
public:
    struct Move {
        std::size_t from, to;
    };

    // The next move for the board as it stands, or none when it is empty.
    std::optional<Move> Next(const SortColumns& columns) {
        if (!gathered_) {
            if (!p_) {
                std::size_t tallest = 0;
                for (std::size_t i = 1; i < columns.size(); ++i)
                    if (columns[i].size() > columns[tallest].size()) tallest = i;
                p_ = tallest;
            }
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (i != *p_ && !columns[i].empty()) return Move{i, *p_};
            gathered_ = true;
        }
        const auto& pile = columns[*p_];
        if (pile.empty()) return std::nullopt;
        const int top = pile.back();
        std::optional<std::size_t> empty;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i == *p_) continue;
            if (!columns[i].empty() && columns[i].back() == top) return Move{*p_, i};
            if (columns[i].empty() && !empty) empty = i;
        }
        if (empty) return Move{*p_, *empty};
        return std::nullopt;  // no column to spread to: fewer columns than classes
    }

private:
    std::optional<std::size_t> p_;
    bool gathered_ = false;
};

// The board without a scene: moves as the holders make them.
struct SortModel {
    SortColumns columns;
    std::map<int, int> amounts;  // class -> cards that complete it
    int completed = 0;

    static std::size_t TopRun(const std::vector<int>& column) {
        std::size_t n = 0;
        while (n < column.size() && column[column.size() - 1 - n] == column.back()) ++n;
        return n;
    }
    void Apply(SortSolver::Move move) {
        auto& from = columns[move.from];
        auto& to = columns[move.to];
        const std::size_t run = TopRun(from);
        for (std::size_t i = 0; i < run; ++i) {
            to.push_back(from.back());
            from.pop_back();
        }
        const std::size_t landed = TopRun(to);
        if (static_cast<int>(landed) == amounts[to.back()]) {
            to.resize(to.size() - landed);
            ++completed;
        }
    }
};

}  // namespace minigames_test
