/*
 * Shows the tutorial picture for a step and lets a release of the primary pointer move the
 * tutorial on. InitTut stores the callback and sets IsStartGame, which Update tests before it
 * looks at input, so nothing runs before that call. ChangeMessage does not depend on it and may
 * come first.
 */
#include "battle/board/tutorial_card_battle.h"

#include "platform/clone_map.h"
#include "platform/input/input.h"
#include "platform/log.h"

void TutorialCardBattle::InitTut(Callback cb, ETutorial et) {
    (void)et;
    cb_NextStep = std::move(cb);
    IsStartGame = true;
}

void TutorialCardBattle::ChangeMessage(int step) {
    if (step < 0 || step >= static_cast<int>(sprStep.size())) {
        platform::Log::Warning("TutorialCardBattle: no message picture for step " + std::to_string(step));
        return;
    }
    if (!sprTut) return;
    sprTut->sprite = sprStep[static_cast<size_t>(step)];
    // Only x is fixed; y and z come from the anchor, or from the picture itself when there is no
    // anchor.
    platform::Vector3 at = tmpMessage ? tmpMessage->Position() : sprTut->transform().Position();
    at.x = kMessageX;
    sprTut->transform().SetPosition(at);
}

namespace {

// The primary pointer went up this frame: the left mouse button or the first finger.
bool PrimaryReleased() {
    if (platform::Input::GetMouseButtonUp(0)) return true;
    return platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended;
}

}  // namespace

void TutorialCardBattle::Update() {
    if (!IsStartGame || !PrimaryReleased()) return;
    // Copied: the callback may replace itself.
    std::function<void()> next = cb_NextStep;
    if (next) next();
}

void TutorialCardBattle::RemapReferences(const platform::CloneMap& map) {
    map.Remap(tmpMessage);
    map.Remap(sprTut);
}
