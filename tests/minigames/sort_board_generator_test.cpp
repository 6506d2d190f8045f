// SortBoardGenerator: the worked examples from scripted draws, step by step and whole; the
// guards of the rule.

#include "minigames/sort/sort_board_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_sort_draws.h"

namespace {

using minigames_test::ScriptedSortDraws;
using Stacks = SortBoardGenerator::Stacks;

// Fixture with one card per class. The tests write stacks as strings, so each expected board can
// be read bottom to top, and gtest builds a fresh fixture for each test.
class SortBoardGeneratorTest : public ::testing::Test {
protected:
    static SortBoardGenerator::CardPtr Card(const char* id, ECardClass cardClass) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = id;
        card->Class = static_cast<int32_t>(cardClass);
        return card;
    }
    // "AAB" for a stack, bottom first.
    std::string Text(const SortBoardGenerator::Stack& stack) const {
        // Cards are matched by pointer, not by ID or class, so a letter also shows that the
        // generator passed on the very card object it was given. Anything else, a copy or a null,
        // shows as '?'.
        std::string out;
        for (const auto& card : stack) out += card == a ? 'A' : card == b ? 'B' : '?';
        return out;
    }
    std::vector<std::string> Texts(const Stacks& stacks) const {
        std::vector<std::string> out;
        for (const auto& stack : stacks) out.push_back(Text(stack));
        return out;
    }

    SortBoardGenerator::CardPtr a = Card("11", ECardClass::Fire);
    SortBoardGenerator::CardPtr b = Card("22", ECardClass::Water);
    // Members are initialised in the order they are declared, so a and b must stay above this list
    // or it would copy empty pointers. Fire comes first here, and classes[0] is read as Fire in
    // the tests below.
    std::vector<SortBoardGenerator::CardPtr> classCards{a, b};
};

// Runs the generator's stages by hand in the order the board needs: amounts, deck, split,
// thinning, balancing, recount, spoiling, turning. A failure here names the stage that the
// whole-board tests can only show as a wrong end result.
TEST_F(SortBoardGeneratorTest, WorkedExampleStepByStep) {
    ScriptedSortDraws draws;
    draws.cardWithClass = {10, 10};
    draws.classInStack = {1, 2, 1, 2};
    draws.cardInStack = {6, 4, 8, 5};
    draws.turn = {0.9f, 0.3f, 0.31f, 0.0f};  // the first and third turned; 0.3 itself is not above 0.3

    std::vector<StackClass> classes = SortBoardGenerator::SetCardNumber(classCards, draws);
    EXPECT_EQ(classes, (std::vector<StackClass>{{ECardClass::Fire, 10}, {ECardClass::Water, 10}}));
    const auto deck = SortBoardGenerator::Deck(classCards, classes);
    // One card of each class leads the deck, then the rest follow class by class: 2 + 9 + 9 = 20
    // cards.
    EXPECT_EQ(Text(deck), "AB" + std::string(9, 'A') + std::string(9, 'B'));
    // Cards are dealt round robin, card i to stack i % 4. The first stack gets cards 0, 4, 8, 12
    // and 16 of the deck, which are A, A, A, B, B.
    EXPECT_EQ(Texts(SortBoardGenerator::SplitToStack(deck, 4)),
              (std::vector<std::string>{"AAABB", "BAABB", "AAABB", "AABBB"}));

    SortBoardGenerator::Stack pool;
    // The drawn limits 1, 2, 1, 2 leave the first and third stacks one class each. Both give up
    // their two B, so the pool ends with four.
    Stacks stacks = SortBoardGenerator::SplitCardsIntoStacks(deck, 4, classCards, classes, draws, pool);
    EXPECT_EQ(Texts(stacks), (std::vector<std::string>{"AAA", "BAABB", "AAA", "AABBB"}));
    EXPECT_EQ(Text(pool), "BBBB");

    // The pool is shared, so the order of the stacks matters. The first takes three B to reach 6,
    // the second is already above its 4, and the third takes the last B and needs four more cards
    // from outside the pool to reach 8.
    for (auto& stack : stacks) SortBoardGenerator::BalanceStack(stack, draws.CardInStack(), stacks, classes, pool);
    EXPECT_EQ(Texts(stacks), (std::vector<std::string>{"AAABBB", "BAABB", "AAABBBAA", "AABBB"}));
    EXPECT_TRUE(pool.empty());
    // Those four extra cards raise the totals from 10 to 12 for each class, so the amounts have to
    // be counted again from the stacks.
    SortBoardGenerator::Recount(stacks, classes);
    EXPECT_EQ(classes, (std::vector<StackClass>{{ECardClass::Fire, 12}, {ECardClass::Water, 12}}));

    SortBoardGenerator::SpoilSolvedStacks(stacks, classes);  // no stack holds a whole class
    // Turning reverses a stack, as AAABBBAA becoming AABBBAAA shows. It comes last, so the heights
    // and amounts checked above stay as they are.
    SortBoardGenerator::TurnStacks(stacks, draws);
    EXPECT_EQ(Texts(stacks), (std::vector<std::string>{"BBBAAA", "BAABB", "AABBBAAA", "AABBB"}));
}

// Runs the same stages through Build, with one script per rule. A script of one value serves all
// four stacks.
TEST_F(SortBoardGeneratorTest, WorkedExamplesWhole) {
    struct Case {
        const char* label;
        std::vector<int32_t> amounts, classInStack, cardInStack;
        std::vector<std::string> stacks;
        std::vector<int32_t> finalAmounts;
    };
    // In the third case the stacks grow from 5 to 7 cards and all eight added cards are B, hence
    // 10 and 18. The fourth case asks for a height of 3 and keeps the dealt 5.
    const Case cases[] = {
        {"the worked example", {10, 10}, {1, 2, 1, 2}, {6, 4, 8, 5}, {"AAABBB", "BAABB", "AAABBBAA", "AABBB"}, {12, 12}},
        // Thinning leaves A, BB, A, A with B in the pool; no stack grows; BB then holds the whole
        // class B, so an A goes in at position 1.
        {"a stack holding a whole class is spoiled", {3, 3}, {1}, {1}, {"A", "BAB", "A", "A"}, {4, 2}},
        // Every stack already has two classes: the pool stays empty and short stacks repeat
        // their top card.
        {"short stacks repeat their top card", {10, 10}, {2}, {7}, {"AAABBBB", "BAABBBB", "AAABBBB", "AABBBBB"},
         {10, 18}},
        {"tall stacks are never shortened", {10, 10}, {2}, {3}, {"AAABB", "BAABB", "AAABB", "AABBB"}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedSortDraws draws;
        draws.cardWithClass = c.amounts;
        draws.classInStack = c.classInStack;
        draws.cardInStack = c.cardInStack;
        draws.turn = {0.0f};  // none turned
        std::vector<StackClass> classes = SortBoardGenerator::SetCardNumber(classCards, draws);
        // Build takes the drawn amounts in classes and leaves the final ones there, which is why
        // the list is not const and is checked after the call.
        const Stacks stacks = SortBoardGenerator::Build(classCards, classes, 4, draws);
        EXPECT_EQ(Texts(stacks), c.stacks);
        EXPECT_EQ(classes[0].amount, c.finalAmounts[0]);
        EXPECT_EQ(classes[1].amount, c.finalAmounts[1]);
    }
}

// The two stacks dealt AAABB give up four B between them, and a height of 1 never calls for them.
// The amounts must follow the board, or a class could never be completed.
TEST_F(SortBoardGeneratorTest, PoolCardsLeftAfterTheHeightsAreDropped) {
    ScriptedSortDraws draws;
    draws.cardWithClass = {10, 10};
    draws.classInStack = {1};  // every B of AAABB-like stacks goes to the pool...
    draws.cardInStack = {1};   // ...and no stack asks for it back
    draws.turn = {0.0f};
    std::vector<StackClass> classes = SortBoardGenerator::SetCardNumber(classCards, draws);
    const Stacks stacks = SortBoardGenerator::Build(classCards, classes, 4, draws);
    EXPECT_EQ(SortBoardGenerator::CardAmountWithClass(stacks, ECardClass::Fire), classes[0].amount);
    EXPECT_EQ(SortBoardGenerator::CardAmountWithClass(stacks, ECardClass::Water), classes[1].amount);
    EXPECT_LT(classes[1].amount, 10);
}

TEST_F(SortBoardGeneratorTest, QueriesAndTheirTies) {
    // Holds two A and three B; the empty stack checks that the queries cope with a stack that has
    // no cards.
    const Stacks stacks{{a, b, b}, {b, a}, {}};
    EXPECT_EQ(SortBoardGenerator::CardAmountWithClass(stacks, ECardClass::Water), 3);
    EXPECT_EQ(SortBoardGenerator::GetCardInStacks(stacks, ECardClass::Water, false), b);
    // With true the query asks for a card that is not of the class, so Water gives the Fire card.
    EXPECT_EQ(SortBoardGenerator::GetCardInStacks(stacks, ECardClass::Water, true), a);
    EXPECT_EQ(SortBoardGenerator::GetCardInStacks(stacks, ECardClass::Wood, false), nullptr);
    // Both amounts are 0 on purpose: the lowest class has to come from counting the stacks, and
    // this list only settles ties by its order.
    const std::vector<StackClass> tie{{ECardClass::Water, 0}, {ECardClass::Fire, 0}};
    EXPECT_EQ(SortBoardGenerator::GetLowestClass(Stacks{{a, b}}, tie), ECardClass::Water);  // the earlier on ties
    // Two Fire against three Water, so the count wins over Water's earlier place in the list.
    EXPECT_EQ(SortBoardGenerator::GetLowestClass(stacks, tie), ECardClass::Fire);
    EXPECT_TRUE(SortBoardGenerator::StackComplete({a}));
    EXPECT_TRUE(SortBoardGenerator::StackComplete({b, b}));
    // The bottom and top cards match here, so comparing only the ends would wrongly pass.
    EXPECT_FALSE(SortBoardGenerator::StackComplete({b, a, b}));
    // No random source is passed in, so the new order can be pinned exactly.
    EXPECT_EQ(Text(SortBoardGenerator::ShuffleList({a, a, b})), "BAA");
}

// The deck ABA deals A, B, A and an empty stack. The empty one has no top card to repeat, so its
// cards must be found another way.
TEST_F(SortBoardGeneratorTest, AStackDealtNothingIsStillFilled) {
    // Three cards over four stacks: the last stack is dealt nothing.
    ScriptedSortDraws draws;
    draws.cardWithClass = {2, 1};
    draws.classInStack = {1};
    draws.cardInStack = {2};
    draws.turn = {0.0f};
    std::vector<StackClass> classes = SortBoardGenerator::SetCardNumber(classCards, draws);
    const Stacks stacks = SortBoardGenerator::Build(classCards, classes, 4, draws);
    // At least 2 rather than exactly 2, because spoiling a solved stack can add a card above the
    // drawn height.
    for (const auto& stack : stacks) EXPECT_GE(stack.size(), 2u) << Text(stack);
}

TEST_F(SortBoardGeneratorTest, NoClassCardsNoBoard) {
    ScriptedSortDraws draws;  // two classes
    platform::Random rules(3);
    // Two cards but a single class: the guard must count distinct classes, not cards.
    std::vector<SortBoardGenerator::CardPtr> oneClass{Card("1", ECardClass::Metal), Card("2", ECardClass::Metal)};
    EXPECT_FALSE(SortBoardGenerator::Generate(oneClass, draws, rules).has_value());
    // Fresh draws, so the second call does not depend on what the refused one used up.
    ScriptedSortDraws more;
    EXPECT_TRUE(SortBoardGenerator::Generate({Card("1", ECardClass::Metal), Card("2", ECardClass::Earth)}, more, rules)
                    .has_value());
}

}  // namespace
