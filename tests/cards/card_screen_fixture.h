// CardScreenFixture: the card screens' part of the main scene, headless, on simulated time and a
// fixed day and seed: the stores over a small catalogue (three cards of every rarity, ids 1..18,
// all of the first collection), a UI canvas (540 x 960 units on the 1080 x 1920 screen) with the
// dialog manager, the toast and the card screens' templates, the 3D templates, the main camera at
// the rig's pose, the pack opening and the collection room, and fakes of the shell, camera rig,
// ads and analytics. The pointer is scripted through the engine's input state: presses and drags
// anywhere on the screen, taps on UI objects through the event system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/bare_templates.h"
#include "card_screen_fakes.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/opening/card_pack.h"
#include "cards/screens/card_screen_services.h"
#include "cards/world/card_templates.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/layouts/card_layouts.h"
#include "cards/opening/promo_card.h"
#include "fake_battle_start_up.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/ui_driver.h"

class CardScreenFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    CardScreenFixture() {
        platform::Engine::ConstructionScope scope(engine);
        catalogue = std::make_shared<DataCardStatsSO>();
        for (int id = 1; id <= 18; ++id) catalogue->DataStatsBase.push_back(MakeCard(std::to_string(id), (id - 1) / 3));
        packs = std::make_shared<RateUnlockCardSOExcel>();

        platform::GameObject* stores = platform::GameObject::Create("GameData");
        cards = stores->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = catalogue;
        cards->rateUnlockCardSoExcel = packs;
        cards->LoadDataItemPackShop();
        data = stores->AddComponent<DataManager>();
        data->cardData = cards;
        data->battleStartUp = &battle;

        auto* services = platform::GameObject::Create("CardScreenServices")->AddComponent<CardScreenServices>();
        services->shell = &shell;
        services->camera = &camera;
        services->ads = &ads;
        services->analytics = &analytics;

        canvas = platform::ui::RectTransform::Create("Canvas");
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        canvas->gameObject().AddComponent<platform::ui::CanvasScaler>()->referenceResolution = {540, 960};
        manager = canvas->gameObject().AddComponent<Tolm::DialogManager>();
        manager->canvas = canvas;
        manager->parrentAllDialog = Layer("Placed");
        manager->parrentPromoPopup = Layer("Popups");
        bare_templates::RegisterToast(engine.Templates());
        CardLayouts::RegisterDialogs(engine.Templates());
        CardTemplates::Register(engine.Templates());
        CardTemplates::BuildMainCamera();
        opening = CardTemplates::BuildCardManager();
        room = CardTemplates::BuildCollectionRoom();
    }

    static std::shared_ptr<CardDataSO> MakeCard(const std::string& id, int rarity, int theme = 1) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = id;
        card->NameID = "Card_" + id;
        card->Class = std::stoi(id) % 12;
        card->NameCard = "Card " + id;
        card->Description = "A test card.";
        card->Rarity = rarity;
        card->Star = 1;
        card->ATK = 10;
        card->HP = 20;
        card->themeCard = theme;
        return card;
    }

    platform::ui::RectTransform* Layer(const char* name) {
        auto* layer = platform::ui::RectTransform::Create(name, canvas);
        layer->SetAnchorMin({0, 0});
        layer->SetAnchorMax({1, 1});
        layer->SetSizeDelta({0, 0});
        return layer;
    }

    // ---- time ----
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
    }
    // Steps until `done` holds, at most `seconds`; false when it never did.
    template <class Pred>
    bool RunUntil(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }

    // ---- the pointer ----
    static platform::InputState& Input() { return platform::Input::State(); }
    void Press(platform::Vector2 at) {
        Input().SetMousePosition(at);
        Input().PressMouseButton(0);
        Step();
    }
    // Moves the held pointer to `to` in `frames` even steps.
    void MoveTo(platform::Vector2 to, int frames) {
        const platform::Vector2 from = Input().MousePosition();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Input().SetMousePosition(from + (to - from) * t);
            Step();
        }
    }
    void Release() {
        Input().ReleaseMouseButton(0);
        Step();
    }
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 10) {
        Press(from);
        MoveTo(to, frames);
        Release();
    }

    // ---- the opening ----
    CardPack* Pack() const { return engine.FindObjectOfType<CardPack>(); }
    // The pack on screen still to be torn, if any.
    CardPack* UntornPack() const {
        for (CardPack* pack : engine.FindObjectsOfType<CardPack>()) {
            if (!pack->isOpenPack) return pack;
        }
        return nullptr;
    }
    // Tears the pack on screen open (a drag down over 20 % of the height, up for the special pack).
    void TearPack() {
        ASSERT_TRUE(RunUntil([this] { return UntornPack() != nullptr; }, 2.0)) << "no pack on screen";
        const float dy = UntornPack()->isSpecial ? 400.0f : -400.0f;
        Drag({540, 960}, {540, 960 + dy}, 12);
    }
    PromoCard* CardOnTurn() const {
        for (const auto& card : opening->listCardPromoOpenByPack) {
            if (card && !card->isOpenCard && card->canDragCard && card->canOpenCard &&
                card->idSelect() == opening->CountCardPackOpen)
                return card.Get();
        }
        return nullptr;
    }
    // Swipes the four revealed cards away, one after another (the premium spins included).
    void SwipeAll() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(RunUntil([this] { return CardOnTurn() != nullptr && !opening->IsOpeningCardPremium; }, 12.0))
                << "card " << i << " never came up";
            Drag({540, 900}, {540 + 260, 900}, 8);
        }
    }
    IngameCardBoxDialog* CardBox() const {
        for (const auto& d : manager->Dialogs) {
            if (auto* box = dynamic_cast<IngameCardBoxDialog*>(d.Get())) return box;
        }
        return nullptr;
    }
    // Taps fill-all once it shows, then waits for the pack's end.
    void FillAll() {
        ASSERT_TRUE(RunUntil([this] {
            return CardBox() && CardBox()->_btnFillAllCard && CardBox()->_btnFillAllCard->gameObject().ActiveInHierarchy();
        }, 3.0)) << "no fill-all button";
        ui.Tap(CardBox()->_btnFillAllCard->gameObject());
        Run(2.2);
    }
    // The whole of one pack: tear, swipes, fill-all.
    void OpenPackOnScreen() {
        TearPack();
        SwipeAll();
        FillAll();
    }
    std::string Toast() const {
        auto* toast = dynamic_cast<Tolm::NotificationDialog*>(manager->currentDialog.Get());
        return toast && toast->messageLabel ? toast->messageLabel->GetText() : std::string();
    }

    static platform::Engine::Options Options() {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        options.seed = 11;
        return options;
    }

    static inline platform::FakeClock* clock = nullptr;
    platform::Engine engine{Options()};
    UiDriver ui{engine};
    FakeBattleStartUp battle;
    cards_test::FakeShell shell;
    cards_test::FakeCamera camera;
    cards_test::FakeAds ads;
    cards_test::FakeAnalytics analytics;
    std::shared_ptr<DataCardStatsSO> catalogue;
    std::shared_ptr<RateUnlockCardSOExcel> packs;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    platform::ui::RectTransform* canvas = nullptr;
    Tolm::DialogManager* manager = nullptr;
    CardManager* opening = nullptr;
    FillCardCtrl* room = nullptr;
};
