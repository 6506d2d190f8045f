/*
 * Runs coin-burst effects from start to landing: a builder chain configures and starts an effect
 * on the registered component, and stepping the engine then drives its group object, cloned icons,
 * landing sounds and completion callback. Times are read from the engine, so the schedule checks
 * depend on the steps taken and not on the speed of the machine. The settings sit on the one
 * component, where builder chains, presets and direct writes all meet, so an effect started later
 * can change one that is still running.
 */
#include "framework/effects/image_move_animation_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/effects/spawn_image_builder.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// The HUD's canvas with the registered effect, one coin template, two counter targets and the audio
// service holding the landing clip. Stepped in 1 ms frames so waits end within a millisecond.
class ImageMoveAnimationUITest : public ::testing::Test {
protected:
    // In seconds. Loop counts below are therefore milliseconds: 1000 steps are one second.
    static constexpr double kFrame = 0.001;

    void SetUp() override {
        // The audio system takes ownership of the backend. The raw pointer kept here only reads
        // the started clips and must not be deleted.
        audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
        auto* sound = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        sound->curVFX = GameObject::Create("VFX")->AddComponent<platform::AudioChannel>();
        // Registered under the same constant that Landings() compares with, so a landing can be
        // recognised by its clip name.
        sound->effects = {platform::AudioClip::Make(ImageMoveAnimationUI::kLandingClip, 0.2f)};

        platform::ui::RectTransform* canvasRoot = platform::ui::RectTransform::Create("Canvas");
        effect = canvasRoot->gameObject().AddComponent<ImageMoveAnimationUI>();
        effect->canvas = canvasRoot->gameObject().AddComponent<platform::ui::Canvas>();
        coin = GameObject::Create("Coin");
        gem = GameObject::Create("Gem");
        // The order matters: icon index 0 is the coin and index 1 the gem.
        effect->iconClones = {coin, gem};
        anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition(Vector3(0, 0, 0));
        goldTarget = GameObject::Create("GoldTarget");
        // The two targets lie at different points, so an icon's final position tells which of them
        // it flew to.
        goldTarget->transform().SetPosition(Vector3(100, 0, 0));
        gemTarget = GameObject::Create("GemTarget");
        gemTarget->transform().SetPosition(Vector3(-100, 50, 0));
        Step();  // Start: the templates are hidden
    }
    void Step() { engine.Step(kFrame); }
    double Now() const { return engine.Time().TimeAsDouble(); }
    int Landings() const {
        int count = 0;
        // Adds 1 for each started clip with the landing name. The count runs from the start of the
        // test, not from the last call.
        for (const auto& clip : audio->StartedClips()) count += clip == ImageMoveAnimationUI::kLandingClip;
        return count;
    }
    // The HUD counter's configuration, to `target`, finishing with `done`.
    void StartHudEffect(GameObject* target, std::function<void()> done, float lifetime = 1.25f) {
        // The setters only prepare the effect; BuildWithTransform at the end starts it. The
        // lifetime is a parameter because the group takes its icons with it when it goes, so a
        // test that inspects landed icons needs a longer one.
        SpawnImageBuilder()
            .SetIndexIcon(0)
            .SetStartTransform(&anchor->transform())
            .SetEndPoint(&target->transform())
            .SetRandomX(-30, 30)
            .SetRandomY(-20, -30)
            .SetTimeDrop(0.15f)
            .SetSpeedDrop(1.5f)
            .SetTimeFly(1)
            .SetSpeedFly(3)
            .SetNumberOfCoins(10)
            .SetDelayMove(0.15f)
            .SetTimeDestroyed(lifetime)
            .SetOnCompleted(1, std::move(done))
            .BuildWithTransform();
    }

    // A fixed seed gives the same random scatter and waits in every run.
    static Engine::Options Seeded() {
        Engine::Options options;
        options.seed = 11;
        return options;
    }

    // Built with the fixture, before SetUp creates the first game object. The pointers below refer
    // to objects living in this engine.
    Engine engine{Seeded()};
    platform::RecordingAudioBackend* audio = nullptr;
    ImageMoveAnimationUI* effect = nullptr;
    GameObject* coin = nullptr;
    GameObject* gem = nullptr;
    GameObject* anchor = nullptr;
    GameObject* goldTarget = nullptr;
    GameObject* gemTarget = nullptr;
};

TEST_F(ImageMoveAnimationUITest, HudBurstSpawnsFliesAndCompletesOnSchedule) {
    EXPECT_FALSE(coin->ActiveSelf());
    const double start = Now();
    std::optional<double> doneAt;
    StartHudEffect(goldTarget, [&] { doneAt = Now() - start; });

    // A Ref turns false once its object is destroyed, which lets the loop and the later checks
    // notice the end of the group without touching a dead object.
    Ref<GameObject> group = effect->coinParent;
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Name(), "iconMoveParent");
    EXPECT_EQ(group->transform().Parent(), &effect->transform());

    // Per icon: when it was cloned, where it was last seen, and when it first moved after its scatter.
    struct Seen {
        double cloned;
        Vector3 last;
        std::optional<double> flightMoved;
    };
    // The address serves only as an identity. Entries stay after their icons are destroyed, so the
    // keys must not be dereferenced once the loop is over.
    std::map<const GameObject*, Seen> icons;
    double lastClone = 0;
    // The limit of 3 s ends the loop if the completion never comes; the assertion behind it then
    // reports the failure.
    while (!doneAt && Now() - start < 3) {
        Step();
        // The group may be destroyed before the completion is due, so stepping has to go on
        // without it.
        if (!group) continue;
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            const GameObject& icon = group->ChildAt(i);
            const Vector3 at = icon.transform().Position();
            // The first sight of an icon records its time and place and skips the movement check,
            // as there is no earlier position to compare with.
            auto [it, added] = icons.try_emplace(&icon, Seen{Now() - start, at, std::nullopt});
            if (added) {
                lastClone = Now() - start;
                continue;
            }
            const double age = Now() - start - it->second.cloned;
            // The cut-off lies just past the 0.15 s drop time, so scatter movement does not count.
            // A change at age 0.10 is ignored, the first one at 0.20 is kept, and later ones leave
            // that value alone.
            if (age > 0.16 && !it->second.flightMoved && at != it->second.last) it->second.flightMoved = age;
            it->second.last = at;
        }
    }
    ASSERT_TRUE(doneAt);
    EXPECT_EQ(icons.size(), 10u);
    // The lower bound shows that the icons are cloned one after another and not all in one frame.
    EXPECT_GE(lastClone, 0.09);
    EXPECT_LE(lastClone, 0.46);
    for (const auto& [icon, seen] : icons) {
        ASSERT_TRUE(seen.flightMoved);
        EXPECT_GE(*seen.flightMoved, 0.17);
        EXPECT_LE(*seen.flightMoved, 0.26);
    }
    // The callback's own delay is 1 s, so at least 0.2 s of the effect must pass before that delay
    // starts to count.
    EXPECT_GE(*doneAt, 1.2);
    EXPECT_LE(*doneAt, 2.02);

    // Flights outlive the group (gone at 1.25 s); every icon still lands with its sound.
    for (int i = 0; i < 1000; ++i) Step();
    EXPECT_FALSE(group);
    EXPECT_EQ(Landings(), 10);
}

TEST_F(ImageMoveAnimationUITest, OverlappingEffectsEachRunTheirOwnCompletion) {
    std::vector<std::pair<int, double>> completions;
    // Long-lived groups, to see where every icon lands.
    StartHudEffect(goldTarget, [&] { completions.push_back({1, Now()}); }, 5);
    // Kept now because coinParent is overwritten when the next effect starts.
    Ref<GameObject> firstGroup = effect->coinParent;
    while (Now() < 0.3) Step();

    // A new builder does not reset the component, so settings not named here, such as the number
    // of coins, stay as the first chain left them.
    SpawnImageBuilder()
        .SetIndexIcon(1)
        .SetStartTransform(&anchor->transform())
        .SetEndPoint(&gemTarget->transform())
        .SetTimeDestroyed(5)
        .SetOnCompleted(1, [&] { completions.push_back({2, Now()}); })
        .BuildWithTransform();
    EXPECT_FALSE(effect->onCompleted);  // taken by the effect just started
    Ref<GameObject> secondGroup = effect->coinParent;
    for (int i = 0; i < 3000; ++i) Step();

    // Each effect ran its own completion once, the first one first.
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[0].first, 1);
    EXPECT_EQ(completions[1].first, 2);
    // These are engine times, not durations. The second effect starts at 0.3 s and needs at least
    // the 1.2 s seen in the schedule test, which gives 1.5.
    EXPECT_LE(completions[0].second, 2.02);
    EXPECT_GE(completions[1].second, 1.5);
    // The settings stay shared: the first effect's icons followed the new target.
    ASSERT_TRUE(firstGroup);
    int firstIcons = 0;
    for (std::size_t i = 0; i < firstGroup->ChildCount(); ++i) {
        ++firstIcons;
        EXPECT_EQ(firstGroup->ChildAt(i).transform().Position(), gemTarget->transform().Position());
    }
    // Without this check the loop above would also pass on an empty group.
    EXPECT_GT(firstIcons, 0);
    ASSERT_TRUE(secondGroup);
    EXPECT_NE(secondGroup.Get(), firstGroup.Get());
}

TEST_F(ImageMoveAnimationUITest, AnEffectWithoutIconsStillMakesItsGroupAndCompletes) {
    std::optional<double> doneAt;
    SpawnImageBuilder()
        .SetStartTransform(&anchor->transform())
        .SetEndPoint(&goldTarget->transform())
        .SetNumberOfCoins(0)
        .SetTimeDestroyed(0.5f)
        .SetOnCompleted(0.3f, [&] { doneAt = Now(); })
        .BuildWithTransform();
    Ref<GameObject> group = effect->coinParent;
    ASSERT_TRUE(group);
    // No step lies between the build and this reading, so it is the effect's start time.
    const double start = Now();
    for (int i = 0; i < 1000; ++i) Step();
    ASSERT_TRUE(doneAt);
    // With no icons to wait for, the 0.3 s delay counts from the build itself; the tolerance is
    // two frames.
    EXPECT_NEAR(*doneAt - start, 0.3, 0.002);
    EXPECT_FALSE(group);
    EXPECT_EQ(Landings(), 0);
}

TEST_F(ImageMoveAnimationUITest, BuildWithNoStartTransformDoesNothingAtAll) {
    bool done = false;
    SpawnImageBuilder().SetEndPoint(&goldTarget->transform()).SetOnCompleted(0, [&] { done = true; }).BuildWithTransform();
    // Three seconds is longer than a complete HUD effect takes, so a late completion would show.
    for (int i = 0; i < 3000; ++i) Step();
    EXPECT_FALSE(done);
    EXPECT_FALSE(effect->coinParent);
    EXPECT_EQ(Landings(), 0);
    EXPECT_TRUE(effect->onCompleted);  // still waiting for an effect to take it
}

TEST_F(ImageMoveAnimationUITest, TheRewardVariantFliesItsTemplateToAFixedPosition) {
    // Written straight to the component, since the reward call takes only the two positions and
    // the template index. The 5 s lifetime keeps the group alive through the 2 s of stepping.
    effect->timeDestroyed = 5;
    effect->numberOfCoins = 3;
    SpawnImageBuilder().BuildRewardWithTransform(Vector3(10, 10, 0), Vector3(-40, 80, 0), 1);
    Ref<GameObject> group = effect->coinParent;
    for (int i = 0; i < 2000; ++i) Step();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->ChildCount(), 3u);
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        EXPECT_EQ(group->ChildAt(i).Name(), "Gem(Clone)");
        EXPECT_EQ(group->ChildAt(i).transform().Position(), Vector3(-40, 80, 0));
    }
    EXPECT_EQ(effect->indexIcon, 0);  // the variant's template does not become the setting
}

TEST_F(ImageMoveAnimationUITest, ThePresetWritesTheHudSettingsAndBuilds) {
    bool done = false;
    effect->SpawnImageWithTransform(1, &anchor->transform(), &goldTarget->transform(), [&] { done = true; });
    EXPECT_EQ(effect->indexIcon, 1);
    EXPECT_EQ(effect->timeDrop, 0.1f);
    EXPECT_EQ(effect->speedDrop, 1.0f);
    EXPECT_EQ(effect->delaySetOnCompleted, 1.0f);
    EXPECT_TRUE(effect->coinParent);
    // 2.1 s leaves room for the 1 s completion delay and for the part of the effect that runs
    // before it.
    for (int i = 0; i < 2100; ++i) Step();
    EXPECT_TRUE(done);
}

TEST_F(ImageMoveAnimationUITest, StartPositionIsWhereTheTransformShowsOnTheCanvas) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    platform::ui::RectTransform* ui = platform::ui::RectTransform::Create("Ui");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition(Vector3(5, 0, 0));
    GameObject* card = GameObject::Create("Card");
    card->transform().SetParent(&parent->transform());
    // Sets the world position, so the parent's offset of 5 does not move the card out of the
    // middle.
    card->transform().SetPosition(Vector3(0, 0, 10));  // the middle of the view

    // The card shows at the canvas origin, world (0, 0, 0). Seen from a parent at (5, 0, 0) that
    // is 0 - 5 = -5 in x.
    SpawnImageBuilder().SetStartPosition(&card->transform(), ui).BuildWithPosition();
    // The canvas origin, expressed in the card's parent.
    EXPECT_EQ(effect->startPosition, Vector3(-5, 0, 0));
    Step();
    ASSERT_TRUE(effect->coinParent);
    EXPECT_GE(effect->coinParent->ChildCount(), 1u);
}

TEST(SpawnImageBuilderTest, NeedsARegisteredEffect) {
    Engine engine;
    // The constructor itself throws, before any setter or build call.
    EXPECT_THROW(SpawnImageBuilder(), std::logic_error);
}

}  // namespace
