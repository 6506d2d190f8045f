// CardBattle: the card on the battle board. Created from the battle card template for every card
// of both decks; the creator sets `links` and `isCardUser`, calls Init (asynchronous: the rest of
// the set-up waits for the art), and later CardMoveToPoint to put it on a slot. The controller
// starts one exchange at a time with Attack and ends each card's turn with EndTurn.
//
// One exchange, attacker A against defender D:
//   Attack: D's defend abilities; damage with the class advantage (+20 %, shown on A's text);
//     A's attack abilities; A's motion (after _buffShowTime of real time with an advantage).
//   At the hit, OnCompleteAttack: block (cut toward zero), miss (a roll below A's MissChance
//     deals 0), TakeDamage. Dead: D's death abilities, then revive (the exchange goes on) or
//     death after _delayDeath (Attack's onComplete runs). Alive: a second strike when A has
//     IsDoubleAttack, else after 0.5 s of real time D counter-attacks A the same way.
//   It ends in exactly one way: D dies (Attack's onComplete), A dies from the counter (only D's
//     end of turn), or D's and then A's end of turn (EndTurnD on the controller).
//
// Time: the waits before motions, the 0.5 s before the counter, the revive and death delays and
// OnEndTurn run on real time (they go on at time scale 0) as delayed calls of this card, so they
// end with it; a wait of 0 s still runs on a later delayed-call step, never inside the call that
// starts it. Motions, count-ups and effects run on game time (they stop at time scale 0).
//
// Values: BaseBattleData is set once by Init; CurrentBattleData holds the live values (Damage is
// used in every exchange; damage taken writes Hp at once, abilities after their 0.5 s count-up);
// DataCache is what an ability reset falls back to. curentHp is the live health.
//
// The motions and effects (lunge, projectile, show-card timeline, hit, death, messages, standing
// effects) live in card_battle_motions.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/card.h"
#include "battle/card_battle_data.h"
#include "battle/card_battle_links.h"
#include "framework/tween/fill_text.h"
#include "platform/game_object.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class IBoardCardSpawnPoints;

class CardBattle : public Card {
public:
    using Callback = std::function<void()>;

    // ---- scene references (set by the card template) ----
    platform::Ref<platform::ui::Image> iconClass, iconRarity, iconTypeAttack;
    platform::Ref<platform::ui::Text> attackText, healthText;
    platform::Ref<platform::GameObject> cardGraphic;  // the visible body; hidden during a revive
    // The card face (its material's "_MainTex" is the art) and its frame (its material draws
    // "_Fontcard", the frame picture of the final rarity, with the rarity glow keywords).
    platform::Ref<platform::render::WorldRenderer> cardMeshRenderer, cardBorderMeshRenderer;
    std::shared_ptr<const platform::ui::Sprite> cardIcon;  // the art, loaded by Init, released at death
    std::vector<platform::Ref<platform::GameObject>> starsIcon;  // one per possible star
    platform::Ref<platform::GameObject> vfxSelectCard, vfxDeselect, shadow;

    // ---- state ----
    bool cardIsSelected = false;     // the player selected this card as attacker
    bool isCardUser = false;         // the player's card (set by the creator)
    bool isCardOnAttacking = false;  // an exchange with this card is running
    bool isCardOnGround = false;     // the card stands on a board slot
    bool isCardChoose = false;       // a player holder card may be tapped during play
    int32_t currentAtk = 0;          // final attack
    int32_t curentHp = 0;            // live health; what damage lowers

    platform::Ref<platform::Transform> _vfxContain;  // parent of effects created on the card
    platform::Ref<Tolm::FillText> _fillText;          // the count-up of both texts
    float _buffShowTime = 0.75f;  // wait between a class-advantage display and the attack motion
    float _reviveTime = 1.0f;     // seconds the body stays hidden during a revive
    float _delayDeath = 0.51f;    // seconds between a killing strike and the card's removal

    CardBattleData DataCache, CurrentBattleData, BaseBattleData;
    std::vector<ICardAbilityAction*> _actions;  // in asset order; empty when the card has none
    CardBattleLinks links;

    bool IsDoubleAttack = false;  // each attack and counter-attack strikes twice
    int32_t _curentAttack = 0;    // strikes already repeated in this exchange
    float BlockPercent = 0.0f;    // share of incoming damage blocked, 0..1
    bool IsRevive = false;        // revives once when it dies
    float RevivePercent = 0.0f;   // share of base attack and health it revives with
    float MissChance = 0.0f;      // chance 0..1 that this card's strikes miss

    // ---- set-up ----
    // Base fill, shown values, then (once the art has arrived, or failed) icons, stars, value sets
    // and abilities.
    void Init(std::shared_ptr<CardDataSO> cardData) override;
    // True once the value sets and abilities are in place.
    bool IsReady() const { return ready_; }

    // ---- taps and selection ----
    // The tap on the card's collider.
    void OnTap();
    void CheckAttack();
    void OnSelectCard();
    void CancelSelectCard();
    void EnableDeselect();
    void DisableDeselect();

    // Jumps onto slot `index` of `pointCardBoard` (or to the local origin without a board) after
    // ds + dj seconds; an Ultimate card shows up; then, after `showUpUltimateCard` seconds of real
    // time, `onComplete` and the shadow.
    void CardMoveToPoint(bool isCardUser, IBoardCardSpawnPoints* pointCardBoard, int index, float ds, float dj,
                         Callback onComplete, float showUpUltimateCard);

    // ---- the exchange ----
    // One exchange against `cardHurt`; nothing at all (and no onComplete) without one.
    void Attack(CardBattle* cardHurt, Callback onComplete);
    // Back to the slot; then the texts show the current values, the selection is cleared and
    // `onComplete` runs.
    void EndTurn(Callback onComplete);
    void OnCompleteAttack(CardBattle* cardHurt, int32_t dmg, int32_t diff, Callback onComplete, Callback onEndTurn);
    void CounterAttack(CardBattle* card);
    // After `delay` seconds of real time: the controller's EndTurnD for this card, then for `card`.
    void OnEndTurn(CardBattle* card, float delay);
    // Lowers the live health (not below 0; a negative damage heals); true when the card is dead.
    bool TakeDamage(int32_t damage);
    void OnRevive(Callback cb);
    void OnDeath(CardBattle* card, Callback cbEndRound);

    // ---- shown changes ----
    // The attack text counts to CurrentBattleData.Damage + value (not below 0) over 0.5 s, then
    // `cb`; no value changes (callers change it in `cb`). A later count on the card drops this one
    // (its cb never runs); on an inactive card `cb` runs at once.
    void ChangeAtk(int32_t value, bool isBuff, Callback cb);
    // curentHp += value at once; the health text counts to CurrentBattleData.Hp + value, then `cb`.
    void ChangeHp(int32_t value, bool isBuff, Callback cb);
    // Writes this card's CurrentBattleData.Damage and Hp into `card`'s texts.
    void ResetCard(CardBattle* card);
    // The undo of an ability's attack or health change on this card.
    void ResetToCacheData(bool isDmg, bool isHp, const DataAbility& dataAbility);

    // ---- ability triggers, forwarded in list order ----
    void OnActionShow();
    void OnActionAttack(CardBattle* cardBattle);
    void OnActionDefend(CardBattle* cardBattle);
    void OnActionKill(CardBattle* cardBattle);
    void OnActionCardDeath(CardBattle* cardBattle);
    void OnEndRound();
    void OnCardDeath();

    // ---- motions and effects (card_battle_motions.cpp) ----
    // The attack motion toward `cardHurt` after `delay` seconds of real time; `onComplete` at the hit.
    void StartTypeAttack(CardBattle* cardHurt, bool isCounterAttack, Callback onComplete, float delay);
    void VfxHurt(CardBattle* cardHurt);
    void VfxDie(CardBattle* card);
    // A rising, growing copy of `txt` showing `messsage`, gone after 1 s.
    void SpawnMessage(platform::ui::Text* txt, const std::string& messsage, platform::Color color, float scale);
    void PlayVFXBuff();
    void PlayVFXDebuff();
    void PlayVFXBuffHP();
    void PlayVFXShowup();
    // The health display when damage lands: the text counts from `from` to `to` over 0.35 s.
    void ShowHealthHit(int32_t from, int32_t to);
    // The frame's rarity glow: "_ON_FX1_ON" from Unique up, "_ON_FX2_ON" from Legendary up.
    void DetermineBorderEffect(const CardDataSO& card);

private:
    void FinishInit(std::shared_ptr<const platform::ui::Sprite> art);
    void ShowUpUltimate();
    void PlayBattle(const std::string& clip) const;
    // Runs `call` after `seconds` of real time, on this card's delayed calls.
    void AfterRealtime(float seconds, Callback call);
    template <class F>
    void ForEachAction(F&& f) {
        const std::vector<ICardAbilityAction*> actions = _actions;  // abilities may change the list
        for (ICardAbilityAction* action : actions) f(*action);
    }

    bool ready_ = false;
};
