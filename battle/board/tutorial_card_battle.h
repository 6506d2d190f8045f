// TutorialCardBattle: the tutorial hint of the player's first tournament battle: a picture showing
// the current message beside a text anchor, advanced by any tap. The battle places it over the
// player's strongest card, then over the opponent's, and hides it at the end (GameBattle::OnShowTut).
//
//   hand->ChangeMessage(0);        // sprTut shows sprStep[0], at (116, anchor's y, anchor's z)
//   hand->InitTut(next);           // every later release of the primary pointer runs `next`
//
// IsStartGame is never cleared: once started, every release runs the callback given last, until
// the hand is hidden (an inactive hand hears nothing). A step without a picture is a data error
// (the battle uses steps 0 and 1): the picture is left as it was.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/seams/i_battle_tutorial_hand.h"
#include "framework/tutorial/tutorial.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/transform.h"
#include "platform/ui/sprite.h"

class TutorialCardBattle : public Tutorial, public IBattleTutorialHand {
public:
    static constexpr float kMessageX = 116.0f;

    platform::Ref<platform::Transform> tmpMessage;            // the anchor of the message picture
    platform::Ref<platform::render::WorldRenderer> sprTut;    // shows the picture of the current step
    std::vector<std::shared_ptr<const platform::ui::Sprite>> sprStep;  // one picture per step
    std::function<void()> cb_NextStep;
    bool IsStartGame = false;

    // ---- Tutorial ----
    // Keeps `cb` (replacing the one before) and starts the hand; the kind is not used.
    void InitTut(Callback cb, ETutorial et) override;
    void Show() override { Tutorial::Show(); }
    void Hide() override { Tutorial::Hide(); }

    // ---- IBattleTutorialHand ----
    void InitTut(std::function<void()> cb) override { InitTut(std::move(cb), ETutorial::UnlockRank); }
    void SetHandPosition(platform::Vector3 position) override { transform().SetPosition(position); }
    void ChangeMessage(int step) override;

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
