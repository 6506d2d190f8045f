// CurrencyCounter: the behaviour the three HUD counters (GoldUI, GemUI, TicketUI) share: the add
// operation with its floating "+N" label, effect and count-up, the shown text, and the coin-flight
// callbacks of the counters that fly coins. Each counter keeps its own scene fields (named as the
// scene names them) and hands them to these operations as a CounterParts.
//
// One add, for a balance B and an amount a on a counter with display factor f:
//   1. a copy of the label template pops up under the counter's parent with "+a*f" (or "a*f" when
//      a <= 0), scales to 1 with an out-back ease and shakes its rotation for 0.5 s; gone after 1 s;
//   2. from = B; with isAddData the balance becomes max(0, B + a), else (the caller already wrote
//      it) from = max(0, B - a);
//   3. after `delay` seconds of real time the effect plays (when asked);
//   4. the text counts from from*f to (from+a)*f over 0.5 s after `delay`, then shows the balance
//      times f and the completion runs; on an inactive counter the completion runs at once.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/tween/fill_text.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace home::internal {

using Action = std::function<void()>;

// One stored currency: how to read and write it, and the factor between stored and shown value.
struct CurrencyBalance {
    int32_t (*get)();
    void (*set)(int32_t);
    int32_t factor = 1;
};

// A counter's scene parts; any may be missing (then that part of an add is skipped).
struct CounterParts {
    platform::ui::Text* text = nullptr;
    platform::ParticleSystem* effect = nullptr;
    Tolm::FillText* fillText = nullptr;
    platform::GameObject* labelTemplate = nullptr;
};

// Seconds of the count-up and of the label's pop.
inline constexpr float kCountSeconds = 0.5f;
// Seconds the floating label lives.
inline constexpr float kLabelLifetime = 1.0f;

// The floating label's text for a change of `shown` (already multiplied by the factor).
std::string ChangeLabelText(int64_t shown);

// Steps 1 to 4 of the block above, on `counter`.
void AddToCounter(platform::Component& counter, const CounterParts& parts, CurrencyBalance balance, int32_t amount,
                  float delay, bool playEffect, Action onCompleted, bool isAddData);

// The text of `text` = value in decimal (when the text is set).
void ShowValue(platform::ui::Text* text, int64_t value);

}  // namespace home::internal
