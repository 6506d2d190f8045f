// The tutorial overlays of the home shell: a dimmed layer with one highlighted button the player
// must press. Each is made from its template by the screen that needs it, initialised with its
// kind, and destroys itself when its button is used.
//
//   TutorialHomeUI  the hub (collection, gacha, shop, spin, daily login, daily task)
//   TutBackToStore  the result screens (back to the card store or home)
//   TutModify       the deck builder (its highlighted button follows the real one)
//   TurnOffHandTut  hides a hand hint at the first touch
#pragma once

#include "framework/tutorial/tutorial.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

// TutorialOverlay: what the three overlays share: the canvas group that fades in over 0.5 s when
// shown, the stored completion action, and buttons bound once when the overlay first becomes
// active (a clone binds its own).
class TutorialOverlay : public Tutorial {
public:
    platform::Ref<platform::ui::CanvasGroup> cgTut;
    Callback callback;

    TutorialOverlay() = default;
    TutorialOverlay(const TutorialOverlay& other) : Tutorial(other), cgTut(other.cgTut) {}

    void Show() override;
    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(cgTut); }

protected:
    virtual void BindButtons() = 0;

private:
    bool bound_ = false;
};

class TutorialHomeUI : public TutorialOverlay {
public:
    platform::Ref<platform::ui::Button> btnShop;
    platform::Ref<platform::GameObject> rootShop;
    platform::Ref<platform::ui::Button> btnGacha;
    platform::Ref<platform::GameObject> rootGacha;
    platform::Ref<platform::ui::Button> btnCollection;
    platform::Ref<platform::GameObject> rootCollection;
    platform::Ref<platform::ui::Button> btnSpin;
    platform::Ref<platform::GameObject> rootSpin;
    platform::Ref<platform::ui::Button> dailyLoginBtn;
    platform::Ref<platform::GameObject> rootDailyLogin;
    platform::Ref<platform::ui::Button> dailyTaskBtn;
    platform::Ref<platform::GameObject> rootDailyTask;

    void InitTut(Callback cb = {}, ETutorial et = ETutorial::UnlockRank) override;
    void RemapReferences(const platform::CloneMap& map) override;
    // Only the button of `kind` is shown and usable; kinds the hub does not serve show none.
    void ActiveButton(ETutorial kind);

protected:
    void BindButtons() override;
};

class TutBackToStore : public TutorialOverlay {
public:
    platform::Ref<platform::ui::Button> btnStore;
    platform::Ref<platform::ui::Button> btnHome;

    void InitTut(Callback cb = {}, ETutorial et = ETutorial::UnlockRank) override;
    void RemapReferences(const platform::CloneMap& map) override;
    void ActiveButton(ETutorial kind);

protected:
    void BindButtons() override;
};

class TutModify : public TutorialOverlay {
public:
    platform::Ref<platform::ui::Button> btnModify;
    platform::Ref<platform::Transform> targetPos;
    platform::Ref<platform::ui::RectTransform> rectBottom;
    platform::Ref<platform::ui::RectTransform> rectBottom2;

    void InitTut(Callback cb = {}, ETutorial et = ETutorial::UnlockRank) override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void BindButtons() override;
};

class TurnOffHandTut : public platform::Component {
public:
    void Update() override;
};
