// CombineCardController: the combine game (EMiniGame JigsawPuzzles), a jigsaw on cards. Each level
// deals a few catalogue cards cut into four pieces that drop as loose bodies onto the play area;
// the player drags pieces into the 2 x 2 holder; four quarters of one card in their own quadrants
// complete it; every dealt card completed wins the level.
//
// Road of a level:
//   StartGame  streams reseeded; the card games' start sequence (combine values); 2 s of game time
//              later Init and GamePlay; at 2.9 s the drop sound.
//   Init       the level's difficulty (stored "combine_card_level"): cards and classes drawn with
//              exclusive upper ends (rules stream); the cards (MiniGameDeal; none: the game closes
//              to the hub with a toast); the deal (InitLevel: card after card, each icon awaited
//              (a failed one is a placeholder picture), then its four pieces one per frame at a
//              random place around the spawn point, each pushed down by an impulse of 500); the
//              tutorial check 1 s later.
//   input      (GamePlay) a press whose main-camera ray meets a piece on "Card" picks it (kinematic,
//              off the "Card" layer, out of its slot); while held it follows the ground point under
//              the finger, lifted, and the holder marks the slot under it; the release over the
//              holder puts it in the nearest slot and checks for a completed card 0.25 s later,
//              elsewhere it falls free. Every 10 s pieces out of the camera's view are put back at
//              the spawn point.
//   the end    the holder counts completed cards (CountCompletedCard); the last one ends the level.
// Rules (counts, cards, which record is dealt when) draw from the rules stream; where pieces land
// and spin from the cosmetics stream. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/base_mini_game.h"
#include "minigames/combine/card_combine.h"
#include "minigames/combine/combine_holder.h"
#include "minigames/mini_game_streams.h"
#include "platform/math/ray.h"
#include "platform/texture.h"
#include "platform/ui/sprite.h"

class CombineCardController : public BaseMiniGame {
public:
    static constexpr float kInitDelay = 2.0f;
    static constexpr float kDropSoundDelay = 2.9f;
    static constexpr float kOutOfViewPeriod = 10.0f;

    // ---- template references and editor data ----
    platform::Ref<CombineHolder> combineHolder;
    platform::Ref<platform::Transform> pointSpawnCard;
    float randomRadius = 5.0f;
    float cardForwardDistance = 2.0f;
    float cardUpDistance = 5.0f;
    platform::AudioClipRef sfxPickCard, sfxReleaseCardOnHolder, sfxReleaseCardGround, sfxCardForceBack,
        sfxCardCombine, sfxCardComplete, sfxCardDrop;
    int32_t splitCard = 4;
    int32_t collums = 2, rows = 2;
    int32_t width = 164, height = 256;

    // ---- the level ----
    int32_t cardNumber = 0;
    int32_t classNumber = 0;
    std::vector<platform::Ref<CardCombine>> listCard;  // pool of pieces of completed cards
    std::vector<platform::Ref<platform::GameObject>> listObjCard;
    std::vector<std::shared_ptr<const platform::Texture>> ListTexture;
    float timeCheck = 0.0f;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> spritesSave;
    MiniGameStreams streams;

    CombineCardController() = default;
    CombineCardController(const CombineCardController& other) = default;

    int32_t CurrentLevel() const;
    int32_t CurrentCardNumber() const { return currentCardNumber_; }
    bool IsCompleteLevel() const { return currentCardNumber_ >= cardNumber; }
    CardCombine* CurrentCard() const { return currentCard_.Get(); }

    void StartGame(Callback onStart = {}) override;
    void Init(Callback onInit = {}) override;
    void EndGame(Callback onEndGame = {}) override;
    // Stops the holder's routines too (a completion in progress is not counted).
    void SkipLevel(Callback onSkip = {}) override;
    void MiniGameHandle() override;
    // The completion check `millisecDelay` ms later.
    void OnComplete(int32_t millisecDelay) override;
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    // A piece of a completed card back in the pool.
    void DespawnCard(CardCombine* card);
    // The holder's count of a completed card; the last one ends the level.
    void CountCompletedCard();
    void CheckCardOutOfView();
    static bool IsTargetVisible(platform::Vector3 worldPos);
    void ShowRewardDialog();
    void OnWinGame() { EndGame(); }
    // The source cut into collums x rows blocks of width x height pixels, row by row from the
    // bottom (editor use).
    std::vector<std::shared_ptr<const platform::Texture>> SplitTexture(const platform::Texture& source);

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine InitLevel();
    platform::Routine SpawnSplitCard(CardData data);
    platform::Routine CheckLater(float delay);

    int32_t currentCardNumber_ = 0;
    platform::Ref<CardCombine> currentCard_;
    platform::Ray ray_;
};
