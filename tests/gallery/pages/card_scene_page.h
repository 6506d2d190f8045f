// The card screens' part of the main scene for the gallery pages: the stores over the shipped
// catalogue, the dialog manager on the page's canvas with the card screens' templates, the 3D
// templates, the main camera at the rig's pose, the pack opening and the collection room; and a
// scripted pointer on the page's 540 x 960 screen.
#pragma once

#include <initializer_list>
#include <string>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/opening/card_pack.h"
#include "cards/world/card_templates.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/layouts/card_layouts.h"
#include "cards/opening/promo_card.h"
#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace gallery_cards {

struct CardScene {
    platform::Engine& engine;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    Tolm::DialogManager* dialogs = nullptr;
    CardManager* opening = nullptr;
    FillCardCtrl* room = nullptr;

    explicit CardScene(gallery::PageContext& page) : engine(page.engine) {
        platform::Screen::SetSize(540, 960);
        platform::GameObject* stores = platform::GameObject::Create("GameData");
        cards = stores->AddComponent<CardDataManager>();
        if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded) {
            cards->dataCardStatsSO = loaded->dataCardStatsSO;
            cards->rateUnlockCardSoExcel = loaded->rateUnlockCardSoExcel;
        } else {
            cards->dataCardStatsSO = std::make_shared<DataCardStatsSO>();
            cards->rateUnlockCardSoExcel = std::make_shared<RateUnlockCardSOExcel>();
        }
        cards->LoadDataItemPackShop();
        data = stores->AddComponent<DataManager>();
        data->cardData = cards;
        dialogs = page.root->gameObject().AddComponent<Tolm::DialogManager>();
        dialogs->canvas = page.root;
        dialogs->parrentAllDialog = &page.root->transform();
        dialogs->parrentPromoPopup = &page.root->transform();
        CardLayouts::RegisterDialogs(engine.Templates());
        CardTemplates::Register(engine.Templates());
        CardTemplates::BuildMainCamera();
        opening = CardTemplates::BuildCardManager();
        room = CardTemplates::BuildCollectionRoom();
    }

    // The first catalogue cards of each rarity join the collection (`perRarity` of them).
    void Own(std::initializer_list<int> perRarity) {
        int rarity = 0;
        for (int count : perRarity) {
            int owned = 0;
            for (const auto& card : cards->GetAllCardWithRarityBase(rarity)) {
                if (owned >= count || card->themeCard != 1) continue;
                cards->AddCardUnlock(card);
                ++owned;
            }
            ++rarity;
        }
        // The room fills its shelves for the collection as it now is.
        room->collectionCheck = -1;
        room->gameObject().SetActive(false);
        room->gameObject().SetActive(true);
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Step(1.0 / 60);
    }
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 10) {
        platform::InputState& input = platform::Input::State();
        input.SetMousePosition(from);
        input.PressMouseButton(0);
        engine.Step(1.0 / 60);
        for (int i = 1; i <= frames; ++i) {
            input.SetMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            engine.Step(1.0 / 60);
        }
        input.ReleaseMouseButton(0);
        engine.Step(1.0 / 60);
    }
    // Tears the pack on screen (down, up for the special pack) and waits for the deal to settle.
    void TearAndDeal() {
        for (int i = 0; i < 120 && !engine.FindObjectOfType<CardPack>(); ++i) engine.Step(1.0 / 60);
        CardPack* pack = engine.FindObjectOfType<CardPack>();
        if (!pack) return;
        Drag({270, 480}, {270, pack->isSpecial ? 700.0f : 260.0f});
        Run(pack->isSpecial ? 2.2 : 1.0);
        Run(2.3);
    }
    // Records of the catalogue by id.
    std::shared_ptr<CardDataSO> Card(const std::string& id) const { return cards->GetCardDataByID(id); }
    // A catalogue card of that rarity (the `n`-th).
    std::shared_ptr<CardDataSO> OfRarity(int rarity, int n = 0) const {
        auto list = cards->GetAllCardWithRarityBase(rarity);
        return list.empty() ? nullptr : list[static_cast<std::size_t>(n) % list.size()];
    }
};

}  // namespace gallery_cards
