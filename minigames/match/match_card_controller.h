// MatchCardController: the match game (EMiniGame MatchPuzzle). A handful of different catalogue
// cards, three copies each, drop onto the play area; the player drags cards onto the seven-slot
// tray, and three copies of one card in the tray are removed as a set; removing every set wins.
// The game plays the combine game's level table with its own stored level ("match_card_level")
// and cannot be lost: a full tray throws the card it gives up back onto the play area.
//
// Road of a level:
//   StartGame  streams reseeded; the card games' start sequence (match values); 2 s of game time
//              later Init and GamePlay; at 3.5 s the drop sound.
//   Init       the combine table's difficulty at the match level: cards drawn in [minCard,
//              maxCard) plus 3 and classes in [minClass, maxClass) (rules stream); the cards
//              (MiniGameDeal; none: the game closes to the hub with a toast); one record per card,
//              its icon awaited (a failed one is a placeholder picture); then the drop (one card per
//              frame, copy i showing record i mod the count, around the spawn point, pushed down by
//              an impulse of 500); the tray set up; the tutorial check 1.5 s later.
//   input      as in the combine game: press a card on "Card", drag it over the ground, release it
//              over the tray (nearest slot) or anywhere else (it falls free at scale 1). Every 10 s
//              cards out of the camera's view are put back at the spawn point.
//   the end    the tray's last set: EndGame 0.25 s later, and the win dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/base_mini_game.h"
#include "minigames/match/card_match.h"
#include "minigames/match/match_holder.h"
#include "minigames/mini_game_streams.h"
#include "platform/math/ray.h"
#include "platform/ui/sprite.h"

class MatchCardController : public BaseMiniGame {
public:
    static constexpr float kInitDelay = 2.0f;
    static constexpr float kDropSoundDelay = 3.5f;
    static constexpr float kTutorialDelay = 1.5f;
    static constexpr float kOutOfViewPeriod = 10.0f;

    // ---- template references and editor data ----
    platform::Ref<platform::Transform> _pointSpawnCard;  // parent of the cards, where lost ones return
    float _randomRadius = 10.0f;
    float cardUpDistance = 1.0f;
    float cardForwardDistance = 2.0f;
    platform::Ref<MatchHolder> _matchHolder;
    platform::AudioClipRef sfxPickCard, sfxReleaseCardOnHolder, sfxReleaseCardGround, sfxCardDrop, sfxCardForceBack;
    platform::Vector3 tutorialPosition{0, 10, -20};  // the hand's place under CardHolder

    // ---- the level ----
    std::vector<platform::Ref<CardMatch>> _cards;
    std::vector<platform::Ref<platform::GameObject>> listObjCard;
    int32_t _cardNumber = 5;
    int32_t _coppyPerCard = 3;
    int32_t _classNumber = 4;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> spritesSave;
    float timeCheck = 0.0f;
    MiniGameStreams streams;

    MatchCardController() = default;
    MatchCardController(const MatchCardController& other) = default;

    int32_t CurrentLevel() const;
    CardMatch* CurrentCard() const { return currentCard_.Get(); }

    void StartGame(Callback onStart = {}) override;
    void Init(Callback onInit = {}) override;
    void EndGame(Callback onEndGame = {}) override;
    void MiniGameHandle() override;
    // The level's end `millisecDelay` ms later.
    void OnComplete(int32_t millisecDelay) override;
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    void CheckCardOutOfView();
    static bool IsTargetVisible(platform::Vector3 worldPos);
    void ShowRewardDialog();

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine LoadIcons();
    platform::Routine SpawnCard();

    platform::Ref<CardMatch> currentCard_;
    platform::Ray ray_;
};
