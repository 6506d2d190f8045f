// HomeFixture: the main scene's UI as the hub meets it: a 540 x 960 canvas with the dialog manager,
// the hub built from its real template, the card screens it opens, minimal HUD counters, the
// toast, the player stores on a fixed day, and a UI driver that taps through the event system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/bare_templates.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/layouts/card_layouts.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "home/hud/ticket_ui.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/services/screen_metrics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/ui_driver.h"

class HomeFixture : public ::testing::Test {
protected:
    HomeFixture() {
        platform::Engine::ConstructionScope scope(engine);
        RegisterBare<GoldUI>("Dialog/GoldUI");
        RegisterBare<GemUI>("Dialog/GemUI");
        RegisterBare<TicketUI>("Dialog/TicketUI");
        engine.Templates().Register("Dialog/HomeUI", [] { return &HomeLayouts::BuildHomeUI(nullptr)->gameObject(); });
        CardLayouts::RegisterDialogs(engine.Templates());  // the card store and shelf screens the hub opens
        bare_templates::RegisterToast(engine.Templates());
        canvas = platform::ui::RectTransform::Create("Canvas");
        canvas->SetSizeDelta({540, 960});
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        manager = canvas->gameObject().AddComponent<Tolm::DialogManager>();
        manager->canvas = canvas;
        manager->parrentAllDialog = platform::ui::RectTransform::Create("Placed", canvas);
        manager->parrentPromoPopup = platform::ui::RectTransform::Create("Popups", canvas);
        for (auto* layer : {static_cast<platform::ui::RectTransform*>(&manager->parrentAllDialog->transform()),
                            static_cast<platform::ui::RectTransform*>(&manager->parrentPromoPopup->transform())}) {
            layer->SetAnchorMin({0, 0});
            layer->SetAnchorMax({1, 1});
            layer->SetSizeDelta({0, 0});
        }
        platform::GameObject* stores = platform::GameObject::Create("DataManager");
        cards = stores->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = std::make_shared<DataCardStatsSO>();
        cards->rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
        data = stores->AddComponent<DataManager>();
        data->cardData = cards;
    }

    template <class T>
    void RegisterBare(const std::string& path) {
        bare_templates::RegisterHidden<T>(engine.Templates(), path);
    }

    HomeUI* ShowHome() {
        HomeUI* hub = Tolm::DialogManager::Show<HomeUI>();
        Step();
        return hub;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Step(1.0 / 60);
    }
    // The text of the toast on screen, or empty.
    std::string Toast() const {
        auto* toast = dynamic_cast<Tolm::NotificationDialog*>(manager->currentDialog.Get());
        return toast && toast->messageLabel ? toast->messageLabel->GetText() : std::string();
    }

    platform::Engine engine;
    UiDriver ui{engine};
    platform::ui::RectTransform* canvas = nullptr;
    Tolm::DialogManager* manager = nullptr;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
};
