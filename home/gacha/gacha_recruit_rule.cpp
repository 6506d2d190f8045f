/*
 * Decides a recruit from plain values: the caller passes in the random stream, balances and flags,
 * and gets back a result to apply. Apart from advancing that stream nothing is changed. Payment
 * and RecruitButton test the same conditions, so they must change together or the button would
 * show a price that is not charged.
 */
#include "home/gacha/gacha_recruit_rule.h"

#include <algorithm>

GachaRecruitRule::Rarities GachaRecruitRule::DrawSetRarities(platform::Random& rules) {
    std::vector<ECardRarity> list;
    for (int i = 0; i < 2; ++i)
        list.push_back(rules.Value() <= kRareChance ? ECardRarity::Rare : ECardRarity::Unique);
    list.push_back(rules.Value() <= kLegendaryChance ? ECardRarity::Legendary : ECardRarity::Epic);
    // Without the shuffle the Epic or Legendary card would sit at index 2 in every set.
    Shuffle(list, rules);
    return {list[0], list[1], list[2]};
}

int GachaRecruitRule::CardsLeft(const Flags& recruited) {
    return static_cast<int>(std::count(recruited.begin(), recruited.end(), false));
}

int GachaRecruitRule::PickTile(const Rarities& tiles, const Flags& recruited,
                               std::optional<ECardRarity> rolled) {
    if (rolled) {
        // With tiles {Rare, Epic, Rare} and none recruited, a Rare roll takes tile 2; the next
        // Rare roll then takes tile 0.
        for (int i = kCards - 1; i >= 0; --i)
            if (tiles[static_cast<size_t>(i)] == *rolled && !recruited[static_cast<size_t>(i)]) return i;
    }
    // Never the same card twice: a roll that matches no card left takes the first one left.
    for (int i = 0; i < kCards; ++i)
        if (!recruited[static_cast<size_t>(i)]) return i;
    return 0;
}

int GachaRecruitRule::GetRewardByRarityUnlock(int rarity) {
    static constexpr int kGems[] = {2, 4, 6, 10, 20, 30};
    return rarity >= 0 && rarity < kCardRarityCount ? kGems[rarity] : 0;
}

GachaRecruitRule::Pay GachaRecruitRule::Payment(int cardsLeft, int tickets, int gems) {
    // All 3 cards left means an untouched set; with 2 left, 50 gems pay and 49 fall back to the
    // ad.
    if (cardsLeft >= kCards) return tickets > 0 ? Pay::Ticket : Pay::Ad;
    return gems >= kSecondRecruitGems ? Pay::Gems : Pay::Ad;
}

GachaRecruitRule::ButtonLook GachaRecruitRule::RecruitButton(int cardsLeft, int tickets, int gems) {
    ButtonLook look;
    if (cardsLeft >= kCards) {
        look.title = "RECRUIT";
        look.cost = tickets > 0 ? "1" : "FREE";
        look.picture = tickets > 0 ? 0 : 2;
        return look;
    }
    look.title = "ONE MORE TIME";
    if (gems >= kSecondRecruitGems) {
        look.cost = std::to_string(kSecondRecruitGems);
        look.picture = 1;
    } else {
        look.cost = "FREE";
        look.picture = 2;
        look.gemWarning =
            "<color=#FF0000>" + std::to_string(gems) + "</color>/" + std::to_string(kSecondRecruitGems);
    }
    return look;
}
