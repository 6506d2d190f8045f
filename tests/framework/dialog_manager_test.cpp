/*
 * Drives DialogManager through a small scene and checks which dialogs it creates, shows, hides and
 * registers, and in what order. The fixture builds the canvas, the manager and two dialogs that
 * are active and registered from the start; others are made from templates on first use. Traced
 * dialogs write their calls into one shared list, which is compared with the expected order.
 * Toasts are tested apart, because they stay out of the manager's list and live by a timeline that
 * advances only when the engine is stepped.
 */
#include "framework/dialog/dialog_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Tolm::Dialog;
using Tolm::DialogManager;
using Tolm::NotificationDialog;

// Shared by all traced dialogs and cleared by the fixture's constructor. Some tests clear it again
// after their own setup.
std::vector<std::string> trace;

// Records every Show and Hide (with the object's state when the callbacks run) into `trace`.
template <const char* Label>
class TracedDialog : public Dialog {
public:
    void Show(Action onShow = {}) override {
        // Recorded before the base call, so the trace shows the order in which calls begin, even
        // if one leads to another.
        trace.push_back(std::string(Label) + ".Show");
        Dialog::Show(std::move(onShow));
    }
    void Hide(Action onHide = {}) override {
        trace.push_back(std::string(Label) + ".Hide");
        Dialog::Hide(std::move(onHide));
    }
};
// Named arrays, because a string literal cannot be a template argument.
constexpr char kHome[] = "Home";
constexpr char kShop[] = "Shop";
constexpr char kGold[] = "Gold";
constexpr char kGem[] = "Gem";
// The manager looks dialogs up by type, so each one needs a class of its own.
class HomeDialog : public TracedDialog<kHome> {};
class ShopDialog : public TracedDialog<kShop> {};
class GoldBar : public TracedDialog<kGold> {};  // HUD bars, placed in the scene in advance
class GemBar : public TracedDialog<kGem> {};
// Has no template on purpose, so asking for it must fail.
class NeverMade : public Dialog {};

class DialogManagerTest : public testing::Test {
protected:
    // The engine member is constructed before this body runs, so objects can be created here.
    DialogManagerTest() {
        trace.clear();
        RegisterDialogTemplate<HomeDialog>("Dialog/HomeDialog");
        RegisterDialogTemplate<ShopDialog>("Dialog/ShopDialog");
        engine.Templates().Register("View/UI/NotificationDialog", [] {
            GameObject* root = GameObject::Create("Toast");
            // Starts invisible, so an alpha of 1 later on shows that the toast has faded in.
            root->AddComponent<platform::ui::CanvasGroup>()->alpha = 0.0f;
            auto* toast = root->AddComponent<NotificationDialog>();
            toast->pivotTransform = platform::ui::RectTransform::Create("Pivot", &root->transform());
            // The label hangs under the pivot, so moving the pivot carries the text along.
            toast->messageLabel = platform::ui::RectTransform::Create("Message", &toast->pivotTransform->transform())
                                      ->gameObject()
                                      .AddComponent<platform::ui::Text>();
            return root;
        });

        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* placed = GameObject::Create("AllDialogs");
        placed->transform().SetParent(&canvas->transform());
        GameObject* popups = GameObject::Create("Popups");
        popups->transform().SetParent(&canvas->transform());
        manager = canvas->AddComponent<DialogManager>();
        manager->canvas = &canvas->transform();
        // Has to be set before Place runs, which reads it to find the parent of the placed
        // dialogs.
        manager->parrentAllDialog = &placed->transform();
        manager->parrentPromoPopup = &popups->transform();
        // Gold is registered before gem. Hiding all runs from the end of the list, which is why
        // Gem.Hide comes before Gold.Hide in the traces.
        gold = Place<GoldBar>("GoldBar");
        gem = Place<GemBar>("GemBar");
    }

    template <class T>
    void RegisterDialogTemplate(const std::string& path) {
        engine.Templates().Register(path, [] {
            GameObject* root = GameObject::Create("Template");
            root->AddComponent<T>();
            root->SetActive(false);  // saved hidden, like every dialog template
            return root;
        });
    }

    // Adds a dialog as if it had been saved in the scene: it goes straight into the list, without
    // Show, and its object stays active.
    template <class T>
    T* Place(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetParent(&manager->parrentAllDialog.Get()->transform());
        T* dialog = object->AddComponent<T>();
        manager->Dialogs.emplace_back(dialog);
        return dialog;
    }

    std::vector<Dialog*> Registered() const {
        std::vector<Dialog*> out;
        for (const auto& entry : manager->Dialogs) out.push_back(entry.Get());
        return out;
    }

    // `true` includes inactive objects, so a toast that is merely hidden would still be counted.
    std::vector<NotificationDialog*> LiveToasts() const { return engine.FindObjectsOfType<NotificationDialog>(true); }

    // Adding up 0.02 is not exact, and a sum just short of the target would cost one frame too
    // many. The small tolerance prevents that, so 0.5 s is 25 frames.
    void StepSeconds(double seconds, double frame = 0.02) {
        for (double t = 0; t < seconds - 1e-9; t += frame) engine.Step(frame);
    }

    platform::Engine engine;
    DialogManager* manager = nullptr;
    GoldBar* gold = nullptr;
    GemBar* gem = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(DialogManagerTest, FirstManagerIsTheInstanceAndALaterOneIsIgnored) {
    EXPECT_EQ(DialogManager::Instance(), manager);
    GameObject::Create("Other")->AddComponent<DialogManager>();
    EXPECT_EQ(DialogManager::Instance(), manager);
}

TEST_F(DialogManagerTest, ShowOfAnActiveDialogWithoutHideAllChangesNothing) {
    int shown = 0;
    const Trace before = trace;
    const auto order = Registered();
    // The dialog is still returned, but its Show is not called, the callback does not run and its
    // place in the list stays the same.
    EXPECT_EQ(DialogManager::Show<GoldBar>(false, [&] { ++shown; }), gold);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(trace, before);
    EXPECT_EQ(Registered(), order);
}

TEST_F(DialogManagerTest, ShowWithHideAllOfANewDialogRunsShowHideShow) {
    int shown = 0;
    HomeDialog* home = DialogManager::Show<HomeDialog>(true, [&] { ++shown; });
    ASSERT_NE(home, nullptr);
    // Made and shown, then every active dialog hidden from the last registered, then shown again.
    EXPECT_EQ(trace, (Trace{"Home.Show", "Home.Hide", "Gem.Hide", "Gold.Hide", "Home.Show"}));
    // The callback runs for both shows: once when the dialog is created, and again when it is
    // shown after everything was hidden.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(home->gameObject().ActiveSelf());
    EXPECT_FALSE(gold->gameObject().ActiveSelf());
    EXPECT_FALSE(gem->gameObject().ActiveSelf());
    EXPECT_EQ(Registered(), (std::vector<Dialog*>{gold, gem, home}));
}

TEST_F(DialogManagerTest, ShowWithHideAllOfAnActiveDialogHidesAndShowsItAgain) {
    HomeDialog* home = DialogManager::Get<HomeDialog>();
    trace.clear();
    int shown = 0;
    EXPECT_EQ(DialogManager::Show<HomeDialog>(true, [&] { ++shown; }), home);
    // The requested dialog is hidden along with the rest. It already existed, so there is one Show
    // and one callback, against two for a new dialog.
    EXPECT_EQ(trace, (Trace{"Home.Hide", "Gem.Hide", "Gold.Hide", "Home.Show"}));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(gold->gameObject().ActiveSelf());
}

TEST_F(DialogManagerTest, ShowOfAHiddenDialogShowsItInPlace) {
    DialogManager::Hide<GoldBar>();
    trace.clear();
    int shown = 0;
    // Adds 1 if the object is active and 100 if not, so a total of 1 proves both a single call and
    // the right state.
    DialogManager::Show<GoldBar>(false, [&] { shown += gold->gameObject().ActiveSelf() ? 1 : 100; });
    EXPECT_EQ(trace, Trace{"Gold.Show"});
    EXPECT_EQ(shown, 1);  // the callback runs once the object is active
    EXPECT_EQ(Registered(), (std::vector<Dialog*>{gold, gem}));
}

TEST_F(DialogManagerTest, GetMakesShowsAndRegistersOnceThenReturnsAsIs) {
    int actions = 0;
    HomeDialog* home = DialogManager::Get<HomeDialog>([&] { ++actions; });
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject().ActiveInHierarchy());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(home->gameObject().Name(), "Dialog/HomeDialog");
    EXPECT_EQ(home->gameObject().Parent(), &manager->parrentPromoPopup->gameObject());
    // Creating a dialog also makes it the current one, which later decides whether a new toast
    // replaces an old one.
    EXPECT_EQ(manager->currentDialog.Get(), home);

    home->Hide();
    // The second Get finds the registered dialog and drops its action, so the count stays at 1.
    EXPECT_EQ(DialogManager::Get<HomeDialog>([&] { ++actions; }), home);
    EXPECT_FALSE(home->gameObject().ActiveSelf());  // a registered hidden dialog comes back hidden
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(engine.FindObjectsOfType<HomeDialog>(true).size(), 1u);
}

TEST_F(DialogManagerTest, CreatedDialogsStackInCreationOrder) {
    HomeDialog* home = DialogManager::Get<HomeDialog>();
    ShopDialog* shop = DialogManager::Get<ShopDialog>();
    const GameObject& popups = manager->parrentPromoPopup->gameObject();
    ASSERT_EQ(popups.ChildCount(), 2u);
    EXPECT_EQ(&popups.ChildAt(0), &home->gameObject());
    EXPECT_EQ(&popups.ChildAt(1), &shop->gameObject());
    // Showing an older one again does not bring it to the front.
    home->Hide();
    DialogManager::Show<HomeDialog>();
    EXPECT_EQ(&popups.ChildAt(0), &home->gameObject());
}

TEST_F(DialogManagerTest, HideRunsTheCallbackBeforeDeactivating) {
    bool activeInCallback = false;
    // The callback still finds the dialog active, so it can use the object before it goes.
    DialogManager::Hide<GemBar>([&] { activeInCallback = gem->gameObject().ActiveSelf(); });
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(gem->gameObject().ActiveSelf());
    // Hiding again still calls Hide (an inactive dialog is hidden by type too).
    trace.clear();
    DialogManager::Hide<GemBar>();
    EXPECT_EQ(trace, Trace{"Gem.Hide"});
}

TEST_F(DialogManagerTest, HideOfATypeNeverMadeLogsAndMakesNothing) {
    platform::CapturingLogSink log;
    bool ran = false;
    DialogManager::Hide<HomeDialog>([&] { ran = true; });
    // The callback is dropped when there is nothing to hide, so callers cannot count on it always
    // running.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(engine.FindObjectsOfType<HomeDialog>(true).empty());
    EXPECT_EQ(log.Messages(platform::LogLevel::Error), std::vector<std::string>{"[PopupController] Popup does not exist"});
}

TEST_F(DialogManagerTest, HideAllWithNoDialogsDoesNothing) {
    manager->Dialogs.clear();
    // Works through the manager's list, not the scene: once the list is empty, gold stays active.
    // The check for all dialogs being inactive is then true, although gold is still on screen.
    DialogManager::HideAllDialog();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(gold->gameObject().ActiveSelf());
    EXPECT_TRUE(manager->CheckAllDialogDeactive() == true);
}

TEST_F(DialogManagerTest, ADestroyedDialogCountsAsMissing) {
    HomeDialog* home = DialogManager::Get<HomeDialog>();
    // The allocator may hand the new dialog the old one's address: compare identities, not pointers.
    const std::uint64_t homeId = home->InstanceId();
    int done = 0;
    // With a delay of 0 the callback runs within this call, before the engine is stepped.
    home->Destroyed(0.0f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // Gives the destruction a frame to take effect before the type is looked up again.
    engine.Step(0.02);
    platform::CapturingLogSink log;
    DialogManager::Hide<HomeDialog>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Popup does not exist"));
    HomeDialog* again = DialogManager::Get<HomeDialog>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->InstanceId(), homeId);
}

TEST_F(DialogManagerTest, MissingTemplateOrManagerIsAProgrammingFault) {
    EXPECT_THROW(DialogManager::Get<NeverMade>(), std::logic_error);
    // The manager sits on the canvas object and goes with it. After that there is no instance, and
    // the static calls throw instead of creating one.
    platform::Destroy(&manager->gameObject());
    engine.Step(0.02);
    EXPECT_EQ(DialogManager::Instance(), nullptr);
    EXPECT_THROW(DialogManager::Show<HomeDialog>(), std::logic_error);
    EXPECT_THROW(DialogManager::ShowNotification("x"), std::logic_error);
}

TEST_F(DialogManagerTest, GetAllDialogsForChildRenamesAndReplacesTheList) {
    manager->Dialogs.clear();
    // Fills the emptied list from the scene, with gold and gem in the order in which they were
    // placed.
    manager->GetAllDialogsForChild();
    EXPECT_EQ(Registered(), (std::vector<Dialog*>{gold, gem}));
    EXPECT_EQ(gold->gameObject().Name(), "GoldBar");
    EXPECT_FALSE(manager->CheckAllDialogDeactive());
    DialogManager::HideAllDialog();
    EXPECT_TRUE(manager->CheckAllDialogDeactive());
}

TEST_F(DialogManagerTest, ToastRisesWaitsFadesAndDestroysItself) {
    // Waits 1 s and moves from -300 to 0. The timeline is 0.5 s of movement, 1 s of waiting and
    // 0.2 s of fading, 1.7 s in all.
    DialogManager::ShowNotification("You're offline!", 1.0f, -300.0f, 0.0f);
    ASSERT_EQ(LiveToasts().size(), 1u);
    Ref<NotificationDialog> toast = LiveToasts()[0];
    EXPECT_EQ(toast->messageLabel->GetText(), "You're offline!");
    EXPECT_EQ(toast->pivotTransform->AnchoredPosition().y, -300.0f);
    EXPECT_TRUE(manager->Dialogs.size() == 2u);  // never registered
    EXPECT_EQ(manager->currentDialog.Get(), toast.Get());

    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(toast->pivotTransform->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(toast->canvasGroup->alpha, 1.0f);
    // Now at 1.6 s, halfway through the fade: still alive but partly transparent. The next 0.2 s
    // pass the end at 1.7 s.
    StepSeconds(1.1);  // the move (0.5 s), then the 1 s wait, then into the fade
    EXPECT_TRUE(toast);
    EXPECT_LT(toast->canvasGroup->alpha, 1.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(toast);  // 0.5 + 1 + 0.2 s after it was made
}

TEST_F(DialogManagerTest, ToastOvershootsOnItsWayUp) {
    DialogManager::ShowNotification("Hi");  // from -100 to 150
    Ref<NotificationDialog> toast = LiveToasts()[0];
    // Below the starting height of -100, so the first frame already replaces it.
    float highest = -1000.0f;
    // 25 frames of 0.02 s are the whole 0.5 s move. The toast passes 150 on the way and must end
    // exactly on it.
    for (int i = 0; i < 25; ++i) {
        engine.Step(0.02);
        highest = std::max(highest, toast->pivotTransform->AnchoredPosition().y);
    }
    EXPECT_GT(highest, 150.0f);
    EXPECT_FLOAT_EQ(toast->pivotTransform->AnchoredPosition().y, 150.0f);
}

TEST_F(DialogManagerTest, ToastTimeLineStopsAtTimeScaleZero) {
    platform::Time::SetTimeScale(0.0f);
    DialogManager::ShowNotification("Paused");
    // Ten seconds of frames would outlast the toast many times over, but at scale 0 it does not
    // leave its starting height.
    StepSeconds(10.0);
    ASSERT_EQ(LiveToasts().size(), 1u);
    EXPECT_EQ(LiveToasts()[0]->pivotTransform->AnchoredPosition().y, -100.0f);
    // Set back to 1 so that the timeline runs on; with the default wait the whole of it fits into
    // the 2.8 s below.
    platform::Time::SetTimeScale(1.0f);
    StepSeconds(2.8);
    EXPECT_TRUE(LiveToasts().empty());
}

TEST_F(DialogManagerTest, ANewToastReplacesTheCurrentToastOnly) {
    DialogManager::ShowNotification("first");
    Ref<NotificationDialog> first = LiveToasts()[0];
    // The first toast is still the current dialog, so it is destroyed and replaced.
    DialogManager::ShowNotification("second");
    engine.Step(0.02);
    EXPECT_FALSE(first);
    ASSERT_EQ(LiveToasts().size(), 1u);
    Ref<NotificationDialog> second = LiveToasts()[0];

    // A dialog made in between keeps the older toast on screen until it ends by itself.
    DialogManager::Get<HomeDialog>();
    // The home dialog is now the current one, so the manager finds no toast to replace and both
    // stay.
    DialogManager::ShowNotification("third");
    engine.Step(0.02);
    EXPECT_TRUE(second);
    EXPECT_EQ(LiveToasts().size(), 2u);
    StepSeconds(2.8);
    EXPECT_TRUE(LiveToasts().empty());
}

TEST_F(DialogManagerTest, ABareToastStillGoesWhenItsTimeIsUp) {
    // Uses the path of the fixture's template, but without a canvas group, pivot or label, so
    // there is nothing to move, fade or write to.
    engine.Templates().Register("View/UI/NotificationDialog", [] {
        GameObject* root = GameObject::Create("BareToast");
        root->AddComponent<NotificationDialog>();
        return root;
    });
    DialogManager::ShowNotification("no label", 1.0f, -300.0f, 0.0f);
    ASSERT_EQ(LiveToasts().size(), 1u);
    // The timing is the same as for a complete toast: alive at 1.6 s, gone at 1.8 s, with the end
    // at 1.7 s between them.
    StepSeconds(1.6);
    EXPECT_EQ(LiveToasts().size(), 1u);
    StepSeconds(0.2);
    EXPECT_TRUE(LiveToasts().empty());
}

}  // namespace
