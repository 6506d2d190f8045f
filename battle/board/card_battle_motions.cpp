// CardBattle: motions and effects. The exchange rules (card_battle.cpp) call these and wait only
// for the hit that StartTypeAttack reports. Effect templates come from the battle's effect tables
// (BattleVFX through links.effects, VFXManager); a missing template makes nothing, except that a
// projectile without one flies as an empty object so the hit keeps its timing.
#include <algorithm>
#include <cmath>

#include "battle/board/card_battle.h"
#include "battle/seams/i_card_battle_catalogue.h"
#include "battle/effects/show_card_action.h"
#include "battle/abilities/so_card_ability.h"
#include "battle/effects/vfx_manager.h"
#include "framework/audio/audio_manager.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace {

constexpr float kHitEffectSeconds = 1.25f;
constexpr float kExplosionSeconds = 1.0f;

// Takes a null effect, so callers can pass the VFXManager result straight in. The delayed Destroy
// lets the effect play out before it goes.
void ScaleAndExpire(platform::GameObject* effect, float scale, float seconds) {
    if (!effect) return;
    effect->transform().SetLocalScale(platform::Vector3(scale, scale, scale));
    platform::Destroy(effect, seconds);
}

}  // namespace

// Waits `delay` in real time, then takes one of two paths by TypeAttack: Range sends a projectile,
// anything else moves the card itself. onComplete is the hit report; it comes from the landing
// projectile, from the end of the move, or from the show-up's attack event for an Ultimate. Both
// cards are held as Refs because either may be destroyed during the wait.
void CardBattle::StartTypeAttack(CardBattle* cardHurt, bool isCounterAttack, Callback onComplete, float delay) {
    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> hurt(cardHurt);
    InvokeRealtime("CardBattle", delay, [self, hurt, isCounterAttack, onComplete = std::move(onComplete)] {
        if (!self) return;
        CardBattle& card = *self;
        const bool ultimate = card.CardRarity == ECardRarity::Ultimate;
        // Must come before the branch: both paths ask GetShowCardAction() to decide whether the
        // show-up or the ordinary motion reports the hit.
        if (ultimate) card.SpawnShowCardAction(card.UltimateIndex());
        platform::Transform* target = hurt ? &hurt->transform() : nullptr;

        if (card.cardData->TypeAttack == static_cast<int32_t>(EtypeAttack::Range)) {
            if (card.links.effects) card.PlayBattle(card.links.effects->GetSfxRangeAttack(card.cardData->Class));
            // With a show-up the callback is handed over and no projectile is made. An Ultimate
            // whose show-up could not be made goes on to the ordinary projectile, so its hit is
            // still reported.
            if (ultimate && card.GetShowCardAction()) {
                card.OnCardUltimateAttack(target, onComplete);
                return;
            }
            platform::Vector3 from = card.transform().Position();
            from.y = 0.5f;
            platform::GameObject* made = VFXManager::Instance()->PlayVFXProjectileBattle(card.cardData->Class, from);
            if (!made) {
                made = platform::GameObject::Create("Projectile");
                made->transform().SetPosition(from);
            }
            made->transform().SetLocalScale(platform::Vector3(3, 3, 3));
            // The landing point is read once, so the projectile does not follow a target that
            // moves. Without a target it is the starting point.
            const platform::Vector3 to = target ? target->Position() : from;
            made->transform().LookAt(to);
            platform::Ref<platform::GameObject> projectile(made);
            // OnUpdate and OnComplete each hold a copy of `report`, so the flag has to be shared
            // between them. It keeps the exchange from going on twice when the target vanishes
            // near the landing.
            auto reported = std::make_shared<bool>(false);
            auto report = [reported, onComplete] {
                if (*reported) return;
                *reported = true;
                if (onComplete) onComplete();
            };
            platform::Tween jump = platform::Tweens::Jump(made->transform(), to, 5.0f, 1, 0.4f);
            jump.SetEase(platform::Ease::InSine)
                .OnUpdate([hurt, projectile, report] {
                    // The target went while the projectile flew: it vanishes and the exchange goes on.
                    if (hurt) return;
                    if (projectile) {
                        // The tween is killed before its object is destroyed, so it does not go on
                        // driving a dead transform. A target that was null from the start also
                        // ends here, on the first update.
                        platform::Tweens::Kill(&projectile->transform());
                        platform::Destroy(projectile.Get());
                    }
                    report();
                })
                .OnComplete([projectile, report] {
                    report();
                    if (projectile) platform::Destroy(projectile.Get());
                });
            return;
        }

        AudioManager::Instance()->PlayBattle(isCounterAttack ? "battle_card_counterattack" : "battle_card_attack");
        Callback moveDone = onComplete;
        if (ultimate && card.GetShowCardAction()) {
            card.OnCardUltimateAttack(target, onComplete);
            // The card still makes its move, but the move must not report as well, or one attack
            // would hit twice.
            moveDone = nullptr;  // the hit comes from the timeline's attack event
        }
        platform::Vector3 end;
        if (isCounterAttack) {
            end = card.transform().Position();
            // A counter-attack is a short lunge of 2 units from the card's own place: toward +z
            // for a player card, toward -z for an opponent card.
            end.z += card.isCardUser ? 2.0f : -2.0f;
        } else {
            // A target released before the motion starts still gets the motion toward where the
            // card stood; the hit then finds no target and the exchange stops there.
            end = target ? target->Position() : card.transform().Position();
            // The attacker stops 10 units short of the target on its own side. With a target at z
            // = 12, a player card ends at z = 2 and an opponent card at z = 22.
            end.z += card.isCardUser ? -10.0f : 10.0f;
        }
        end.y += 1.0f;
        platform::Tween move = platform::Tweens::Move(card.transform(), end, isCounterAttack ? 0.1f : 0.15f);
        move.SetEase(platform::Ease::OutCirc);
        if (moveDone) move.OnComplete(std::move(moveDone));
    });
}

// Makes at most one show-up at a time. With no catalogue, address or template it leaves none, and
// callers then see GetShowCardAction() empty and use the ordinary attack.
void CardBattle::SpawnShowCardAction(int32_t index) {
    if (GetShowCardAction() || !links.catalogue) return;
    const SO_CardAbility& asset = links.catalogue->GetCardAbilityAsset();
    const std::string* address = asset.GetShowCardAction(cardData->Class, index);
    if (!address) return;
    auto* action = platform::Engine::Current().Templates().Instantiate<ShowCardAction>(*address, &transform());
    if (!action) return;
    showCardAction_ = action;
    // The player's show-up is turned half a circle about z; the opponent's keeps its own
    // orientation.
    action->transform().SetLocalEulerAngles(isCardUser ? platform::Vector3(0, 0, 180) : platform::Vector3(0, 0, 0));
    action->InitEvent(asset.GetVFXUltimate(cardData->Class));
}

void CardBattle::OnCardUltimateAttack(platform::Transform* target, Callback actionComplete) {
    if (ShowCardAction* action = GetShowCardAction()) {
        action->OnEventAttack(target, std::move(actionComplete));
    } else if (actionComplete) {
        // Without a show-up the callback runs at once, so an exchange waiting for the hit does not
        // stall.
        actionComplete();
    }
}

// Called on the attacker: the effect follows this card's class and attack type, while the place
// and the shrink belong to the hurt card.
void CardBattle::VfxHurt(CardBattle* cardHurt) {
    if (!cardHurt) return;
    platform::Vector3 at = cardHurt->transform().Position();
    at.y = 3.0f;
    const int32_t index = cardData->Class;
    if (cardData->TypeAttack == static_cast<int32_t>(EtypeAttack::Range)) {
        ScaleAndExpire(VFXManager::Instance()->PlayVFXImpactProjectileBattle(index, at), 4.0f, kHitEffectSeconds);
    } else {
        ScaleAndExpire(VFXManager::Instance()->PlayVFXHitMeleeBattle(index, at), 5.0f, kHitEffectSeconds);
    }
    platform::Ref<CardBattle> hurt(cardHurt);
    // The hurt card shrinks to half size in 0.2 s and returns in 0.1 s. It ends at scale 1
    // whatever scale it had before; the Ref covers a card destroyed between the two motions.
    platform::Tweens::Scale(cardHurt->transform(), 0.5f, 0.2f)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([hurt] {
            if (hurt) platform::Tweens::Scale(hurt->transform(), 1.0f, 0.1f);
        });
}

void CardBattle::VfxDie(CardBattle* card) {
    if (!card) return;
    platform::Vector3 at = card->transform().Position();
    at.y = 1.0f;
    ScaleAndExpire(VFXManager::Instance()->PlayVFXExplosionBattle(at), 7.0f, kExplosionSeconds);
}

// Shows a floating copy of `txt`, leaving the template text itself unchanged. The copy lives for
// one second: scaling and moving take 1.0 s, and the fade starts at 0.75 s and lasts 0.25 s, so
// all of them end together.
void CardBattle::SpawnMessage(platform::ui::Text* txt, const std::string& messsage, platform::Color color, float scale) {
    if (!txt) return;
    platform::GameObject* copy = platform::Instantiate(txt->gameObject(), &txt->transform());
    auto* text = copy->GetComponent<platform::ui::Text>();
    if (!text) {
        platform::Destroy(copy);
        return;
    }
    text->SetText(messsage);
    text->SetColor(color);
    platform::Ref<platform::GameObject> message(copy);
    // Fade out in the last quarter second, on real time as the exchange's waits.
    InvokeRealtime("CardBattle", 0.75f, [message] {
        if (!message) return;
        if (auto* label = message->GetComponent<platform::ui::Text>()) {
            platform::Color clear = label->GetColor();
            // Only alpha changes, so the text fades in its own colour.
            clear.a = 0.0f;
            platform::Tweens::ColorOf(*label, clear, 0.25f);
        }
    });
    TW_Scale(copy->transform(), scale, 1.0f, {});
    // The copy is destroyed from this motion alone; the scale motion gets an empty callback.
    TW_MoveBackward(copy->transform(), 50.0f, 1.0f, [message] {
        if (message) platform::Destroy(message.Get());
    });
}

void CardBattle::TW_Scale(platform::Transform& tf, float scale, float duration, Callback cb) {
    platform::Tween tween = platform::Tweens::Scale(tf, scale, duration);
    tween.SetEase(platform::Ease::Linear);
    if (cb) tween.OnComplete(std::move(cb));
}

void CardBattle::TW_MoveBackward(platform::Transform& tf, float moveDistance, float duration, Callback cb) {
    // The end point is (0, 0, -moveDistance) in the parent's space, not an offset from the present
    // place: a distance of 50 leads to (0, 0, -50).
    platform::Tween tween = platform::Tweens::LocalMove(tf, platform::Vector3(0, 0, -moveDistance), duration);
    tween.SetEase(platform::Ease::Linear);
    if (cb) tween.OnComplete(std::move(cb));
}

platform::GameObject* CardBattle::SpawnVFX(const std::string& vfx) {
    if (vfx.empty()) return nullptr;
    // The effect hangs under _vfxContain when there is one, else under the card itself.
    return platform::Engine::Current().Templates().Instantiate(vfx, _vfxContain ? _vfxContain.Get() : &transform());
}

// `held` refers to the card's own member, so the effect made at the first call is kept and played
// again later. If it has been destroyed since, the next call makes a new one.
void CardBattle::PlayStanding(platform::Ref<platform::ParticleSystem>& held, EStandingEffect kind) {
    if (!held && links.effects) held = links.effects->SpawnStandingEffect(*this, kind);
    if (held) held->Play();
}

void CardBattle::PlayVFXBuff() { PlayStanding(_vfxBuff, EStandingEffect::Buff); }
void CardBattle::PlayVFXDebuff() { PlayStanding(_vfxDebuff, EStandingEffect::Debuff); }
void CardBattle::PlayVFXBuffHP() { PlayStanding(_vfxBuffHP, EStandingEffect::Heal); }
void CardBattle::PlayVFXShowup() { PlayStanding(_vfxShowUp, EStandingEffect::Showup); }

void CardBattle::ShowHealthHit(int32_t from, int32_t to) {
    if (!healthText) return;
    platform::Transform* parent = healthText->transform().Parent();
    if (parent) {
        platform::Tweens::Scale(*parent, 2.5f, 0.1f).SetEase(platform::Ease::OutFlash);
        // This second scale waits for the first: the parent grows to 2.5 by 0.1 s, stays there
        // until 0.3 s and is back at 1.0 by 0.4 s.
        platform::Tweens::Scale(*parent, 1.0f, 0.1f).SetDelay(0.3f).SetEase(platform::Ease::InFlash);
    }
    platform::Ref<platform::ui::Text> label = healthText;
    // The counted value is shared because the getter and setter run long after this call has
    // returned.
    auto shown = std::make_shared<float>(static_cast<float>(from));
    // The card is passed as the tween's target, so Tweens::Kill on the card, as
    // GameBattle::Surrender does, stops the count too.
    platform::Tweens::To<float>([shown] { return *shown; },
                                [shown, label](float v) {
                                    *shown = v;
                                    // Rounds to the nearest whole number instead of cutting off:
                                    // 57.6 shows as 58.
                                    if (label) label->SetText(std::to_string(static_cast<int32_t>(std::nearbyint(v))));
                                },
                                static_cast<float>(to), 0.35f, this);
}

// Sets each keyword on or off explicitly, so a frame reused for a card of lower rarity loses the
// effects of the former one. FX1 starts at Unique itself; FX2 needs a rarity above Epic.
void CardBattle::DetermineBorderEffect(const CardDataSO& card) {
    if (!cardBorderMeshRenderer) return;
    const std::shared_ptr<platform::render::Material> frame = cardBorderMeshRenderer->MaterialInstance();
    const int32_t rarity = card.GetRarityFinal();
    if (rarity < static_cast<int32_t>(ECardRarity::Unique)) {
        frame->DisableKeyword("_ON_FX1_ON");
    } else {
        frame->EnableKeyword("_ON_FX1_ON");
    }
    if (rarity > static_cast<int32_t>(ECardRarity::Epic)) {
        frame->EnableKeyword("_ON_FX2_ON");
    } else {
        frame->DisableKeyword("_ON_FX2_ON");
    }
}
