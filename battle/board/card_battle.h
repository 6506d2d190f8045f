// CardBattle: the card on the battle board. Created from the battle card template for every card
// of both decks; the creator sets `links` and `isCardUser`, calls Init, and later CardMoveToPoint
// to put it on a slot. The controller starts one exchange at a time with Attack and ends each
// card's turn with EndTurn.
//
// Set-up (Init): the fighting values (three value sets from the final attack and health) and the
// abilities are set at once; the art is cosmetic and may arrive later (or never: the face then
// stays blank and the card fights all the same).
//
// One exchange, attacker A against defender D:
//   Attack: D's defend abilities; damage with the class advantage (+20 %, shown on A's text);
//     A's attack abilities; A's motion (after _buffShowTime of real time with an advantage).
//   At the hit, OnCompleteAttack: block (cut toward zero), miss (a roll below A's MissChance
//     deals 0), TakeDamage (never a heal: a strike is at least 0). Dead: D's death abilities,
//     then revive (the exchange goes on) or death after _delayDeath (Attack's onComplete runs).
//     Alive: a second strike when A has IsDoubleAttack, else after 0.5 s of real time D
//     counter-attacks A the same way.
//   It ends in exactly one way: D dies (Attack's onComplete), A dies from the counter (only D's
//     end of turn), or D's and then A's end of turn (EndTurnD on the controller).
//
// Input: a press over the card (the main camera's ray cast onto its collider, ColliderTap) is the
// tap: on the player's turn in state Start it selects or deselects a player board card, and picks
// an opponent board card as the target once a player card is selected. Holder cards answer
// through ChooseCardBattle instead; an opponent holder card can never be the target.
//
// Time: the waits before motions, the 0.5 s before the counter, the revive and death delays and
// OnEndTurn run on real time (they go on at time scale 0) as delayed calls of this card, so they
// end with it; a wait of 0 s still runs on a later delayed-call step, never inside the call that
// starts it. Motions, count-ups and effects run on game time (they stop at time scale 0).
//
// Values: BaseBattleData is set once by Init; CurrentBattleData holds the live values (Damage is
// used in every exchange and is never below 0; damage taken and ability changes write Hp at
// once); DataCache takes damage, a revive and the permanent self-abilities too. curentHp is the
// live health. Random draws: misses from the controller's rules stream, voices from its cosmetics
// stream.
//
// The motions and effects (lunge, projectile, show-card timeline, hit, death, messages, standing
// effects, frame glow) live in card_battle_motions.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/card.h"
#include "battle/board/card_battle_data.h"
#include "battle/board/card_battle_links.h"
#include "battle/seams/i_card_battle_effects.h"
#include "framework/tween/fill_text.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class IBoardCardSpawnPoints;
class ShowCardAction;

namespace platform {
class Random;
}

class CardBattle : public Card {
public:
    using Callback = std::function<void()>;

    // ---- scene references (set by the card template) ----
    platform::Ref<platform::ui::Image> iconClass, iconRarity, iconTypeAttack;
    // The shown attack and health: labels of stat pills on the card's label panel (world objects
    // draw no text), which the card removes when it goes.
    platform::Ref<platform::ui::Text> attackText, healthText;
    platform::Ref<platform::ui::RectTransform> labelPanel;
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
    platform::Ref<Tolm::FillText> _fillText;          // the count-up of the attack text (and of the
                                                      // health text without _fillTextHealth)
    platform::Ref<Tolm::FillText> _fillTextHealth;    // the count-up of the health text
    float _buffShowTime = 0.75f;  // wait between a class-advantage display and the attack motion
    float _reviveTime = 1.0f;     // seconds the body stays hidden during a revive
    float _delayDeath = 0.51f;    // seconds between a killing strike and the card's removal
    platform::Ref<platform::ParticleSystem> _vfxBuff, _vfxDebuff, _vfxShowUp, _vfxBuffHP;  // made on first use

    CardBattleData DataCache, CurrentBattleData, BaseBattleData;
    std::vector<ICardAbilityAction*> _actions;  // in asset order; empty when the card has none
    CardBattleLinks links;

    bool IsDoubleAttack = false;  // each attack and counter-attack strikes twice
    int32_t _curentAttack = 0;    // strikes already repeated in this exchange
    float BlockPercent = 0.0f;    // share of incoming damage blocked, 0..1
    bool IsRevive = false;        // revives once when it dies
    float RevivePercent = 0.0f;   // share of base attack and health it revives with
    float MissChance = 0.0f;      // chance 0..1 that this card's strikes miss

    // The card's show-card timeline once made (Ultimate cards with a timeline for their index).
    ShowCardAction* GetShowCardAction() const { return showCardAction_.Get(); }

    // ---- set-up ----
    // Base fill, shown values, value sets, icons and abilities at once; the art when it arrives.
    void Init(std::shared_ptr<CardDataSO> cardData) override;
    // True once the art has arrived (or failed); purely cosmetic.
    bool HasArt() const { return artDone_; }

    // ---- taps and selection ----
    // Presses over the card (ColliderTap) reach OnTap.
    void Update() override;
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
    // Lowers the live health (not below 0; a negative damage heals: the revive's path); true when
    // the card is dead.
    bool TakeDamage(int32_t damage);
    void OnRevive(Callback cb);
    void OnDeath(CardBattle* card, Callback cbEndRound);

    // ---- shown changes ----
    // The attack text counts to CurrentBattleData.Damage + value (not below 0) over 0.5 s, then
    // `cb`; no value changes (the class advantage shows this way).
    void ChangeAtk(int32_t value, bool isBuff, Callback cb);
    // The health text counts to CurrentBattleData.Hp + value (not below 0) over 0.5 s, then `cb`;
    // no value changes.
    void ChangeHp(int32_t value, bool isBuff, Callback cb);
    // Writes this card's CurrentBattleData.Damage and Hp into `card`'s texts.
    void ResetCard(CardBattle* card);

    // ---- ability changes: the values move at once, the text counts up ----
    // Moves the attack by `delta` (never below 0), with the buff or debuff effect; also the cache
    // when `intoCache`. Returns how far the attack moved.
    int32_t AddAttack(int32_t delta, bool isBuff, bool intoCache);
    // Moves the live health and CurrentBattleData.Hp by `delta` (never below 0; a card at 0 dies at
    // its next TakeDamage), with the heal or debuff effect. Returns how far the health moved.
    int32_t AddHealth(int32_t delta, bool isBuff, bool intoCache);
    // Takes back an ability's changes exactly: the attack by `damage` (of which `damageCache` also
    // from the cache) and the health by `hp` (`hpCache`), never below 0; buff effect when the undo
    // raises a value, debuff effect when it lowers one; the texts show the values.
    void UndoAbilityChange(int32_t damage, int32_t damageCache, int32_t hp, int32_t hpCache);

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
    // Makes the card's show-card timeline for its place `index` among its class's Ultimate cards
    // (nothing when it has one, or the ability asset has none).
    void SpawnShowCardAction(int32_t index);
    // Plays the timeline toward `target`; its attack event is the hit. Without one, at once.
    void OnCardUltimateAttack(platform::Transform* target, Callback actionComplete);
    void VfxHurt(CardBattle* cardHurt);
    void VfxDie(CardBattle* card);
    // A rising, growing copy of `txt` showing `messsage`, gone after 1 s.
    void SpawnMessage(platform::ui::Text* txt, const std::string& messsage, platform::Color color, float scale);
    // Creates a copy of an effect template (an asset address) under _vfxContain; the card never
    // removes it.
    platform::GameObject* SpawnVFX(const std::string& vfx);
    void PlayVFXBuff();
    void PlayVFXDebuff();
    void PlayVFXBuffHP();
    void PlayVFXShowup();
    // The health display when damage lands: the text counts from `from` to `to` over 0.35 s.
    void ShowHealthHit(int32_t from, int32_t to);
    // The frame's rarity glow: "_ON_FX1_ON" from Unique up, "_ON_FX2_ON" from Legendary up.
    void DetermineBorderEffect(const CardDataSO& card);
    // Linear tweens of a node's scale and of its local position to (0, 0, -moveDistance); `cb` at the end.
    static void TW_Scale(platform::Transform& tf, float scale, float duration, Callback cb);
    static void TW_MoveBackward(platform::Transform& tf, float moveDistance, float duration, Callback cb);

    void RemapReferences(const platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    void ShowArt(std::shared_ptr<const platform::ui::Sprite> art);
    void ShowUpUltimate();
    void PlayBattle(const std::string& clip) const;
    void PlayStanding(platform::Ref<platform::ParticleSystem>& held, EStandingEffect kind);
    platform::Random& Rules() const;
    platform::Random& Cosmetics() const;
    // Index of this card among the catalogue's Ultimate cards of its class.
    int32_t UltimateIndex() const;
    // Runs `call` after `seconds` of real time, on this card's delayed calls.
    void AfterRealtime(float seconds, Callback call);
    template <class F>
    void ForEachAction(F&& f) {
        const std::vector<ICardAbilityAction*> actions = _actions;  // abilities may change the list
        for (ICardAbilityAction* action : actions) f(*action);
    }

    bool artDone_ = false;
    platform::Ref<ShowCardAction> showCardAction_;
};
