// The in-game screen's coin burst: placed where the game's point shows, and one coin-sound series
// at a time.

#include "minigames/gameplay_mini_game_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/audio/audio_manager.h"
#include "mini_game_spine_fixture.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/ui/style_box_graphic.h"

namespace minigames_test {
namespace {

// Checks the in-game screen's coin burst and its backdrop. The fixture swaps in an audio backend
// that records started clips, then builds an audio manager with just the two clips the burst uses,
// so sounds can be counted by name. Each test opens the screen through the dialog manager and
// steps time to see how sounds and fades play out.
class GameplayMiniGameDialogTest : public MiniGameSpineFixture {
protected:
    GameplayMiniGameDialogTest() {
        // The audio system takes ownership of the backend; the fixture keeps only a plain pointer
        // to read from.
        audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
        platform::GameObject* root = platform::GameObject::Create("AudioManager");
        auto* manager = root->AddComponent<AudioManager>();
        manager->curVFX = root->AddComponent<platform::AudioChannel>();
        manager->effects = {platform::AudioClip::Make("ui_shop_claim", 0.5f),
                            platform::AudioClip::Make("coin_collect_appear", 0.2f)};
    }
    // Counts how often a clip was started, whether or not it has finished.
    long Played(const std::string& clip) const {
        const auto started = audio->StartedClips();
        return std::count(started.begin(), started.end(), clip);
    }
    platform::RecordingAudioBackend* audio = nullptr;
};

TEST_F(GameplayMiniGameDialogTest, ASecondBurstReplacesTheCoinSeriesOfTheFirst) {
    auto* screen = Tolm::DialogManager::Show<GameplayMiniGameDialog>(true);
    EXPECT_FALSE(screen->vfx->gameObject().ActiveSelf());
    screen->PlayVFX({0, 0, 0});
    EXPECT_TRUE(screen->vfx->IsPlaying());
    const platform::Vector3 at = screen->vfx->transform().Position();
    EXPECT_NEAR(at.x, 540.0f, 1.0f);  // the world origin shows at the screen's centre
    EXPECT_NEAR(at.y, 960.0f, 1.0f);
    // Short enough that the first burst's coin sounds are still under way when the second begins.
    StepSeconds(0.3);
    screen->PlayVFX({0, 0, 0});
    StepSeconds(2.0);
    // The claim sound plays once for each burst. The coin sounds must stay near the length of one
    // series: those started in the first 0.3 s plus the second burst's own.
    EXPECT_EQ(Played("ui_shop_claim"), 2);
    const long coins = Played("coin_collect_appear");
    EXPECT_GE(coins, 8);
    EXPECT_LE(coins, 12);
}

TEST_F(GameplayMiniGameDialogTest, TheBackdropIsBlackAtHalfStrengthWhileTheLevelIsSetUp) {
    auto* screen = Tolm::DialogManager::Show<GameplayMiniGameDialog>(true);
    screen->InitMiniGame(60, 0.5f);
    auto* backdrop = dynamic_cast<platform::ui::StyleBoxGraphic*>(screen->imgBackground.Get());
    ASSERT_NE(backdrop, nullptr);
    const platform::Color32 box = backdrop->CurrentBox().background;
    // The channels cannot be negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(box.r + box.g + box.b, 0);
    EXPECT_EQ(box.a, 125);
    // The half strength, 125 of 255, sits in the box's own colour while the graphic's tint stays
    // at full alpha. The later fade lowers the tint to 0.
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 1.0f);
    StepSeconds(1.0 + 1.25 + 0.3);  // the bar shows after 1 s, the backdrop fades out after 1.25 s more
    EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace minigames_test
