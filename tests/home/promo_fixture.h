// PromoFixture: the main scene as the offer popups meet it: the reward pieces of RewardFixture
// (shipped cards, GlobalManager with the reward popup, a fake clock) plus the shipped offers and a
// fake store, the combo of the day over the shipped combo table, and the UI canvas with the dialog
// manager, the hub and every offer popup on their real templates. A player past the early
// tutorials, 60 s into the run, so the chain's gate is open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bare_templates.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "home/combo/combo_manager.h"
#include "home/combo/combo_table.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/layouts/home_ui_layout.h"
#include "home/rewards/offer_catalogue.h"
#include "home/promo/promo_layouts.h"
#include "home/hud/ticket_ui.h"
#include "platform/ui/canvas_group.h"
#include "reward_fixture.h"
#include "support/ui_driver.h"

class FakeStore final : public IPurchaseService {
public:
    void Buy(const std::string& productId, Done onDone) override {
        bought.push_back(productId);
        if (defer) {
            pending = std::move(onDone);
        } else {
            onDone(answer);
        }
    }
    // Answers the purchase held back by `defer`.
    void Reply(IPurchaseService::Answer a) {
        Done done = std::move(pending);
        pending = nullptr;
        if (done) done(a);
    }
    IPurchaseService::Answer answer = IPurchaseService::Answer::Confirmed;
    bool defer = false;  // hold the answer until Reply()
    Done pending;
    std::vector<std::string> bought;
};

class PromoFixture : public RewardFixture {
protected:
    PromoFixture() {
        platform::Engine::ConstructionScope scope(engine);
        auto offers = OfferCatalogue::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
        EXPECT_TRUE(offers.ok()) << offers.error().message;
        global->offers = std::make_shared<OfferCatalogue>(*offers);
        global->purchases = &store;
        auto table = _Games::KorScripts::Combo::ComboTable::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
        EXPECT_TRUE(table.ok()) << table.error().message;
        combos = platform::GameObject::Create("ComboManager")->AddComponent<ComboManager>();
        combos->comboItems = *table;
        global->combos = [this](EPackId id) { return combos->PacksOf(id); };
        presenter.autoFinish = true;
        GlobalManager::SetCanShowRewardPurchase(true);

        RegisterBare<GoldUI>("Dialog/GoldUI");
        RegisterBare<GemUI>("Dialog/GemUI");
        RegisterBare<TicketUI>("Dialog/TicketUI");
        engine.Templates().Register("Dialog/HomeUI", [] { return &HomeLayouts::BuildHomeUI(nullptr)->gameObject(); });
        PromoLayouts::Register(engine.Templates());
        bare_templates::RegisterToast(engine.Templates());
        auto* canvas = platform::ui::RectTransform::Create("Canvas");
        canvas->SetSizeDelta({540, 960});
        canvas->gameObject().AddComponent<platform::ui::Canvas>();
        manager = canvas->gameObject().AddComponent<Tolm::DialogManager>();
        manager->canvas = canvas;
        auto* layer = platform::ui::RectTransform::Create("Popups", canvas);
        layer->SetAnchorMin({0, 0});
        layer->SetAnchorMax({1, 1});
        layer->SetSizeDelta({0, 0});
        manager->parrentAllDialog = layer;
        manager->parrentPromoPopup = layer;

        // Past the early tutorials.
        data->SetIsShowDialogPVP(1);
        data->SetTutorialOpenUnpackCard(1);
        data->SetShowTutCollection(3);
        data->SetShowTutGacha(2);
        data->SetShowTutShopFreePack(1);
        data->SetCountPlayMiniGame(3);
        HomeUI::SetOnShowBottom(1);
    }

    void SetUp() override { Run(60); }

    template <class T>
    void RegisterBare(const std::string& path) {
        bare_templates::RegisterHidden<T>(engine.Templates(), path);
    }

    // Steps `seconds` of game (and real) time in the fixture's frames.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
    }
    HomeUI* ShowHome() {
        HomeUI* hub = Tolm::DialogManager::Show<HomeUI>();
        Step();
        return hub;
    }
    // The live dialog of type T when it is on screen, else null.
    template <class T>
    T* OnScreen() const {
        for (const auto& entry : manager->Dialogs)
            if (T* dialog = dynamic_cast<T*>(entry.Get())) return dialog->gameObject().ActiveInHierarchy() ? dialog : nullptr;
        return nullptr;
    }
    std::string Toast() const {
        auto* toast = dynamic_cast<Tolm::NotificationDialog*>(manager->currentDialog.Get());
        return toast && toast->messageLabel ? toast->messageLabel->GetText() : std::string();
    }

    FakeStore store;
    UiDriver ui{engine, kFrame};
    Tolm::DialogManager* manager = nullptr;
    ComboManager* combos = nullptr;
};
