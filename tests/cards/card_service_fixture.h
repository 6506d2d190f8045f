// CardServiceFixture: an engine on a fixed day with the player progress store and the card
// catalogue service on one object, started the way the main scene starts them, over a small
// catalogue the test fills first. Start() again is a new run of the app on the same stored
// settings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "fake_battle_start_up.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"

class CardServiceFixture : public ::testing::Test {
protected:
    CardServiceFixture() {
        catalogue_ = std::make_shared<DataCardStatsSO>();
        packs_ = std::make_shared<RateUnlockCardSOExcel>();
    }

    static std::shared_ptr<CardDataSO> MakeCard(const std::string& id, int rarity, int star = 1, int theme = 1,
                                                int cardClass = 4, const std::string& nameID = "") {
        auto card = std::make_shared<CardDataSO>();
        card->ID = id;
        card->NameID = nameID.empty() ? "Card_" + id : nameID;
        card->Class = cardClass;
        card->NameCard = "Card " + id;
        card->Rarity = rarity;
        card->Star = star;
        card->ATK = 10;
        card->HP = 20;
        card->themeCard = theme;
        return card;
    }

    // Adds a catalogue card and returns it.
    std::shared_ptr<CardDataSO> AddCatalogue(const std::string& id, int rarity, int star = 1, int theme = 1) {
        auto card = MakeCard(id, rarity, star, theme);
        catalogue_->DataStatsBase.push_back(card);
        return card;
    }

    CardDataManager& Start() {
        if (object_) {
            platform::Destroy(object_);
            engine_.Step(1.0 / 60);
        }
        platform::Engine::ConstructionScope scope(engine_);
        object_ = platform::GameObject::Create("DataManager");
        cards_ = object_->AddComponent<CardDataManager>();
        cards_->dataCardStatsSO = catalogue_;
        cards_->rateUnlockCardSoExcel = packs_;
        data_ = object_->AddComponent<DataManager>();
        data_->cardData = cards_;
        data_->battleStartUp = &battle_;
        return *cards_;
    }

    platform::MemorySettingsStore& Settings() {
        return dynamic_cast<platform::MemorySettingsStore&>(engine_.Settings());
    }

    static platform::Engine::Options Options(platform::FakeClock*& clock) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        options.seed = 5;
        return options;
    }

    platform::FakeClock* clock_ = nullptr;
    platform::Engine engine_{Options(clock_)};
    FakeBattleStartUp battle_;
    std::shared_ptr<DataCardStatsSO> catalogue_;
    std::shared_ptr<RateUnlockCardSOExcel> packs_;
    platform::GameObject* object_ = nullptr;
    CardDataManager* cards_ = nullptr;
    DataManager* data_ = nullptr;
};
