/*
 * Counts a turn down with one tween whose value falls from 10 to 0, and marks the side to move by
 * switching arrows and fading marks. Starting a turn resets the visuals, replaces the countdown
 * held in _tween and passes each new value to ShowSecondsLeft. When the countdown ends, the battle
 * is told only if it was the opponent's turn. Tween callbacks hold Refs and test them, since their
 * targets can be destroyed while a tween runs.
 */
#include "battle/board/time_down_pvp.h"

#include <cmath>
#include <utility>

#include "battle/board/game_battle.h"
#include "platform/tween/tweens.h"

namespace {

constexpr float kBlinkAlpha = 0.3f;
constexpr float kBlinkSeconds = 0.5f;
// 20 half cycles of 0.5 s last 10 s, the same as kTurnSeconds, and an even number ends the blink
// back at full alpha. Change these values together.
constexpr int kBlinkHalfCycles = 20;
constexpr float kMarkFadeSeconds = 0.25f;
constexpr float kMarkDimAlpha = 0.588f;
const platform::Color kPlayerTextColor{0.49f, 0.96f, 1.0f, 1.0f};
const platform::Color kEnemyTextColor{1.0f, 0.84f, 0.25f, 1.0f};

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void FadeAlpha(const platform::Ref<platform::render::WorldRenderer>& sprite, float alpha, float seconds) {
    if (!sprite) return;
    platform::Ref<platform::render::WorldRenderer> target = sprite;
    platform::Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                                [target](float a) {
                                    if (target) target->SetAlpha(a);
                                },
                                alpha, seconds, sprite.Get());
}

// The marks of one side fade to the two alphas.
void FadeMarks(const std::vector<platform::Ref<platform::render::WorldRenderer>>& marks, float first, float second) {
    // The size checks allow a side with fewer than two marks; any beyond the second are left
    // alone.
    if (marks.size() > 0) FadeAlpha(marks[0], first, kMarkFadeSeconds);
    if (marks.size() > 1) FadeAlpha(marks[1], second, kMarkFadeSeconds);
}

}  // namespace

void TimeDownPvp::ShowTimer() { gameObject().SetActive(true); }

void TimeDownPvp::FillTimeCooldown(bool isPlayer) {
    if (_txtTimeFillCooldown) _txtTimeFillCooldown->gameObject().SetActive(false);
    if (_sprFill) _sprFill->gameObject().SetActive(false);

    SetActive(_sprArrowPlayer, isPlayer);
    SetActive(_sprArrowEnemy, !isPlayer);
    if (_sprFill) _sprFill->sprite = isPlayer ? _sprFillPlayer : _sprFillEnemy;
    Blink(isPlayer ? _sprArrowPlayer : _sprArrowEnemy);
    if (_txtTimeFillCooldown) _txtTimeFillCooldown->SetColor(isPlayer ? kPlayerTextColor : kEnemyTextColor);
    if (isPlayer) {
        FadeMarks(_sprEnemyTurn, 0.0f, 0.0f);
        FadeMarks(_sprPlayerTurn, kMarkDimAlpha, 1.0f);
    } else {
        FadeMarks(_sprEnemyTurn, kMarkDimAlpha, 1.0f);
        FadeMarks(_sprPlayerTurn, 0.0f, 0.0f);
    }

    if (_sprFill) _sprFill->MaterialInstance()->SetFloat(kArcProperty, 0.0f);
    // An old countdown left running would write the text and ring against the new one and could
    // still end the turn.
    _tween.Kill();

    // Shared by the getter and setter, which both outlive this function and must see the same
    // value.
    auto x = std::make_shared<float>(kTurnSeconds);
    platform::Ref<TimeDownPvp> self(this);
    // Linear easing over kTurnSeconds makes the value equal the seconds left: 3 s into the turn it
    // is 7.
    _tween = platform::Tweens::To<float>([x] { return *x; },
                                         [x, self](float v) {
                                             *x = v;
                                             if (self) self->ShowSecondsLeft(v);
                                         },
                                         0.0f, kTurnSeconds, this)
                 .SetEase(platform::Ease::Linear)
                 .OnComplete([self, isPlayer] {
                     if (!self) return;
                     // Cleared before the battle is told, because that call may start the next
                     // countdown, whose handle would otherwise be wiped here.
                     self->_tween = {};
                     if (!isPlayer && self->gameBattle) self->gameBattle->CheckTimeFillCooldown();
                 });
}

void TimeDownPvp::HideFillTimeCooldown() { _tween.Kill(); }

void TimeDownPvp::OnDestroy() { _tween.Kill(); }

void TimeDownPvp::ShowSecondsLeft(float x) {
    // Truncated, so 9.9 shows as 9 and the last second shows 0.
    if (_txtTimeFillCooldown) _txtTimeFillCooldown->SetText(std::to_string(static_cast<int>(std::trunc(x))));
    // The arc grows as time runs out: 10 s left gives 0 degrees, 7.5 gives 90 and 0 gives 360.
    if (_sprFill) _sprFill->MaterialInstance()->SetFloat(kArcProperty, 360.0f * (1.0f - x / kTurnSeconds));
}

void TimeDownPvp::Blink(const platform::Ref<platform::GameObject>& arrow) {
    if (!arrow) return;
    auto* sprite = arrow->GetComponent<platform::render::WorldRenderer>();
    if (!sprite) return;
    // A blink still running from this side's last turn would fight the new one and, ending where
    // the new one started, leave the arrow dimmed: it starts again from full alpha.
    platform::Tweens::Kill(sprite);
    sprite->SetAlpha(1.0f);
    platform::Ref<platform::render::WorldRenderer> target(sprite);
    // The sprite is also passed as the tween's owner, which is how the Kill above finds the blink
    // on the next turn.
    platform::Tweens::To<float>([target] { return target ? target->Alpha() : 0.0f; },
                                [target](float a) {
                                    if (target) target->SetAlpha(a);
                                },
                                kBlinkAlpha, kBlinkSeconds, sprite)
        .SetLoops(kBlinkHalfCycles, platform::LoopType::Yoyo);
}

// Points a cloned timer at the clone's own objects, so that it reports to its own battle. The two
// ring pictures are shared assets and need no remapping. A new scene reference must be added here
// too.
void TimeDownPvp::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_txtTimeFillCooldown);
    map.Remap(_sprArrowPlayer);
    map.Remap(_sprArrowEnemy);
    map.Remap(_sprFill);
    for (auto& mark : _sprPlayerTurn) map.Remap(mark);
    for (auto& mark : _sprEnemyTurn) map.Remap(mark);
    map.Remap(gameBattle);
}
