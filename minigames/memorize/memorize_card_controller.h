// MemorizeCardController: the memorize game (EMiniGame MatchPair). Each level deals two copies of a
// few catalogue cards face up on a grid, turns them face down after a look, and lets the player
// turn two at a time: a pair flies together and vanishes, two different cards shake and turn face
// down again. Every pair found wins the level.
//
// Road of a level:
//   StartGame  streams reseeded; the card games' start sequence (memorize values); 2.25 s of game
//              time later Init, and GamePlay as soon as Init has started its deal.
//   Init       the level's difficulty (stored "mem_card_level"): pairs and classes drawn with
//              inclusive upper ends (rules stream); the cards (MiniGameDeal; none: the game closes
//              to the hub with a toast); the grid by pair count (2 or fewer: 2 columns, 3: 3, 4 and
//              more: 4; from 5 pairs the grid sits 10 units further back); then, one card after the
//              other, each icon awaited (a failed icon is a placeholder picture) and two records
//              made; then the deal.
//   InitLevel  grid position i = 0.. (listIgnore positions stay empty and take no wait): a random
//              record (rules stream) on a card from the pool or the template, sliding in from 100
//              units behind its point; 0.1 s between cards; the tutorial hand after the last.
//   taps       (GamePlay, the press of the primary pointer) a ray on the "Card" layer: the card
//              leaves that layer and turns face up; the second card of a try decides the pair
//              flipDuration later (PairCard); the next try may start at once.
//   the end    1.5 s after the last pair EndGame: the end sequence, the firework, the win dialog.
// A card is tappable only on the "Card" layer: from the moment it has turned face down after its
// deal (4 s with the defaults) until it is tapped, and again after a wrong pair's shake.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/base_mini_game.h"
#include "minigames/memorize/card_memorize.h"
#include "minigames/mini_game_streams.h"
#include "minigames/so_lv_diff_mem_card.h"
#include "platform/math/vector2.h"
#include "platform/ui/sprite.h"

class MemorizeCardController : public BaseMiniGame {
public:
    static constexpr float kInitDelay = 2.25f;
    static constexpr float kDealStep = 0.1f;
    static constexpr int32_t kCompleteMilliseconds = 1500;

    // ---- template references and editor data ----
    platform::Vector2 spacing{7, 10};  // x between columns (local x), y between rows (local z)
    std::vector<int32_t> listIgnore;   // grid positions left empty
    platform::AudioClipRef sfxFlipCard, sfxPairSuccess, sfxPairFail, sfxCardShow;

    // ---- the level ----
    int32_t pair = 2;
    int32_t cardClass = 2;
    int32_t maxCollum = 4;
    int32_t row = 0;
    int32_t currentPair = 0;
    int32_t currentLevel = 0;
    std::vector<platform::Ref<CardMemorize>> listCard;  // pool of found cards
    std::vector<platform::Ref<CardMemorize>> _listMem;  // dealt cards in dealing order
    std::vector<std::shared_ptr<const platform::ui::Sprite>> spritesSave;
    MiniGameStreams streams;

    MemorizeCardController() = default;
    MemorizeCardController(const MemorizeCardController& other) = default;

    CardMemorize* CurrentCard() const { return currentCard_.Get(); }

    void StartGame(Callback onStart = {}) override;
    void Init(Callback onInit = {}) override;
    void EndGame(Callback onEndGame = {}) override;
    void MiniGameHandle() override;
    void PairCard(BaseCard* card1, BaseCard* card2) override;
    void OnComplete(int32_t millisecDelay) override;
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    // The first other dealt card that pairs with `card`; null for none.
    CardMemorize* GetCardPair(const CardMemorize* card) const;
    // The hand one unit above `pos` (world), when there is a hand.
    void SetTutPos(platform::Vector3 pos);
    void ShowRewardDialog();

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine LoadIcons();
    platform::Routine InitLevel();
    platform::Routine DecideLater(platform::Ref<CardMemorize> first, platform::Ref<CardMemorize> second, float delay);
    // The grid and CardHolder's place for the pair count.
    void LayOutGrid();

    platform::Ref<CardMemorize> currentCard_;
};
