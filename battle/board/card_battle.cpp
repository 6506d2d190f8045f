/*
 * Runs one battle card from set-up through taps, placement, strikes, revive and death. An exchange
 * goes Attack, StartTypeAttack, OnCompleteAttack, then CounterAttack with the same path back, and
 * closes through OnEndTurn on the controller; a final death on the way leaves through OnDeath
 * instead. Health lives in curentHp and is mirrored in CurrentBattleData.Hp, so a change has to
 * keep the two equal. Later steps run in delayed callbacks, which hold Ref handles and test them
 * because either card may be gone by then. Init must come first, since it sets the data that the
 * other methods read.
 */
#include "battle/board/card_battle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/effects/battle_sounds.h"
#include "battle/abilities/card_ability_action.h"
#include "battle/board/collider_tap.h"
#include "battle/rules/damage_rule.h"
#include "battle/seams/i_board_card_spawn_points.h"
#include "battle/seams/i_camera_shake.h"
#include "battle/abilities/i_card_ability_action.h"
#include "battle/seams/i_card_battle_catalogue.h"
#include "battle/seams/i_card_battle_controller.h"
#include "battle/effects/show_card_action.h"
#include "battle/abilities/so_card_ability.h"
#include "cards/world/world_label_layer.h"
#include "framework/audio/audio_manager.h"
#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

constexpr float kCountUpSeconds = 0.5f;
constexpr float kCounterAttackDelay = 0.5f;
constexpr float kSelectMoveSeconds = 0.1f;
constexpr float kEndTurnMoveSeconds = 0.25f;

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetSprite(const platform::Ref<platform::ui::Image>& image, std::shared_ptr<const platform::ui::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

// A quad shows `sprite` (a part of an atlas, or a placeholder) and its own material keeps the
// picture in the named slot, as the card's shader reads it.
void SetFace(const platform::Ref<platform::render::WorldRenderer>& renderer, const char* slot,
             std::shared_ptr<const platform::ui::Sprite> sprite) {
    if (!renderer) return;
    renderer->MaterialInstance()->SetTexture(slot, sprite ? sprite->SharedTexture() : nullptr);
    renderer->sprite = std::move(sprite);
}

// A share of a value, cut toward zero, in single precision.
int32_t ShareOf(float share, int32_t value) {
    return static_cast<int32_t>(std::trunc(share * static_cast<float>(value)));
}

// The argument is 64-bit so that callers can add or subtract without overflow before the limit
// applies: 30 - 45 becomes 0, and a sum above 2147483647 stays at that value.
int32_t Bounded(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// Counts `text` from `from` to `to` (not below 0) on `fill`, or shows `to` at once without one.
void CountText(Tolm::FillText* fill, platform::ui::Text* text, int32_t from, int32_t to, std::function<void()> cb) {
    to = std::max(0, to);
    if (!fill) {
        if (text) text->SetText(std::to_string(to));
        if (cb) cb();
        return;
    }
    fill->FillFloatText(text, static_cast<float>(from), static_cast<float>(to), 0.0f, kCountUpSeconds, std::move(cb));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void CardBattle::Init(std::shared_ptr<CardDataSO> data) {
    Card::Init(std::move(data));
    currentAtk = cardData->GetAtkFinal();
    curentHp = cardData->GetHpFinal();
    _curentAttack = 0;
    if (attackText) attackText->SetText(std::to_string(currentAtk));
    if (healthText) healthText->SetText(std::to_string(curentHp));

    // Sets how long a strike waits while a damage difference is shown; Attack and CounterAttack
    // use it when that difference is not zero. Other rarities keep the value the field already
    // has.
    if (CardRarity == ECardRarity::Ultimate) {
        switch (static_cast<ECardClass>(cardData->Class)) {
            case ECardClass::Metal:
            case ECardClass::Wood:
            case ECardClass::Neutral:
                _buffShowTime = 1.0f;
                break;
            default:
                _buffShowTime = 0.5f;
                break;
        }
    }

    // The fighting values and abilities do not wait for the art: a card whose art arrives late
    // (or never) fights with its own values from the first frame.
    ICardBattleCatalogue* catalogue = links.catalogue;
    CardAbility abilities;
    if (catalogue) abilities = catalogue->GetCardAbilityAsset().GetCardAbility(cardData->ID, cardData->Class);
    // Three copies start equal. The base copy keeps the starting values, from which OnRevive takes
    // its shares; strikes read the current copy, and the cache takes an ability's change when
    // AddAttack or AddHealth is told so.
    BaseBattleData = CardBattleData{currentAtk, curentHp, static_cast<int32_t>(CardClass), cardData->EGroupClass(),
                                    std::to_string(Id), abilities};
    DataCache = BaseBattleData;
    CurrentBattleData = BaseBattleData;
    _actions.clear();
    if (!abilities.IsDefault()) {
        for (const DataAbility& ability : abilities.dataAbility) {
            ICardAbilityAction* action = links.createAbilityAction ? links.createAbilityAction(*this, ability)
                                                                   : CardAbilityAction::AddTo(*this, ability);
            if (action) _actions.push_back(action);
        }
    }

    for (size_t i = 0; i < starsIcon.size(); ++i) SetShown(starsIcon[i], static_cast<int32_t>(i) < Star);
    SetShown(shadow, false);
    DetermineBorderEffect(*cardData);
    if (!catalogue) {
        // artDone_ means that the wait for art is over, not that there is art: ShowArt sets it for
        // a null picture too.
        artDone_ = true;
        return;
    }
    SetSprite(iconTypeAttack, catalogue->GetIconTypeAttack(cardData->TypeAttack));
    SetSprite(iconRarity, catalogue->GetIconRarity(static_cast<int32_t>(CardRarity)));
    SetSprite(iconClass, catalogue->GetIconClass(cardData->Class));
    SetFace(cardBorderMeshRenderer, "_Fontcard",
            catalogue->GetBoderClassCardMiniGame(static_cast<int32_t>(CardRarity), true));
    platform::Ref<CardBattle> self(this);
    catalogue->GetIconCard(cardData->ID, static_cast<int32_t>(CardRarity), Star,
                           [self](std::shared_ptr<const platform::ui::Sprite> art) {
                               if (self) self->ShowArt(std::move(art));
                           });
}

void CardBattle::ShowArt(std::shared_ptr<const platform::ui::Sprite> art) {
    if (!art) platform::Log::Warning("CardBattle: no art for card " + cardData->ID + " " + CardName);
    cardIcon = std::move(art);
    SetFace(cardMeshRenderer, "_MainTex", cardIcon);
    artDone_ = true;
}

void CardBattle::OnDestroy() {
    if (!labelPanel) return;
    if (WorldLabelLayer* layer = WorldLabelLayer::Find()) {
        layer->RemovePanel(labelPanel.Get());
    } else {
        platform::Destroy(&labelPanel->gameObject());
    }
}

// A copy made from the template starts with references to the template's parts; remapping points
// them at its own, or a spawned card would change the template's stars and texts.
void CardBattle::RemapReferences(const platform::CloneMap& map) {
    map.Remap(iconClass);
    map.Remap(iconRarity);
    map.Remap(iconTypeAttack);
    map.Remap(attackText);
    map.Remap(healthText);
    map.Remap(cardGraphic);
    map.Remap(cardMeshRenderer);
    map.Remap(cardBorderMeshRenderer);
    for (auto& star : starsIcon) map.Remap(star);
    map.Remap(vfxSelectCard);
    map.Remap(vfxDeselect);
    map.Remap(shadow);
    map.Remap(_vfxContain);
    map.Remap(_fillText);
    map.Remap(_fillTextHealth);
}

// ---------------------------------------------------------------------------------------------
// Taps and selection

void CardBattle::Update() {
    if (ColliderTap::IsPressed(gameObject())) OnTap();
}

// Taps before the battle starts are ignored. In the player's turn an own card toggles its
// selection, and an opponent's card becomes the target once an own card is selected.
void CardBattle::OnTap() {
    ICardBattleController* controller = links.controller;
    if (!controller || !controller->IsBattleStart()) return;
    if (isCardUser) {
        if (controller->IsTurnPlayer() == isCardUser) CheckAttack();
    } else if (isCardOnGround && controller->IsTurnPlayer() && controller->GetCurrentCardUser()) {
        // Only a card on the board can be the target; the opponent's holder cards wait out of reach.
        controller->SetCurrentCardEnemy(this);
    }
}

// The tap toggles: a first tap selects, a second one clears the selection here and in the
// controller. A card in mid-strike is refused until CancelSelectCard clears isCardOnAttacking.
void CardBattle::CheckAttack() {
    if (!isCardUser || !isCardOnGround || isCardOnAttacking) return;
    const bool wasSelected = cardIsSelected;
    cardIsSelected = !cardIsSelected;
    if (!wasSelected) {
        OnSelectCard();
    } else {
        if (links.controller) links.controller->SetCurrentCardUser(nullptr);
        CancelSelectCard();
    }
}

void CardBattle::OnSelectCard() {
    SetShown(vfxSelectCard, true);
    PlayBattle("battle_card_select");
    transform().SetLocalScale(platform::Vector3(1, 1, 1));
    if (links.controller) links.controller->SetCurrentCardUser(this);
    // The slot lies flat, so local -z points up from the table: the selected card rises by 1 and
    // shifts by 1 along the board.
    platform::Tweens::LocalMove(transform(), platform::Vector3(0, 1, -1), kSelectMoveSeconds);
    if (links.controller) {
        for (CardBattle* other : links.controller->GetCurrentListCardSelected()) {
            if (other && other != this) other->CancelSelectCard();
        }
    }
    // Must follow the loop, because each CancelSelectCard in it takes the veils off the player's
    // board again.
    if (isCardUser) EnableDeselect();
}

void CardBattle::CancelSelectCard() {
    DisableDeselect();
    SetShown(vfxSelectCard, false);
    cardIsSelected = false;
    isCardOnAttacking = false;
    platform::Tweens::LocalMove(transform(), platform::Vector3(0, 0, 0), kSelectMoveSeconds);
}

void CardBattle::EnableDeselect() {
    SetShown(vfxDeselect, false);
    if (!links.controller) return;
    for (CardBattle* card : links.controller->GetPlayerBoardCards()) {
        if (card && card->Id != Id) SetShown(card->vfxDeselect, true);
    }
}

void CardBattle::DisableDeselect() {
    if (!links.controller) return;
    for (CardBattle* card : links.controller->GetPlayerBoardCards()) {
        if (card) SetShown(card->vfxDeselect, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Placement

void CardBattle::CardMoveToPoint(bool isUser, IBoardCardSpawnPoints* pointCardBoard, int index, float ds, float dj,
                                 Callback onComplete, float showUpUltimateCard) {
    isCardOnGround = true;
    // A spread or row move still running (a card tapped while it settled) would go on writing its
    // pose from the holder's space into the slot's.
    platform::Tweens::Kill(&transform());
    platform::Transform* slot = pointCardBoard ? pointCardBoard->GetPointCardSpawn(index) : nullptr;
    transform().SetParent(slot);
    // With ds 0.2 and dj 0.3 the jump starts at 0.5 s and lands 0.35 s later, at 0.85 s. An
    // ultimate's show-up, the callback and the shadow follow from there.
    const float start = ds + dj;
    platform::Ref<CardBattle> self(this);
    platform::Tweens::LocalJump(transform(), platform::Vector3(0, 0, 0), 10.0f, 1, 0.35f)
        .SetDelay(start)
        .SetEase(platform::Ease::InSine)
        .OnComplete([self, onComplete = std::move(onComplete), showUpUltimateCard] {
            if (!self) return;
            if (self->CardRarity == ECardRarity::Ultimate) self->ShowUpUltimate();
            // The card is tested again after onComplete, since that call may have removed it.
            self->AfterRealtime(showUpUltimateCard, [self, onComplete] {
                if (onComplete) onComplete();
                if (self) SetShown(self->shadow, true);
            });
        });
    if (isUser) {
        transform().SetLocalRotation(platform::Quaternion::identity);
        transform().SetLocalScale(platform::Vector3(1, 1, 1));
    } else {
        // The opponent's card starts turned over and flips in flight. The turn begins 0.125 s into
        // the jump and takes 0.2 s, so it ends at 0.325 s, just before the landing at 0.35 s.
        transform().SetLocalEulerAngles(platform::Vector3(0, 180, -180));
        platform::Tweens::LocalRotate(transform(), platform::Vector3(0, 0, 0), 0.2f)
            .SetDelay(start + 0.125f)
            .SetEase(platform::Ease::InCirc);
        platform::Tweens::Scale(transform(), 1.0f, 0.2f);
    }
}

int32_t CardBattle::UltimateIndex() const {
    if (!links.catalogue) return 0;
    const auto ultimates = links.catalogue->GetAllCardWithRarityCache(static_cast<int32_t>(ECardRarity::Ultimate));
    return DamageRule::GetIndexCardInClass(cardData->Class, ultimates, cardData->ID);
}

void CardBattle::ShowUpUltimate() {
    if (!links.effects) return;
    const int32_t cls = static_cast<int32_t>(CardClass);
    // The model first: without one there is no show-up at all (no effect, no sounds).
    if (!links.effects->SpawnShowUpModel(*this, cls, UltimateIndex())) return;
    PlayVFXShowup();
    PlayBattle("battle_card_monster_appear");
    PlayBattle(links.effects->GetSfxShowUp(cls));
}

// ---------------------------------------------------------------------------------------------
// The exchange

void CardBattle::Attack(CardBattle* cardHurt, Callback onComplete) {
    if (!cardHurt) return;
    SetShown(vfxSelectCard, false);
    DisableDeselect();
    isCardOnAttacking = true;

    // The strike uses the attack as it stood before this exchange's triggers: their changes land at
    // once, but a debuff fired by the defence only weakens the attacker's later strikes.
    const CardBattleData attackerBefore = CurrentBattleData;
    // The target's defence triggers run before the damage is worked out, so what they change in
    // the target's current data counts for this strike.
    cardHurt->OnActionDefend(this);
    int32_t diff = 0;
    const int32_t dmg = DamageRule::CaculatorDamage(attackerBefore, cardHurt->CurrentBattleData, diff);
    if (diff != 0) {
        PlayBattle("battle_card_buff_single");
        // ChangeAtk just counts the shown number up or down; the stored attack stays, and
        // ResetCard brings the text back when EndTurn finishes.
        ChangeAtk(diff, true, {});
    }
    // The attack triggers come after `dmg` is fixed, so they cannot alter it.
    OnActionAttack(cardHurt);
    _curentAttack = 0;

    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> hurt(cardHurt);
    // Two ways lead on from here: `onComplete` runs if the target dies for good, and the inner
    // callback starts the counter-attack if it survives or revives. In the second case the
    // counter-attack closes the turn.
    StartTypeAttack(
        cardHurt, false,
        [self, hurt, dmg, diff, onComplete = std::move(onComplete)] {
            if (!self || !hurt) return;
            self->OnCompleteAttack(hurt.Get(), dmg, diff, onComplete, [self, hurt] {
                if (self && hurt) hurt->CounterAttack(self.Get());
            });
        },
        diff != 0 ? _buffShowTime : 0.0f);
}

// Settles one strike: block first, then the miss roll, then the damage. It ends in one of four
// ways: revive, death, a second strike, or a short wait before onEndTurn.
void CardBattle::OnCompleteAttack(CardBattle* cardHurt, int32_t dmg, int32_t diff, Callback onComplete,
                                  Callback onEndTurn) {
    if (!cardHurt) return;
    CardBattle& target = *cardHurt;
    VfxHurt(cardHurt);
    if (links.effects) PlayBattle(links.effects->GetSfxImpact(static_cast<int32_t>(target.CardClass)));

    // A strike is never a heal, whatever the abilities did to the attack.
    int32_t damage = std::max(0, DamageRule::DamageAfterBlock(std::max(0, dmg), target.BlockPercent));
    if (target.BlockPercent > 0.0f && links.effects) {
        links.effects->SpawnAbilityEffect(target, static_cast<int32_t>(target.CardClass), 0, true);
    }
    // A roll is drawn for each strike even when MissChance is 0, so the number of rule draws does
    // not depend on it. With MissChance 0.25 a roll of 0.1 misses and 0.25 hits.
    const float roll = Rules().Value();
    if (roll < MissChance) {
        SpawnMessage(target.healthText.Get(), "MISS", platform::Color(1, 1, 1, 1), 4.0f);
        // TakeDamage still runs with 0, so the voice and the camera shake play on a miss too.
        damage = 0;
    }

    if (target.TakeDamage(damage)) {
        // The death triggers run before IsRevive is read, so one of them can still grant the
        // revive.
        target.OnActionCardDeath(nullptr);
        if (target.IsRevive) {
            // A revived target continues with onEndTurn, so after an Attack it still strikes back;
            // a double attack's second strike is skipped.
            target.OnRevive(std::move(onEndTurn));
        } else {
            target.OnDeath(this, std::move(onComplete));
        }
        return;
    }

    // The counter goes from 0 to 1 here, so the second pass fails this test and the card strikes
    // twice at most. The second strike reuses `dmg`, but block and miss are worked out anew.
    if (IsDoubleAttack && _curentAttack <= 0) {
        _curentAttack += 1;
        target.OnActionDefend(this);
        platform::Ref<CardBattle> self(this);
        platform::Ref<CardBattle> hurt(cardHurt);
        StartTypeAttack(
            cardHurt, false,
            [self, hurt, dmg, diff, onComplete = std::move(onComplete), onEndTurn = std::move(onEndTurn)] {
                if (!self || !hurt) return;
                hurt->OnActionDefend(hurt.Get());
                self->OnCompleteAttack(hurt.Get(), dmg, diff, onComplete, onEndTurn);
            },
            diff != 0 ? _buffShowTime : 0.0f);
        return;
    }

    AfterRealtime(kCounterAttackDelay, std::move(onEndTurn));
}

// Mirrors Attack with the roles swapped, but its endings lead to OnEndTurn and not to another
// counter, so an exchange has one reply.
void CardBattle::CounterAttack(CardBattle* card) {
    if (!card) return;
    isCardOnAttacking = true;
    const CardBattleData counterBefore = CurrentBattleData;  // as in Attack
    card->OnActionDefend(this);
    int32_t diff = 0;
    const int32_t dmg = DamageRule::CaculatorDamage(counterBefore, card->CurrentBattleData, diff);
    if (diff != 0) {
        PlayBattle("battle_card_buff_single");
        ChangeAtk(diff, true, {});
    }
    OnActionAttack(card);
    _curentAttack = 0;

    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> attacker(card);
    StartTypeAttack(
        card, true,
        [self, attacker, dmg, diff] {
            if (!self || !attacker) return;
            self->OnCompleteAttack(
                attacker.Get(), dmg, diff, [self] { if (self) self->OnEndTurn(nullptr, 0.0f); },
                [self, attacker] { if (self) self->OnEndTurn(attacker.Get(), 0.0f); });
        },
        diff != 0 ? _buffShowTime : 0.0f);
}

// The controller hears of this card first and of the other second. Both are tested again when the
// delay ends; if this card is gone by then, neither is reported.
void CardBattle::OnEndTurn(CardBattle* card, float delay) {
    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> other(card);
    const bool hasOther = card != nullptr;
    AfterRealtime(delay, [self, other, hasOther] {
        if (!self || !self->links.controller) return;
        self->links.controller->EndTurnD(self.Get(), self->isCardUser);
        if (hasOther && other) self->links.controller->EndTurnD(other.Get(), other->isCardUser);
    });
}

// Returns true when health reaches 0. With 30 left, 45 damage gives 0 and true. A negative amount
// heals, which OnRevive relies on.
bool CardBattle::TakeDamage(int32_t damage) {
    const int32_t from = curentHp;
    curentHp = Bounded(static_cast<int64_t>(curentHp) - damage);
    CurrentBattleData.Hp = curentHp;
    DataCache.Hp = curentHp;
    PlayBattle(BattleSounds::kVoicePrefix + std::to_string(Cosmetics().Range(1, BattleSounds::kVoiceCount + 1)));
    if (links.camera) links.camera->ShakeCamera(0.1f, 0.35f);
    if (healthText && healthText->transform().Parent()) ShowHealthHit(from, curentHp);
    return curentHp <= 0;
}

// Brings the card back with a share of its starting values: at RevivePercent 0.5, a base of 51
// attack and 80 health gives 25 and 40. IsRevive is cleared, so the next death is final unless it
// is granted again.
void CardBattle::OnRevive(Callback cb) {
    const int32_t dmgSet = std::max(0, ShareOf(RevivePercent, BaseBattleData.Damage));
    IsRevive = false;
    // Counts from the old attack, so it must come before the new value is stored.
    CountText(_fillText.Get(), attackText.Get(), CurrentBattleData.Damage, dmgSet, {});
    CurrentBattleData.Damage = dmgSet;
    DataCache.Damage = dmgSet;
    // After a deadly strike health is 0, so the negative damage sets it to the share, with the
    // usual voice and camera shake.
    TakeDamage(-ShareOf(RevivePercent, BaseBattleData.Hp));
    RevivePercent = 0.0f;
    SetShown(cardGraphic, false);
    if (links.effects) links.effects->SpawnAbilityEffect(*this, static_cast<int32_t>(CardClass), 1, true);
    platform::Ref<CardBattle> self(this);
    AfterRealtime(_reviveTime, [self] {
        if (self) SetShown(self->cardGraphic, true);
    });
    AfterRealtime(_reviveTime + 0.5f, std::move(cb));
}

void CardBattle::OnDeath(CardBattle* card, Callback cbEndRound) {
    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> killer(card);
    AfterRealtime(_delayDeath, [self, killer, cbEndRound = std::move(cbEndRound)] {
        if (!self) return;
        CardBattle& dead = *self;
        if (dead.links.controller) dead.links.controller->RemoveCardOnBoard(&dead);
        dead.PlayBattle("battle_card_attack");
        dead.VfxDie(&dead);
        dead.cardIcon.reset();
        SetFace(dead.cardMeshRenderer, "_MainTex", nullptr);
        // Removal happens at the end of the frame, so the rest of this call still sees the card.
        platform::GameObject& object = dead.gameObject();
        if (!platform::Engine::Current().Templates().ReleaseInstance(&object)) platform::Destroy(&object);
        dead.OnCardDeath();
        // The killer's triggers come once the dead card's own are done, and the round callback
        // last, so it sees the results of both.
        if (killer) killer->OnActionKill(nullptr);
        if (cbEndRound) cbEndRound();
    });
}

// Returns the card to its slot and, on arrival, sets the shown numbers back to the stored ones and
// makes the card selectable again. A card gone by then does not call onComplete.
void CardBattle::EndTurn(Callback onComplete) {
    platform::Ref<CardBattle> self(this);
    platform::Tweens::LocalMove(transform(), platform::Vector3(0, 0, 0), kEndTurnMoveSeconds)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (!self) return;
            self->ResetCard(self.Get());
            self->CancelSelectCard();
            if (onComplete) onComplete();
        });
}

// ---------------------------------------------------------------------------------------------
// Shown changes and ability changes

void CardBattle::ChangeAtk(int32_t value, bool isBuff, Callback cb) {
    // Changes the shown number and not the stored one; a caller that means a real change stores it
    // afterwards, as AddAttack does.
    if (isBuff) {
        PlayVFXBuff();
    } else {
        PlayVFXDebuff();
    }
    CountText(_fillText.Get(), attackText.Get(), CurrentBattleData.Damage, CurrentBattleData.Damage + value,
              std::move(cb));
}

void CardBattle::ChangeHp(int32_t value, bool isBuff, Callback cb) {
    if (isBuff) {
        PlayVFXBuffHP();
    } else {
        PlayVFXDebuff();
    }
    Tolm::FillText* fill = _fillTextHealth ? _fillTextHealth.Get() : _fillText.Get();
    CountText(fill, healthText.Get(), CurrentBattleData.Hp, CurrentBattleData.Hp + value, std::move(cb));
}

// Returns the change that really took place: attack 10 with a delta of -15 goes to 0 and returns
// -10. Giving UndoAbilityChange that amount brings back exactly 10.
int32_t CardBattle::AddAttack(int32_t delta, bool isBuff, bool intoCache) {
    const int32_t to = Bounded(static_cast<int64_t>(CurrentBattleData.Damage) + delta);
    const int32_t moved = to - CurrentBattleData.Damage;
    // Comes before the store, because ChangeAtk counts from the attack that is stored now.
    ChangeAtk(moved, isBuff, {});
    CurrentBattleData.Damage = to;
    if (intoCache) DataCache.Damage = Bounded(static_cast<int64_t>(DataCache.Damage) + moved);
    return moved;
}

int32_t CardBattle::AddHealth(int32_t delta, bool isBuff, bool intoCache) {
    const int32_t to = Bounded(static_cast<int64_t>(curentHp) + delta);
    const int32_t moved = to - curentHp;
    ChangeHp(moved, isBuff, {});
    curentHp = to;
    CurrentBattleData.Hp = to;
    if (intoCache) DataCache.Hp = Bounded(static_cast<int64_t>(DataCache.Hp) + moved);
    return moved;
}

// The arguments are amounts added earlier and are subtracted here, so a positive one is the loss
// of a buff and shows the debuff effect. Current and cache amounts are separate because a change
// need not have gone into the cache.
void CardBattle::UndoAbilityChange(int32_t damage, int32_t damageCache, int32_t hp, int32_t hpCache) {
    if (damage > 0 || hp > 0) {
        PlayVFXDebuff();
    } else if (damage < 0 || hp < 0) {
        PlayVFXBuff();
    }
    CurrentBattleData.Damage = Bounded(static_cast<int64_t>(CurrentBattleData.Damage) - damage);
    DataCache.Damage = Bounded(static_cast<int64_t>(DataCache.Damage) - damageCache);
    curentHp = Bounded(static_cast<int64_t>(curentHp) - hp);
    CurrentBattleData.Hp = curentHp;
    DataCache.Hp = Bounded(static_cast<int64_t>(DataCache.Hp) - hpCache);
    ResetCard(this);
}

void CardBattle::ResetCard(CardBattle* card) {
    if (!card) return;
    if (card->attackText) card->attackText->SetText(std::to_string(CurrentBattleData.Damage));
    if (card->healthText) card->healthText->SetText(std::to_string(CurrentBattleData.Hp));
}

// ---------------------------------------------------------------------------------------------
// Ability triggers

void CardBattle::OnActionShow() {
    ForEachAction([](ICardAbilityAction& a) { a.OnActionShowUp(nullptr); });
}
void CardBattle::OnActionAttack(CardBattle* cardBattle) {
    ForEachAction([cardBattle](ICardAbilityAction& a) { a.OnActionAttack(cardBattle); });
}
void CardBattle::OnActionDefend(CardBattle* cardBattle) {
    ForEachAction([cardBattle](ICardAbilityAction& a) { a.OnActionDefend(cardBattle); });
}
void CardBattle::OnActionKill(CardBattle* cardBattle) {
    ForEachAction([cardBattle](ICardAbilityAction& a) { a.OnActionKill(cardBattle); });
}
// Fires when health reaches 0, before a revive is decided; OnCardDeath below fires once the card
// has left the board for good.
void CardBattle::OnActionCardDeath(CardBattle* cardBattle) {
    ForEachAction([cardBattle](ICardAbilityAction& a) { a.OnActionDeath(cardBattle); });
}
void CardBattle::OnEndRound() {
    ForEachAction([](ICardAbilityAction& a) { a.OnEndRound(); });
}
void CardBattle::OnCardDeath() {
    ForEachAction([](ICardAbilityAction& a) { a.OnCardDeath(); });
}

// ---------------------------------------------------------------------------------------------
// Helpers

void CardBattle::PlayBattle(const std::string& clip) const {
    if (clip.empty()) return;
    AudioManager::Instance()->PlayBattle(clip);
}

// Draws that decide the fight are taken here and those for voices from Cosmetics, which lets the
// controller keep two sequences apart. Without a controller both use the engine's random source.
platform::Random& CardBattle::Rules() const {
    return links.controller ? links.controller->RulesRandom() : platform::Engine::Current().Random();
}

platform::Random& CardBattle::Cosmetics() const {
    return links.controller ? links.controller->CosmeticRandom() : platform::Engine::Current().Random();
}

// An empty callback starts no timer, so callers may pass on an optional one unchecked.
void CardBattle::AfterRealtime(float seconds, Callback call) {
    if (!call) return;
    InvokeRealtime("CardBattle", seconds, std::move(call));
}
