// CardBattle: motions and effects. The exchange rules (card_battle.cpp) call these and wait only
// for the hit that StartTypeAttack reports.
//
// Built so far: the melee lunge (used for every attack type until the ranged projectile and the
// Ultimate show-card timeline join the battle effect tables), the hit squash, the floating
// message and the health display. The standing buff, debuff, heal and show-up effects and the
// death explosion come from the battle effect tables and do nothing yet.
#include <algorithm>
#include <cmath>

#include "battle/card_battle.h"
#include "framework/audio/audio_manager.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

void CardBattle::StartTypeAttack(CardBattle* cardHurt, bool isCounterAttack, Callback onComplete, float delay) {
    platform::Ref<CardBattle> self(this);
    platform::Ref<CardBattle> hurt(cardHurt);
    InvokeRealtime("CardBattle", delay, [self, hurt, isCounterAttack, onComplete = std::move(onComplete)] {
        if (!self) return;
        CardBattle& card = *self;
        AudioManager::Instance()->PlayBattle(isCounterAttack ? "battle_card_counterattack" : "battle_card_attack");
        platform::Vector3 end;
        if (isCounterAttack) {
            end = card.transform().Position();
            end.z += card.isCardUser ? 2.0f : -2.0f;
        } else {
            // A target released before the motion starts still gets the motion toward where the
            // card stood; the hit then finds no target and the exchange stops there.
            end = hurt ? hurt->transform().Position() : card.transform().Position();
            end.z += card.isCardUser ? -10.0f : 10.0f;
        }
        end.y += 1.0f;
        platform::Tweens::Move(card.transform(), end, isCounterAttack ? 0.1f : 0.15f)
            .SetEase(platform::Ease::OutCirc)
            .OnComplete(onComplete);
    });
}

void CardBattle::VfxHurt(CardBattle* cardHurt) {
    if (!cardHurt) return;
    platform::Ref<CardBattle> hurt(cardHurt);
    platform::Tweens::Scale(cardHurt->transform(), 0.5f, 0.2f)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([hurt] {
            if (hurt) platform::Tweens::Scale(hurt->transform(), 1.0f, 0.1f);
        });
}

void CardBattle::VfxDie(CardBattle* card) { (void)card; }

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
            clear.a = 0.0f;
            platform::Tweens::ColorOf(*label, clear, 0.25f);
        }
    });
    platform::Tweens::Scale(copy->transform(), scale, 1.0f).SetEase(platform::Ease::Linear);
    platform::Tweens::LocalMove(copy->transform(), platform::Vector3(0, 0, -50.0f), 1.0f)
        .SetEase(platform::Ease::Linear)
        .OnComplete([message] {
            if (message) platform::Destroy(message.Get());
        });
}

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

void CardBattle::PlayVFXBuff() {}
void CardBattle::PlayVFXDebuff() {}
void CardBattle::PlayVFXBuffHP() {}
void CardBattle::PlayVFXShowup() {}

void CardBattle::ShowHealthHit(int32_t from, int32_t to) {
    if (!healthText) return;
    platform::Transform* parent = healthText->transform().Parent();
    if (parent) {
        platform::Tweens::Scale(*parent, 2.5f, 0.1f).SetEase(platform::Ease::OutFlash);
        platform::Tweens::Scale(*parent, 1.0f, 0.1f).SetDelay(0.3f).SetEase(platform::Ease::InFlash);
    }
    platform::Ref<platform::ui::Text> label = healthText;
    auto shown = std::make_shared<float>(static_cast<float>(from));
    platform::Tweens::To<float>([shown] { return *shown; },
                                [shown, label](float v) {
                                    *shown = v;
                                    if (label) label->SetText(std::to_string(static_cast<int32_t>(std::nearbyint(v))));
                                },
                                static_cast<float>(to), 0.35f, this);
}
