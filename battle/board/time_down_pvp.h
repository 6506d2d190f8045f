// TimeDownPvp: the battle's 10 s turn timer with its turn indicators. The battle starts it for the
// side whose turn it is and stops it when an attack begins; when the opponent's time runs out the
// turn passes to the player (GameBattle::CheckTimeFillCooldown); the player's running out does
// nothing.
//
// What the player sees is the arrow at the side whose turn it is (blinking for 10 s) and the turn
// marks; the seconds text and the ring are kept up to date but stay switched off. The countdown runs
// on game time (it stops while the game is paused); the blink and the mark fades are separate
// tweens that a stop leaves running.
//
// The battle template wires the references below and `gameBattle`.
#pragma once

#include <memory>
#include <vector>

#include "battle/seams/i_turn_timer.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class GameBattle;

class TimeDownPvp : public platform::Component, public ITurnTimer {
public:
    static constexpr float kTurnSeconds = 10.0f;
    static constexpr const char* kArcProperty = "_Arc2";

    platform::Ref<platform::ui::Text> _txtTimeFillCooldown;                    // the seconds left
    std::shared_ptr<const platform::ui::Sprite> _sprFillPlayer, _sprFillEnemy;  // ring picture per side
    platform::Ref<platform::GameObject> _sprArrowPlayer, _sprArrowEnemy;  // each with a WorldRenderer
    platform::Ref<platform::render::WorldRenderer> _sprFill;              // the ring; "_Arc2" on its material
    std::vector<platform::Ref<platform::render::WorldRenderer>> _sprPlayerTurn, _sprEnemyTurn;  // two marks each
    platform::Tween _tween;                                                     // the running countdown
    platform::Ref<GameBattle> gameBattle;  // told when the opponent's time runs out

    // ---- ITurnTimer ----
    // Shows the timer object.
    void ShowTimer() override;
    // Starts the countdown from 10 for a side (a running one is killed first).
    void FillTimeCooldown(bool isPlayer) override;
    // Kills the countdown where it is; nothing is hidden and "_Arc2" keeps its value.
    void HideFillTimeCooldown() override;

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Blink(const platform::Ref<platform::GameObject>& arrow);
    void ShowSecondsLeft(float x);
};
