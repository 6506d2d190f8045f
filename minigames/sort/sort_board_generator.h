// SortBoardGenerator: turns a sort level into stacks of cards. A plain rule over the catalogue, a
// source of draws (ISortDraws) and the rules stream; the sort controller runs it when the level
// starts and builds one holder per stack.
//
//   SortDifficultyDraws draws(table.GetDataLevel(level), streams.rules);
//   std::optional<SortBoard> board = SortBoardGenerator::Generate(catalogue, draws, streams.rules);
//   if (!board) MiniGameNoDeal::Close(*this);
//
// Steps, in order (Generate runs them all; each has its own operation for the tests):
//   1-2  C = ClassNumber (classes, also the completions needed to win), H = Holder, S = Stack;
//        H is raised to S.
//   3    C class cards, one catalogue card of each of C classes (MiniGameDeal with C cards of C
//        classes). No deal: nothing (the controller closes the game).
//   4    amounts: one CardWithClass draw per class card (SetCardNumber).
//   5    the deck: the class cards, then amount - 1 more copies of each class card in turn.
//   6    the deal: deck card j on top of stack j mod S (SplitToStack).
//   7    classes per stack, stack by stack: k = ClassInStack; classes beyond the first k (by first
//        appearance from the bottom) go to the pool; with fewer than k classes, k - d copies of
//        the first missing class are added, k - d times (AdjustStack).
//   8    heights, stack by stack: t = CardInStack; never shortened; pool cards of the classes in
//        the stack first, else a copy of the card of the lowest class (BalanceStack).
//   9    recount: each amount is the count of its cards on the board; the pool is dropped.
//   10   a stack holding a whole class alone gets a card of another class in its middle.
//   11   each stack is turned over when a Turn value is above 0.3.
//   12   recount again: these amounts are the runs that complete a class.
// Cards are references: every card of a class is that class's one catalogue card.
//
// Beyond the rule as first written: an empty stack (a deck with fewer cards than stacks) grows
// from the lowest class instead of repeating a top card it does not have; step 3 never takes a
// choice of classes that includes a class without cards.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "minigames/sort/i_sort_draws.h"
#include "minigames/sort/stack_class.h"
#include "platform/random.h"

struct SortBoard {
    using CardPtr = std::shared_ptr<CardDataSO>;
    using Stack = std::vector<CardPtr>;  // bottom first

    int32_t classNumber = 0;  // C: classes, and completions needed to win
    int32_t holder = 0;       // H: holders on the board (at least the stacks)
    std::vector<StackClass> stackClasses;  // in class-card order; final amounts
    std::vector<Stack> stacks;             // S stacks, holder i takes stack i
};

class SortBoardGenerator {
public:
    using CardPtr = SortBoard::CardPtr;
    using Stack = SortBoard::Stack;
    using Stacks = std::vector<Stack>;

    // Steps 1 to 12; nothing when step 3 finds no class cards.
    static std::optional<SortBoard> Generate(const std::vector<CardPtr>& catalogue, ISortDraws& draws,
                                             platform::Random& rules);
    // Steps 5 to 12 from class cards (one per class, in order) and their amounts, with `stackCount`
    // stacks; `stackClasses` gets the final amounts.
    static Stacks Build(const std::vector<CardPtr>& classCards, std::vector<StackClass>& stackClasses,
                        int32_t stackCount, ISortDraws& draws);

    // ---- the steps ----
    // Step 4: one StackClass per class card, amount a CardWithClass draw.
    static std::vector<StackClass> SetCardNumber(const std::vector<CardPtr>& classCards, ISortDraws& draws);
    // Step 5.
    static Stack Deck(const std::vector<CardPtr>& classCards, const std::vector<StackClass>& stackClasses);
    // Step 6 alone.
    static Stacks SplitToStack(const Stack& deck, int32_t stackCount);
    // Steps 6 and 7: the deal, then every stack thinned or filled; `pool` is emptied first and
    // receives the thinned cards.
    static Stacks SplitCardsIntoStacks(const Stack& deck, int32_t stackCount, const std::vector<CardPtr>& classCards,
                                       const std::vector<StackClass>& stackClasses, ISortDraws& draws, Stack& pool);
    // Step 7 for one stack with `classRequire` classes wanted.
    static void AdjustStack(Stack& stack, int32_t classRequire, const std::vector<CardPtr>& classCards,
                            const std::vector<StackClass>& stackClasses, Stack& pool);
    // Step 8 for one stack with target height `target`; `stacks` are all stacks (this one among them).
    static void BalanceStack(Stack& stack, int32_t target, const Stacks& stacks,
                             const std::vector<StackClass>& stackClasses, Stack& pool);
    // Steps 9 and 12.
    static void Recount(const Stacks& stacks, std::vector<StackClass>& stackClasses);
    // Step 10.
    static void SpoilSolvedStacks(Stacks& stacks, const std::vector<StackClass>& stackClasses);
    // Step 11.
    static void TurnStacks(Stacks& stacks, ISortDraws& draws);

    // ---- queries ----
    // The class of stackClasses with the fewest cards over all stacks; the earlier on ties.
    static ECardClass GetLowestClass(const Stacks& stacks, const std::vector<StackClass>& stackClasses);
    // Scanning the stacks in order, each from the bottom: the first card of `cardClass` (or, with
    // `ignoreThis`, of another class); none when there is no such card.
    static CardPtr GetCardInStacks(const Stacks& stacks, ECardClass cardClass, bool ignoreThis);
    static int32_t CardAmountWithClass(const Stacks& stacks, ECardClass cardClass);
    // One card, or every card of the bottom card's class. The stack must not be empty.
    static bool StackComplete(const Stack& stack);
    // The same cards in reverse order.
    static Stack ShuffleList(const Stack& stack);
};
