/*
 * Drives the tutorial overlays that lead the player to one button. InitTut stores the callback and
 * calls Show, which fades the overlay in; where an overlay serves several tutorials, ActiveButton
 * first picks the button for the given kind. A click runs that button's action and then destroys
 * the overlay. Buttons are bound on the first enable.
 */
#include "home/hub/tutorial_home_ui.h"

#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hub/home_ui.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"

void TutorialOverlay::Show() {
    // Made transparent before the base show, so the overlay does not flash at full opacity before
    // its 0.5 s fade.
    if (cgTut) cgTut->alpha = 0.0f;
    Tutorial::Show();
    if (cgTut) platform::Tweens::Alpha(*cgTut, 1.0f, 0.5f);
}

void TutorialOverlay::OnEnable() {
    // OnEnable can run many times in an overlay's life; a second binding would run the action
    // twice for one click.
    if (bound_) return;
    bound_ = true;
    BindButtons();
}

namespace {

// Binds `button` once: `action` runs, then the overlay goes away.
template <class Overlay>
void BindOnce(Overlay* overlay, platform::Ref<platform::ui::Button>& button, std::function<void(Overlay&)> action) {
    if (!button) return;
    button->onClick.AddListener([ref = platform::Ref<Overlay>(overlay), action = std::move(action)] {
        if (!ref) return;
        action(*ref);
        // Comes after the action, which still uses the overlay and its callback. Once the overlay
        // is gone, HomeUI::StartTutorial can make a new one.
        platform::Destroy(&ref->gameObject());
    });
}

HomeUI* Hub() { return Tolm::DialogManager::Get<HomeUI>(); }

}  // namespace

// ---- TutorialHomeUI ----

void TutorialHomeUI::RemapReferences(const platform::CloneMap& map) {
    TutorialOverlay::RemapReferences(map);
    for (auto* b : {&btnShop, &btnGacha, &btnCollection, &btnSpin, &dailyLoginBtn, &dailyTaskBtn}) map.Remap(*b);
    for (auto* r : {&rootShop, &rootGacha, &rootCollection, &rootSpin, &rootDailyLogin, &rootDailyTask}) map.Remap(*r);
}

void TutorialHomeUI::BindButtons() {
    // These buttons call the hub's own handlers, so a click here logs the same events and sets the
    // same flags as the hub button it stands for.
    BindOnce<TutorialHomeUI>(this, btnShop, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->OnClickShop();
    });
    BindOnce<TutorialHomeUI>(this, btnGacha, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->ClickGacha();
    });
    BindOnce<TutorialHomeUI>(this, btnCollection, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->ShowCardCollection();
    });
    BindOnce<TutorialHomeUI>(this, btnSpin, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->OnClickSpin();
    });
    BindOnce<TutorialHomeUI>(this, dailyLoginBtn, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->ClickDailyLogin();
    });
    BindOnce<TutorialHomeUI>(this, dailyTaskBtn, [](TutorialHomeUI&) {
        if (HomeUI* hub = Hub()) hub->OnClickDailyQuest();
    });
}

void TutorialHomeUI::InitTut(Callback cb, ETutorial et) {
    callback = std::move(cb);
    ActiveButton(et);
    Show();
}

void TutorialHomeUI::ActiveButton(ETutorial kind) {
    struct Pair {
        platform::Ref<platform::ui::Button>* button;
        platform::Ref<platform::GameObject>* root;
        ETutorial kind;
    };
    const Pair pairs[] = {{&btnCollection, &rootCollection, ETutorial::UnlockRank}, {&btnGacha, &rootGacha, ETutorial::UnlockGacha},
                          {&btnShop, &rootShop, ETutorial::GetFreePackInShop},     {&btnSpin, &rootSpin, ETutorial::Spin},
                          {&dailyLoginBtn, &rootDailyLogin, ETutorial::DailyLogin}, {&dailyTaskBtn, &rootDailyTask, ETutorial::DailyTask}};
    // Goes over the whole table, so switching a live overlay also turns the former step off. For
    // Spin, rootSpin and btnSpin come on and the other five pairs go off; a kind outside the table
    // turns all six off.
    for (const Pair& p : pairs) {
        const bool on = p.kind == kind;
        if (*p.root) (*p.root)->SetActive(on);
        if (*p.button) (*p.button)->SetInteractable(on);
    }
}

// ---- TutBackToStore ----

void TutBackToStore::RemapReferences(const platform::CloneMap& map) {
    TutorialOverlay::RemapReferences(map);
    map.Remap(btnStore);
    map.Remap(btnHome);
}

void TutBackToStore::BindButtons() {
    BindOnce<TutBackToStore>(this, btnStore, [](TutBackToStore& self) {
        // The shell is told to return home before the store opens, and the callback runs last,
        // with the new screen already requested.
        CardScreenServices::Shell().SetBackHome(true);
        Tolm::DialogManager::Show<CardStoreDialog>(true);
        if (self.callback) self.callback();
    });
    BindOnce<TutBackToStore>(this, btnHome, [](TutBackToStore& self) {
        Tolm::DialogManager::Show<HomeUI>(true);
        if (self.callback) self.callback();
    });
}

void TutBackToStore::InitTut(Callback cb, ETutorial et) {
    ActiveButton(et);
    callback = std::move(cb);
    Show();
}

// At most one button is shown; any kind other than BackStore or BackHome hides both.
void TutBackToStore::ActiveButton(ETutorial kind) {
    if (btnStore) btnStore->gameObject().SetActive(kind == ETutorial::BackStore);
    if (btnHome) btnHome->gameObject().SetActive(kind == ETutorial::BackHome);
}

// ---- TutModify ----

void TutModify::RemapReferences(const platform::CloneMap& map) {
    TutorialOverlay::RemapReferences(map);
    map.Remap(btnModify);
    map.Remap(targetPos);
    map.Remap(rectBottom);
    map.Remap(rectBottom2);
}

void TutModify::BindButtons() {
    // Has no action of its own: the callback does the work, and with none set the click only
    // closes the overlay.
    BindOnce<TutModify>(this, btnModify, [](TutModify& self) {
        if (self.callback) self.callback();
    });
}

void TutModify::InitTut(Callback cb, ETutorial) {
    callback = std::move(cb);
    Show();
}

// Copied every frame, so the overlay follows layout changes behind it. The position is a local
// one, so the two match on screen only while their parents share the same frame.
void TutModify::Update() {
    if (rectBottom && rectBottom2) rectBottom->SetSizeDelta(rectBottom2->SizeDelta());
    if (btnModify && targetPos) btnModify->transform().SetLocalPosition(targetPos->LocalPosition());
}

// ---- TurnOffHandTut ----

void TurnOffHandTut::Update() {
    // A press anywhere hides the hand, not just one on it. It is deactivated rather than
    // destroyed, so it can be shown again.
    if (platform::Input::GetMouseButtonDown(0) && gameObject().ActiveInHierarchy()) gameObject().SetActive(false);
}
