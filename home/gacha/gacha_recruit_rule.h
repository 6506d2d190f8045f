// GachaRecruitRule: the plain rules of the recruit, over values: which rarities a new set draws,
// which tile a rolled rarity takes, what a recruit costs and how it is paid, what the recruit
// button says and what a duplicate pays.
//
//   auto rarities = GachaRecruitRule::DrawSetRarities(rules);     // e.g. {Epic, Rare, Unique}
//   int tile = GachaRecruitRule::PickTile(rarities, recruited, ECardRarity::Rare);
//   GachaRecruitRule::Pay pay = GachaRecruitRule::Payment(cardsLeft, tickets, gems);
//
// Random draws come from the rules stream the caller passes. No stored state is read here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "platform/random.h"

class GachaRecruitRule {
public:
    static constexpr int kCards = 3;
    static constexpr int kSecondRecruitGems = 50;    // a recruit after the first of a set
    static constexpr int kRefreshGems = 5;           // a new set before the first recruit
    static constexpr float kRareChance = 0.35f;      // first two cards: Rare, else Unique
    static constexpr float kLegendaryChance = 0.3f;  // third card: Legendary, else Epic

    using Rarities = std::array<ECardRarity, kCards>;
    using Flags = std::array<bool, kCards>;

    // Two cards Rare or Unique and one Epic or Legendary, in shuffled order.
    static Rarities DrawSetRarities(platform::Random& rules);
    // For i from 0 to n - 1, swaps element i with one drawn uniformly from i to n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list, platform::Random& rules) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(rules.Range(i, n))]);
    }

    static int CardsLeft(const Flags& recruited);
    // The last tile of the rolled rarity not yet recruited; without one (or without a roll) the
    // first tile not yet recruited, and 0 when every tile is.
    static int PickTile(const Rarities& tiles, const Flags& recruited, std::optional<ECardRarity> rolled);

    // Gems a card already owned pays, by its final rarity: 2, 4, 6, 10, 20, 30; 0 outside 0..5.
    static int GetRewardByRarityUnlock(int rarity);

    // How a recruit is paid: the first of a set by a ticket, later ones by 50 gems, and either by
    // a rewarded ad when the player has too few.
    enum class Pay { Ticket, Gems, Ad };
    static Pay Payment(int cardsLeft, int tickets, int gems);

    // What the recruit button shows. Cost pictures: 0 ticket, 1 gem, 2 ad.
    struct ButtonLook {
        std::string title;
        std::string cost;
        int picture = 0;
        std::optional<std::string> gemWarning;  // "<color=#FF0000>49</color>/50" when shown
    };
    static ButtonLook RecruitButton(int cardsLeft, int tickets, int gems);
    // The give-up button shows (and the refresh button hides) exactly when two cards are left.
    static bool ShowGiveUp(int cardsLeft) { return cardsLeft == 2; }
};
