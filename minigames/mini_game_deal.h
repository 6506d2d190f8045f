// MiniGameDeal: which catalogue cards one level of a card game deals, and whether a catalogue can
// supply every level the tables allow. A plain rule over the catalogue (in catalogue order) and the
// game's rules stream.
//
//   std::optional<CardList> cards = MiniGameDeal::Deal(catalogue, classNumber, cardNumber, rules);
//   if (!cards) MiniGameNoDeal::Close(*this);          // the catalogue cannot supply this level
//
// A deal: every choice of `classNumber` of the class lists 0..5 that hold `cardNumber` cards
// between them (MiniGameCardChoice::FindCombinations), one taken uniformly (an integer range
// without its upper end), then `cardNumber` different cards of its classes, one of each class
// first (GetListCardUnlockWithNClassUnique). A choice that includes a class without cards is never
// taken: its classes cannot be read (GetListClass) and it could not give one card of each class.
// No deal (nothing) when no choice is left, when the pick comes back short, or for a count below 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "minigames/mini_game_card_choice.h"
#include "platform/random.h"
#include "platform/result.h"

struct MiniGameLevelTables;

class MiniGameDeal {
public:
    using CardPtr = MiniGameCardChoice::CardPtr;
    using CardList = MiniGameCardChoice::CardList;

    // The card catalogue's base list (DataManager's card service), empty without one.
    static const CardList& LiveCatalogue();

    // The cards of one level (see above), or nothing when the catalogue cannot supply them.
    static std::optional<CardList> Deal(const CardList& catalogue, int32_t classNumber, int32_t cardNumber,
                                        platform::Random& rules);

    // Start-up check of a catalogue against the level tables: every class 0..5 holds a card, and
    // every deal a difficulty can draw (the combine, match, memorize and sort games; the match game
    // plays the combine table with three more cards) finds a choice of classes holding enough
    // cards. `catalogueName` names the catalogue in the message.
    [[nodiscard]] static platform::Status CheckCatalogue(const CardList& catalogue, const MiniGameLevelTables& tables,
                                                         std::string_view catalogueName);
};
