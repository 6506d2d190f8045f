/*
 * Plays one card through a battle: it is set up from its data, put on a slot, picked by taps, and
 * trades blows with another card. An exchange is a chain of callbacks: Attack, OnCompleteAttack,
 * the target's CounterAttack, OnCompleteAttack with the roles swapped, and OnEndTurn, which
 * reports to the controller. BaseBattleData keeps the starting figures, CurrentBattleData feeds
 * the damage rule, and DataCache is what ResetToCacheData compares with. Init must come first, and
 * the card is ready once FinishInit has run. Delayed steps hold a Ref and test it, because the
 * card may be gone by then.
 */
#include "battle/card_battle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/damage_rule.h"
#include "battle/i_board_card_spawn_points.h"
#include "battle/i_camera_shake.h"
#include "battle/i_card_ability_action.h"
#include "battle/i_card_battle_catalogue.h"
#include "battle/i_card_battle_controller.h"
#include "battle/i_card_battle_effects.h"
#include "battle/so_card_ability.h"
#include "framework/audio/audio_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"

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
    // The texture is read before the next line moves sprite away. A null sprite clears both the
    // slot and the renderer.
    renderer->MaterialInstance()->SetTexture(slot, sprite ? sprite->SharedTexture() : nullptr);
    renderer->sprite = std::move(sprite);
}

// A share of a value, cut toward zero, in single precision.
int32_t ShareOf(float share, int32_t value) {
    return static_cast<int32_t>(std::trunc(share * static_cast<float>(value)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void CardBattle::Init(std::shared_ptr<CardDataSO> data) {
    // The base class goes first, because the lines below read cardData, and data has been moved
    // from.
    Card::Init(std::move(data));
    currentAtk = cardData->GetAtkFinal();
    curentHp = cardData->GetHpFinal();
    _curentAttack = 0;
    if (attackText) attackText->SetText(std::to_string(currentAtk));
    if (healthText) healthText->SetText(std::to_string(curentHp));

    // Cards of other rarities keep the pause the member already holds. Attack and CounterAttack
    // pass it to StartTypeAttack when the damage rule reports a difference.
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

    ICardBattleCatalogue* catalogue = links.catalogue;
    if (!catalogue) {
        FinishInit(nullptr);
        return;
    }
    SetSprite(iconTypeAttack, catalogue->GetIconTypeAttack(cardData->TypeAttack));
    SetSprite(iconRarity, catalogue->GetIconRarity(static_cast<int32_t>(CardRarity)));
    // The rest of the set-up runs when the art is delivered, and the Ref drops that call if the
    // card has gone. ready_ is not set by this Init before then.
    platform::Ref<CardBattle> self(this);
    catalogue->GetIconCard(cardData->ID, static_cast<int32_t>(CardRarity), Star,
                           [self](std::shared_ptr<const platform::ui::Sprite> art) {
                               if (self) self->FinishInit(std::move(art));
                           });
}

void CardBattle::FinishInit(std::shared_ptr<const platform::ui::Sprite> art) {
    // Without art the card still fights: its values and abilities do not depend on the picture.
    if (!art && links.catalogue) platform::Log::Warning("CardBattle: no art for card " + cardData->ID + " " + CardName);
    cardIcon = std::move(art);
    if (links.catalogue) SetSprite(iconClass, links.catalogue->GetIconClass(cardData->Class));
    for (size_t i = 0; i < starsIcon.size(); ++i) SetShown(starsIcon[i], static_cast<int32_t>(i) < Star);
    SetFace(cardMeshRenderer, "_MainTex", cardIcon);
    if (links.catalogue) {
        SetFace(cardBorderMeshRenderer, "_Fontcard",
                links.catalogue->GetBoderClassCardMiniGame(static_cast<int32_t>(CardRarity), true));
    }
    SetShown(shadow, false);

    CardAbility abilities;
    if (links.catalogue) abilities = links.catalogue->GetCardAbilityAsset().GetCardAbility(cardData->ID, cardData->Class);
    // The three copies start equal. No later step here writes the base, so OnRevive and
    // ResetToCacheData can measure against the starting figures.
    BaseBattleData = CardBattleData{currentAtk, curentHp, static_cast<int32_t>(CardClass), cardData->EGroupClass(),
                                    std::to_string(Id), abilities};
    DataCache = BaseBattleData;
    CurrentBattleData = BaseBattleData;

    // Cleared so that a second Init does not leave the earlier actions firing beside the new ones.
    // Actions are created after the battle data is filled, since the factory receives this card.
    _actions.clear();
    if (!abilities.IsDefault() && links.createAbilityAction) {
        for (const DataAbility& ability : abilities.dataAbility) {
            if (ICardAbilityAction* action = links.createAbilityAction(*this, ability)) _actions.push_back(action);
        }
    }
    DetermineBorderEffect(*cardData);
    ready_ = true;
}

// ---------------------------------------------------------------------------------------------
// Taps and selection

void CardBattle::OnTap() {
    // A tap on the player's own card toggles its selection, but only in the player's turn. A tap
    // on an opposing card names it as the target, but only once one of the player's cards is
    // selected.
    ICardBattleController* controller = links.controller;
    if (!controller || !controller->IsBattleStart()) return;
    if (isCardUser) {
        if (controller->IsTurnPlayer() == isCardUser) CheckAttack();
    } else if (controller->GetCurrentCardUser()) {
        controller->SetCurrentCardEnemy(this);
    }
}

void CardBattle::CheckAttack() {
    if (!isCardUser || !isCardOnGround || isCardOnAttacking) return;
    const bool wasSelected = cardIsSelected;
    cardIsSelected = !cardIsSelected;
    if (!wasSelected) {
        OnSelectCard();
    } else {
        // Cleared here because CancelSelectCard leaves the controller's choice alone; that lets
        // OnSelectCard cancel the other cards without losing the new one.
        if (links.controller) links.controller->SetCurrentCardUser(nullptr);
        CancelSelectCard();
    }
}

void CardBattle::OnSelectCard() {
    SetShown(vfxSelectCard, true);
    PlayBattle("battle_card_select");
    transform().SetLocalScale(platform::Vector3(1, 1, 1));
    if (links.controller) links.controller->SetCurrentCardUser(this);
    platform::Tweens::LocalMove(transform(), platform::Vector3(0, 1, -1), kSelectMoveSeconds);
    if (links.controller) {
        for (CardBattle* other : links.controller->GetCurrentListCardSelected()) {
            if (other && other != this) other->CancelSelectCard();
        }
    }
    // Must come after the loop: each CancelSelectCard there hides the deselect effect on the whole
    // player board and would undo this.
    if (isCardUser) EnableDeselect();
}

// Also clears isCardOnAttacking, so the card can be picked again after EndTurn has called this.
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
    platform::Transform* slot = pointCardBoard ? pointCardBoard->GetPointCardSpawn(index) : nullptr;
    // Parented before the jump, so that local (0, 0, 0) is the slot's place.
    transform().SetParent(slot);
    const float start = ds + dj;
    platform::Ref<CardBattle> self(this);
    platform::Tweens::LocalJump(transform(), platform::Vector3(0, 0, 0), 10.0f, 1, 0.35f)
        .SetDelay(start)
        .SetEase(platform::Ease::InSine)
        .OnComplete([self, onComplete = std::move(onComplete), showUpUltimateCard] {
            if (!self) return;
            if (self->CardRarity == ECardRarity::Ultimate) self->ShowUpUltimate();
            // The wait after landing applies to cards of every rarity. onComplete does not need
            // the card, so only the shadow is guarded by self.
            self->AfterRealtime(showUpUltimateCard, [self, onComplete] {
                if (onComplete) onComplete();
                if (self) SetShown(self->shadow, true);
            });
        });
    if (isUser) {
        transform().SetLocalRotation(platform::Quaternion::identity);
        transform().SetLocalScale(platform::Vector3(1, 1, 1));
    } else {
        // The opposing card starts turned over and turns during the jump. With ds 0.2 and dj 0.3
        // the jump runs from 0.5 s to 0.85 s and the turn from 0.625 s to 0.825 s, so it is
        // finished before landing.
        transform().SetLocalEulerAngles(platform::Vector3(0, 180, -180));
        platform::Tweens::LocalRotate(transform(), platform::Vector3(0, 0, 0), 0.2f)
            .SetDelay(start + 0.125f)
            .SetEase(platform::Ease::InCirc);
        platform::Tweens::Scale(transform(), 1.0f, 0.2f);
    }
}

void CardBattle::ShowUpUltimate() {
    if (!links.catalogue || !links.effects) return;
    const auto ultimates = links.catalogue->GetAllCardWithRarityCache(static_cast<int32_t>(ECardRarity::Ultimate));
    const int32_t index = DamageRule::GetIndexCardInClass(cardData->Class, ultimates, cardData->ID);
    const int32_t cls = static_cast<int32_t>(CardClass);
    // The model first: without one there is no show-up at all (no effect, no sounds).
    if (!links.effects->SpawnShowUpModel(*this, cls, index)) return;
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

    // The target's defend actions run before the damage is worked out, so changes they make to
    // CurrentBattleData count in this blow.
    cardHurt->OnActionDefend(this);
    int32_t diff = 0;
    const int32_t dmg = DamageRule::CaculatorDamage(CurrentBattleData, cardHurt->CurrentBattleData, diff);
    if (diff != 0) {
        PlayBattle("battle_card_buff_single");
        // Changes only the number shown on the card; dmg is already fixed and CurrentBattleData
        // stays as it is.
        ChangeAtk(diff, true, {});
    }
    // Runs after dmg is fixed, so a change of damage made by an attack action does not alter this
    // blow. MissChance and IsDoubleAttack are read later, so changes to those do count.
    OnActionAttack(cardHurt);
    // Counts extra blows; at 0 the repeat of a double attack is still unused.
    _curentAttack = 0;

    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> hurt(cardHurt);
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

// Settles one blow: block, then miss, then death, repeat or hand-over. At most one of the
// callbacks runs: onComplete when the target dies for good, onEndTurn when it survives or revives.
// dmg is the figure before block, and a repeated blow uses it again without a new calculation.
void CardBattle::OnCompleteAttack(CardBattle* cardHurt, int32_t dmg, int32_t diff, Callback onComplete,
                                  Callback onEndTurn) {
    if (!cardHurt) return;
    CardBattle& target = *cardHurt;
    VfxHurt(cardHurt);
    if (links.effects) PlayBattle(links.effects->GetSfxImpact(static_cast<int32_t>(target.CardClass)));

    int32_t damage = DamageRule::DamageAfterBlock(dmg, target.BlockPercent);
    if (target.BlockPercent > 0.0f && links.effects) {
        links.effects->SpawnAbilityEffect(target, static_cast<int32_t>(target.CardClass), 0, true);
    }
    // MissChance is the attacker's, as a fraction: at 0.3 a roll of 0.29 misses and 0.3 hits. A
    // miss still goes through TakeDamage with 0, so the voice and the camera shake stay.
    const float roll = platform::Engine::Current().Random().Value();
    if (roll < MissChance) {
        SpawnMessage(target.healthText.Get(), "MISS", platform::Color(1, 1, 1, 1), 4.0f);
        damage = 0;
    }

    if (target.TakeDamage(damage)) {
        // Death actions run before IsRevive is read, so one that sets it still counts.
        target.OnActionCardDeath(nullptr);
        if (target.IsRevive) {
            // A revived target carries on like a survivor and can still strike back, but the
            // attacker's second blow is skipped.
            target.OnRevive(std::move(onEndTurn));
        } else {
            target.OnDeath(this, std::move(onComplete));
        }
        return;
    }

    // The first pass finds 0, raises it to 1 and strikes again; the second finds 1 and goes on to
    // the hand-over, so there are at most two blows.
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

    // In the first half of an exchange this delays the counterattack, in the second half the end
    // of the turn.
    AfterRealtime(kCounterAttackDelay, std::move(onEndTurn));
}

// Takes the same steps as Attack with the roles swapped, but has no callback from a caller: both
// outcomes lead to OnEndTurn.
void CardBattle::CounterAttack(CardBattle* card) {
    if (!card) return;
    isCardOnAttacking = true;
    card->OnActionDefend(this);
    int32_t diff = 0;
    const int32_t dmg = DamageRule::CaculatorDamage(CurrentBattleData, card->CurrentBattleData, diff);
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
            // If the attacker dies, only this card ends its turn, because the other is leaving the
            // board; if it survives, both are reported.
            self->OnCompleteAttack(
                attacker.Get(), dmg, diff, [self] { if (self) self->OnEndTurn(nullptr, 0.0f); },
                [self, attacker] { if (self) self->OnEndTurn(attacker.Get(), 0.0f); });
        },
        diff != 0 ? _buffShowTime : 0.0f);
}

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

// Returns true when no health is left. Negative damage heals, which OnRevive relies on, and there
// is no cap at the starting health.
bool CardBattle::TakeDamage(int32_t damage) {
    const int32_t from = curentHp;
    // Taken in 64 bits so that healing a large value cannot overflow. With 30 health, 45 damage
    // gives -15, which is held at 0.
    const int64_t left = static_cast<int64_t>(curentHp) - damage;
    curentHp = static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
    // The three copies of the health move together, so ResetCard and ResetToCacheData start from
    // the figure after the blow.
    CurrentBattleData.Hp = curentHp;
    DataCache.Hp = curentHp;
    PlayBattle("battle_card_voice_attack_" + std::to_string(platform::Engine::Current().Random().Range(1, 4)));
    if (links.camera) links.camera->ShakeCamera(0.1f, 0.35f);
    if (healthText && healthText->transform().Parent()) ShowHealthHit(from, curentHp);
    return curentHp <= 0;
}

// Expects health to be at 0 from the fatal blow, so the healing below sets it exactly. With
// RevivePercent 0.5, starting damage 81 and starting health 301, the card returns with 40 and 150.
void CardBattle::OnRevive(Callback cb) {
    const int32_t dmgSet = ShareOf(RevivePercent, BaseBattleData.Damage);
    IsRevive = false;
    platform::Ref<CardBattle> self(this);
    if (_fillText) {
        _fillText->FillFloatText(attackText.Get(), static_cast<float>(CurrentBattleData.Damage),
                                 static_cast<float>(std::max(0, dmgSet)), 0.0f, kCountUpSeconds, [self, dmgSet] {
                                     if (!self) return;
                                     self->CurrentBattleData.Damage = dmgSet;
                                     self->DataCache.Damage = dmgSet;
                                 });
    } else {
        CurrentBattleData.Damage = dmgSet;
        DataCache.Damage = dmgSet;
    }
    TakeDamage(-ShareOf(RevivePercent, BaseBattleData.Hp));
    // Reset only now, since both shares above are taken from it.
    RevivePercent = 0.0f;
    SetShown(cardGraphic, false);
    if (links.effects) links.effects->SpawnAbilityEffect(*this, static_cast<int32_t>(CardClass), 1, true);
    AfterRealtime(_reviveTime, [self] {
        if (self) SetShown(self->cardGraphic, true);
    });
    // Half a second after the card is shown again, so the exchange does not resume on a hidden
    // card.
    AfterRealtime(_reviveTime + 0.5f, std::move(cb));
}

// Acts after _delayDeath, in a fixed order: the card leaves the controller's board first, then its
// own OnCardDeath and the killer's kill actions run, and cbEndRound comes last, so it sees the
// board without the card.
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
        if (killer) killer->OnActionKill(nullptr);
        if (cbEndRound) cbEndRound();
    });
}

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
// Shown changes

void CardBattle::ChangeAtk(int32_t value, bool isBuff, Callback cb) {
    // Touches the label only. With Damage 50 and value 12 it counts from 50 to 62, and ResetCard
    // later writes 50 again; a value of -70 stops at 0. cb goes to the counter, or runs at once
    // when there is none.
    if (isBuff) {
        PlayVFXBuff();
    } else {
        PlayVFXDebuff();
    }
    const int32_t from = CurrentBattleData.Damage;
    const int32_t to = std::max(0, from + value);
    if (!_fillText) {
        if (attackText) attackText->SetText(std::to_string(to));
        if (cb) cb();
        return;
    }
    _fillText->FillFloatText(attackText.Get(), static_cast<float>(from), static_cast<float>(to), 0.0f, kCountUpSeconds,
                             std::move(cb));
}

void CardBattle::ChangeHp(int32_t value, bool isBuff, Callback cb) {
    if (isBuff) {
        PlayVFXBuffHP();
    } else {
        PlayVFXDebuff();
    }
    curentHp += value;
    const int32_t from = CurrentBattleData.Hp;
    const int32_t to = std::max(0, from + value);
    if (!_fillText) {
        if (healthText) healthText->SetText(std::to_string(to));
        if (cb) cb();
        return;
    }
    _fillText->FillFloatText(healthText.Get(), static_cast<float>(from), static_cast<float>(to), 0.0f, kCountUpSeconds,
                             std::move(cb));
}

void CardBattle::ResetCard(CardBattle* card) {
    if (!card) return;
    // The labels belong to the argument but the figures are this card's; the calls here pass the
    // card itself.
    if (card->attackText) card->attackText->SetText(std::to_string(CurrentBattleData.Damage));
    if (card->healthText) card->healthText->SetText(std::to_string(CurrentBattleData.Hp));
}

void CardBattle::ResetToCacheData(bool isDmg, bool isHp, const DataAbility& dataAbility) {
    CardBattleData& current = CurrentBattleData;
    CardBattleData& cache = DataCache;
    // Chosen before the figures move. One figure below the cache is enough for the buff effect,
    // even if the other is above it.
    if (current.Damage < cache.Damage || current.Hp < cache.Hp) {
        PlayVFXBuff();
    } else if (current.Damage > cache.Damage || current.Hp > cache.Hp) {
        PlayVFXDebuff();
    }
    const float share = dataAbility.Value / 100.0f;
    if (isDmg) {
        // Below the starting damage the cached figure is restored. Otherwise the share is taken
        // off: with base 100, current 150, cache 100 and Value 50, 150 - 50 gives 100.
        if (current.Damage < BaseBattleData.Damage) {
            current.Damage = cache.Damage;
        } else {
            current.Damage -= static_cast<int32_t>(std::nearbyint(share * static_cast<float>(cache.Damage)));
            cache.Damage = current.Damage;
        }
    }
    if (isHp) {
        // Only health above the start is reduced: base 200, current 260, cache 200 and Value 30
        // give 200. Lower health stays, and the cache takes it over.
        if (current.Hp > BaseBattleData.Hp) {
            current.Hp -= static_cast<int32_t>(std::nearbyint(share * static_cast<float>(cache.Hp)));
        }
        cache.Hp = current.Hp;
    }
    ResetCard(this);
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
// Fires when health reaches 0, even if the card then revives; OnCardDeath fires only when OnDeath
// takes the card off the board.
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

void CardBattle::AfterRealtime(float seconds, Callback call) {
    // Optional callbacks can be passed straight in, since an empty one schedules nothing.
    if (!call) return;
    InvokeRealtime("CardBattle", seconds, std::move(call));
}
