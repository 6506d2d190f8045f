// WholeGameFixture: the game as the program starts it (splash scene, kit, main scene) over the
// shipped tables and a scripted mediation stand-in, settled each frame as fixed-step runs are,
// on MainSceneFixture's fixed day and seed. Not MainSceneFixture: the splash scene makes the
// services kit itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "main_scene_fixture.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/max_network_manager.h"

class WholeGameFixture : public ::testing::Test {
protected:
    WholeGameFixture() : game(MainSceneFixture::Tables()), engine(MainSceneFixture::MakeOptions(clock)) {
        MaxNetworkManager::UseService(mediation);
        GameStartUp::SettleServicesEachFrame(engine);
        game.Install(engine);
    }
    ~WholeGameFixture() override {
        platform::DeviceInfo::Reset();
        platform::ScreenMetrics::Reset();
    }

    static constexpr double kFrame = 0.1;
    std::shared_ptr<platform::AdMediationService> mediation = std::make_shared<platform::AdMediationService>();
    platform::FakeClock* clock = nullptr;
    // Made before the engine, so it outlives the scenes whose seams point into it.
    GameStartUp game;
    platform::Engine engine;
};
