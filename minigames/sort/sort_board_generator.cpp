/*
 * Builds a sort board by dealing copies of the class cards round the stacks, reshaping each stack
 * to a drawn number of classes and a drawn height, and then breaking up stacks that are already
 * solved. Cards thinned out of stacks wait in a pool shared by the whole board, from which the
 * height step refills. Draws are taken stack by stack in a fixed order, so moving a step or a draw
 * changes the board a given seed produces. The steps also add cards beyond the deck, which is why
 * amounts are counted from the board and not carried over from the draws.
 */
#include "minigames/sort/sort_board_generator.h"

#include <algorithm>
#include <stdexcept>

#include "minigames/mini_game_deal.h"

namespace {

ECardClass ClassOf(const SortBoardGenerator::CardPtr& card) { return static_cast<ECardClass>(card->Class); }

const StackClass* Find(const std::vector<StackClass>& stackClasses, ECardClass cardClass) {
    for (const StackClass& entry : stackClasses)
        if (entry.eCardClass == cardClass) return &entry;
    return nullptr;
}

// The class card of `cardClass` (the first class card of it).
SortBoardGenerator::CardPtr ClassCard(const std::vector<SortBoardGenerator::CardPtr>& classCards, ECardClass cardClass) {
    for (const auto& card : classCards)
        if (ClassOf(card) == cardClass) return card;
    return nullptr;
}

bool HasClass(const SortBoardGenerator::Stack& stack, ECardClass cardClass) {
    return std::any_of(stack.begin(), stack.end(), [&](const auto& card) { return ClassOf(card) == cardClass; });
}

// A copy of a card of the lowest class for `stack`: its top card when that has the class, else the
// first such card in it from the bottom, else the first in any stack.
SortBoardGenerator::CardPtr LowestClassCard(const SortBoardGenerator::Stack& stack, const SortBoardGenerator::Stacks& all,
                                            const std::vector<StackClass>& stackClasses) {
    // The lowest class is worked out afresh on each call, so cards added a moment ago already
    // count. A class whose cards all sit in the pool counts zero and is picked as lowest; no stack
    // can then supply a card and the result is null.
    const ECardClass lowest = SortBoardGenerator::GetLowestClass(all, stackClasses);
    if (!stack.empty() && ClassOf(stack.back()) == lowest) return stack.back();
    for (const auto& card : stack)
        if (ClassOf(card) == lowest) return card;
    return SortBoardGenerator::GetCardInStacks(all, lowest, false);
}

}  // namespace

std::optional<SortBoard> SortBoardGenerator::Generate(const std::vector<CardPtr>& catalogue, ISortDraws& draws,
                                                      platform::Random& rules) {
    SortBoard board;
    // These three draws come before the deal. When the draws and the deal share one random stream,
    // as in the sort controller, swapping them would change both.
    board.classNumber = draws.ClassNumber();
    board.holder = draws.Holder();
    const int32_t stackCount = draws.Stack();
    // Holder i takes stack i, so each stack needs a holder: 4 holders drawn with 5 stacks become
    // 5. Holders beyond the stacks start empty.
    board.holder = std::max(board.holder, stackCount);
    std::optional<std::vector<CardPtr>> classCards =
        MiniGameDeal::Deal(catalogue, board.classNumber, board.classNumber, rules);
    if (!classCards) return std::nullopt;
    board.stackClasses = SetCardNumber(*classCards, draws);
    board.stacks = Build(*classCards, board.stackClasses, stackCount, draws);
    return board;
}

SortBoardGenerator::Stacks SortBoardGenerator::Build(const std::vector<CardPtr>& classCards,
                                                     std::vector<StackClass>& stackClasses, int32_t stackCount,
                                                     ISortDraws& draws) {
    // Two classes are the least that lets a solved stack receive a card of another class, and
    // having as many stacks as classes lets each class card start on a stack of its own.
    if (stackCount < static_cast<int32_t>(classCards.size()) || classCards.size() < 2)
        throw std::invalid_argument("SortBoardGenerator: needs 2 <= classes <= stacks (the level table keeps them so)");
    Stack pool;
    Stacks stacks =
        SplitCardsIntoStacks(Deck(classCards, stackClasses), stackCount, classCards, stackClasses, draws, pool);
    // The stack being filled is also an element of `stacks`, so the lowest-class count inside
    // BalanceStack sees each card as it is added.
    for (Stack& stack : stacks) BalanceStack(stack, draws.CardInStack(), stacks, stackClasses, pool);
    // SpoilSolvedStacks compares stack heights with these amounts, so they must be the real board
    // counts by now; the drawn amounts no longer fit after cards were added or left in the pool.
    Recount(stacks, stackClasses);
    SpoilSolvedStacks(stacks, stackClasses);
    TurnStacks(stacks, draws);
    // Spoiling may have added cards: a class of 4 that lent a copy now has 5 on the board. Turning
    // a stack changes no count.
    Recount(stacks, stackClasses);
    return stacks;
}

std::vector<StackClass> SortBoardGenerator::SetCardNumber(const std::vector<CardPtr>& classCards, ISortDraws& draws) {
    std::vector<StackClass> out;
    for (const auto& card : classCards) out.push_back(StackClass{ClassOf(card), draws.CardWithClass()});
    return out;
}

SortBoardGenerator::Stack SortBoardGenerator::Deck(const std::vector<CardPtr>& classCards,
                                                  const std::vector<StackClass>& stackClasses) {
    // The class cards lead the deck, so with at least as many stacks as classes they land at the
    // bottom of different stacks.
    Stack deck(classCards.begin(), classCards.end());
    for (const StackClass& entry : stackClasses) {
        const CardPtr card = ClassCard(classCards, entry.eCardClass);
        // Counting starts at 1 because the class card itself is already in the deck. An amount of
        // 4 adds 3 copies; an amount of 1 or less adds none, and the class still has its one card.
        for (int32_t i = 1; i < entry.amount; ++i) deck.push_back(card);
    }
    return deck;
}

SortBoardGenerator::Stacks SortBoardGenerator::SplitToStack(const Stack& deck, int32_t stackCount) {
    // A negative count is treated as zero, and the early return for no stacks keeps the modulo
    // below from dividing by zero.
    Stacks stacks(static_cast<size_t>(std::max(stackCount, 0)));
    if (stacks.empty()) return stacks;
    // Seven cards over 3 stacks give heights 3, 2 and 2, with cards 0, 3 and 6 on the first. A
    // deck smaller than the number of stacks leaves the last ones empty.
    for (size_t j = 0; j < deck.size(); ++j) stacks[j % stacks.size()].push_back(deck[j]);
    return stacks;
}

SortBoardGenerator::Stacks SortBoardGenerator::SplitCardsIntoStacks(const Stack& deck, int32_t stackCount,
                                                                    const std::vector<CardPtr>& classCards,
                                                                    const std::vector<StackClass>& stackClasses,
                                                                    ISortDraws& draws, Stack& pool) {
    Stacks stacks = SplitToStack(deck, stackCount);
    pool.clear();
    for (Stack& stack : stacks) AdjustStack(stack, draws.ClassInStack(), classCards, stackClasses, pool);
    return stacks;
}

void SortBoardGenerator::AdjustStack(Stack& stack, int32_t classRequire, const std::vector<CardPtr>& classCards,
                                     const std::vector<StackClass>& stackClasses, Stack& pool) {
    std::vector<ECardClass> ranked;  // by first appearance from the bottom
    for (const auto& card : stack)
        if (std::find(ranked.begin(), ranked.end(), ClassOf(card)) == ranked.end()) ranked.push_back(ClassOf(card));
    const auto d = static_cast<int32_t>(ranked.size());
    if (d > classRequire) {
        // The clamp keeps a negative request from forming an iterator before the start; zero keeps
        // no class and sends the whole stack to the pool.
        const std::vector<ECardClass> kept(ranked.begin(), ranked.begin() + std::max(classRequire, 0));
        Stack stays;
        // Both groups keep their order. For A B A C with 2 classes wanted, A B A stays and C goes
        // to the pool.
        for (const auto& card : stack) {
            if (std::find(kept.begin(), kept.end(), ClassOf(card)) != kept.end()) {
                stays.push_back(card);
            } else {
                pool.push_back(card);
            }
        }
        stack = std::move(stays);
    } else if (d < classRequire) {
        // The shortfall is fixed before the loop and used twice, as the number of passes and as
        // the cap on copies per pass. One class present with 3 wanted gives 2 passes of up to 2
        // copies, so up to 4 new cards; a class whose amount is 1 adds just one.
        const int32_t missing = classRequire - d;
        for (int32_t n = 0; n < missing; ++n) {
            // The search looks at the stack as it now is, so a class added by the previous pass is
            // no longer absent and the next one gets its turn.
            const auto absent = std::find_if(stackClasses.begin(), stackClasses.end(),
                                             [&](const StackClass& entry) { return !HasClass(stack, entry.eCardClass); });
            if (absent == stackClasses.end()) break;  // every class is already here
            const CardPtr card = ClassCard(classCards, absent->eCardClass);
            for (int32_t i = 0; i < std::min(missing, absent->amount); ++i) stack.push_back(card);
        }
    }
}

void SortBoardGenerator::BalanceStack(Stack& stack, int32_t target, const Stacks& stacks,
                                      const std::vector<StackClass>& stackClasses, Stack& pool) {
    // A stack already at or above the target gives zero or less here and is left as it is.
    int32_t need = target - static_cast<int32_t>(stack.size());
    while (need > 0) {
        if (stack.empty()) {  // nothing to repeat or match: start from the lowest class
            const CardPtr card = LowestClassCard(stack, stacks, stackClasses);
            if (!card) return;
            stack.push_back(card);
            --need;
            continue;
        }
        // With no spare cards the top card is repeated until the height is reached, which makes a
        // run of one class at the top.
        if (pool.empty()) {
            stack.push_back(stack.back());
            --need;
            continue;
        }
        // One pass from the bottom; it also covers the cards it adds.
        for (size_t i = 0; i < stack.size(); ++i) {
            const ECardClass cls = ClassOf(stack[i]);
            const auto match = std::find_if(pool.begin(), pool.end(), [&](const auto& card) { return ClassOf(card) == cls; });
            // Each position takes at most one pool card, but the added card is visited later and
            // can take another. For stack A B, pool A A B and a need of 3, the stack becomes A B
            // A, then A B A B, then A B A B A.
            if (match != pool.end()) {
                // The card is copied out first because erasing invalidates the iterator.
                const CardPtr card = *match;
                pool.erase(match);
                stack.push_back(card);
                if (--need == 0) return;
                continue;
            }
            // A class that took a pool card reappears further up and is tried again, so once the
            // last position finds nothing, the pool holds no class of this stack. A lowest-class
            // card is added and the outer loop starts over, as its class may match the pool. If
            // the pool ran dry during the pass, this new top card is the one repeated afterwards.
            if (i + 1 == stack.size()) {
                const CardPtr card = LowestClassCard(stack, stacks, stackClasses);
                if (!card) return;
                stack.push_back(card);
                --need;
                break;
            }
        }
    }
}

void SortBoardGenerator::Recount(const Stacks& stacks, std::vector<StackClass>& stackClasses) {
    for (StackClass& entry : stackClasses) entry.amount = CardAmountWithClass(stacks, entry.eCardClass);
}

void SortBoardGenerator::SpoilSolvedStacks(Stacks& stacks, const std::vector<StackClass>& stackClasses) {
    for (Stack& stack : stacks) {
        // The empty test must come first, since StackComplete throws on an empty stack.
        if (stack.empty() || !StackComplete(stack)) continue;
        const ECardClass cls = ClassOf(stack.front());
        const StackClass* entry = Find(stackClasses, cls);
        // Equal numbers mean the whole class stands here. Four A cards with an amount of 4 are
        // broken up; three with an amount of 5 are left, since two more A cards lie elsewhere.
        if (entry == nullptr || static_cast<int32_t>(stack.size()) != entry->amount) continue;
        const CardPtr other = GetCardInStacks(stacks, cls, true);
        if (!other) continue;
        // The card is a further reference, so the stack it was found in keeps its own and this one
        // grows by one: A A A A becomes A A X A A.
        stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(stack.size() / 2), other);
    }
}

void SortBoardGenerator::TurnStacks(Stacks& stacks, ISortDraws& draws) {
    // One value is drawn for each stack, even an empty one, so the number of draws depends only on
    // the number of stacks.
    for (Stack& stack : stacks)
        if (draws.Turn() > 0.3f) stack = ShuffleList(stack);
}

ECardClass SortBoardGenerator::GetLowestClass(const Stacks& stacks, const std::vector<StackClass>& stackClasses) {
    if (stackClasses.empty()) throw std::invalid_argument("SortBoardGenerator::GetLowestClass: no classes");
    ECardClass lowest = stackClasses.front().eCardClass;
    int32_t fewest = CardAmountWithClass(stacks, lowest);
    for (const StackClass& entry : stackClasses) {
        const int32_t count = CardAmountWithClass(stacks, entry.eCardClass);
        // The strict comparison keeps the earlier class when counts are equal.
        if (count < fewest) {
            fewest = count;
            lowest = entry.eCardClass;
        }
    }
    return lowest;
}

SortBoardGenerator::CardPtr SortBoardGenerator::GetCardInStacks(const Stacks& stacks, ECardClass cardClass,
                                                                bool ignoreThis) {
    // The inequality flips the test: without `ignoreThis` a card passes when its class matches,
    // with it when the class differs.
    for (const Stack& stack : stacks)
        for (const auto& card : stack)
            if ((ClassOf(card) == cardClass) != ignoreThis) return card;
    return nullptr;
}

int32_t SortBoardGenerator::CardAmountWithClass(const Stacks& stacks, ECardClass cardClass) {
    int32_t count = 0;
    for (const Stack& stack : stacks)
        count += static_cast<int32_t>(std::count_if(stack.begin(), stack.end(),
                                                    [&](const auto& card) { return ClassOf(card) == cardClass; }));
    return count;
}

bool SortBoardGenerator::StackComplete(const Stack& stack) {
    if (stack.empty()) throw std::invalid_argument("SortBoardGenerator::StackComplete: an empty stack");
    const ECardClass cls = ClassOf(stack.front());
    return std::all_of(stack.begin(), stack.end(), [&](const auto& card) { return ClassOf(card) == cls; });
}

SortBoardGenerator::Stack SortBoardGenerator::ShuffleList(const Stack& stack) { return Stack(stack.rbegin(), stack.rend()); }
