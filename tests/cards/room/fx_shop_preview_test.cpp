// The shop's preview: one model at a time, replaced at random every 10 to 20 s of game time.
#include "cards/room/fx_shop_preview.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

int Shown(const FxShopPreview& preview) {
    int n = 0;
    for (const auto& model : preview._modelsPreview) n += model->ActiveSelf();
    return n;
}

TEST(FxShopPreviewTest, ExactlyOneModelShowsFromTheFirstFrameAndTheNextSwitchComesTenToTwentySecondsLater) {
    for (int models : {1, 3}) {
        SCOPED_TRACE(models);
        platform::Engine engine;
        auto* preview = platform::GameObject::Create("Preview")->AddComponent<FxShopPreview>();
        // With a single model the random pick can only land on that same one, which must still be
        // showing after the switch.
        for (int i = 0; i < models; ++i) preview->_modelsPreview.emplace_back(platform::GameObject::Create("Model"));
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        EXPECT_EQ(Shown(*preview), 1);
        // The 0.02 allows for one step of 1/60 s, about 0.0167, already taken off a wait of 10 s.
        EXPECT_GE(preview->timeRandomNextModel, 10.0f - 0.02f);
        EXPECT_LE(preview->timeRandomNextModel, 20.0f);
        const float next = preview->timeRandomNextModel;
        // Running 0.1 s past the wait passes one switch but not a second, as a new wait lasts 10 s
        // or more.
        for (double t = 0; t < next + 0.1; t += 1.0 / 60) engine.Step(1.0 / 60);
        EXPECT_EQ(Shown(*preview), 1);
        EXPECT_GT(preview->timeRandomNextModel, 9.8f) << "a new wait began at the switch";
    }
}

}  // namespace
