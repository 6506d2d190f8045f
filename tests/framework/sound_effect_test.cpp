/*
 * Plays clips through a SoundEffect and checks that its object renames itself, sets the pitch and
 * removes itself when the sound is over. A recording backend counts the started clips, and
 * Engine::Step moves time forward by hand. The audioSource must be assigned before a real clip is
 * played.
 */
#include "framework/audio/sound_effect.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine.h"

namespace {

TEST(SoundEffectTest, PlaysOnceWithAShiftedPitchAndRemovesItselfAcrossASceneLoad) {
    platform::Engine engine;
    engine.Scenes().Register("Splash", [](platform::Scene&) {});
    engine.Scenes().Register("Main", [](platform::Scene&) {});
    engine.Scenes().LoadScene("Splash");
    auto& audio = platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());

    platform::GameObject* object = platform::GameObject::Create("SoundEffect");
    auto* effect = object->AddComponent<SoundEffect>();
    effect->audioSource = object->AddComponent<platform::AudioChannel>();
    // The Ref turns false once the component is destroyed, where the raw effect pointer would
    // dangle.
    platform::Ref<SoundEffect> alive = effect;
    effect->Play(platform::AudioClip::Make("coin", 1.0f), 0.7f);
    EXPECT_EQ(object->Name(), "coin");
    ASSERT_EQ(audio.StartedClips().size(), 1u);
    float pitch = effect->audioSource->Pitch();
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 1.2f);

    engine.Scenes().LoadScene("Main");
    for (int i = 0; i < 11; ++i) engine.Step(0.1);  // 1.1 s of the 1.2 s
    EXPECT_TRUE(alive);
    // The 1.0 s clip gets 0.2 s of extra life. Eleven steps reach 1.1 s and these two reach 1.3 s,
    // so the end is passed even if the float sum falls slightly short.
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_FALSE(alive);
}

TEST(SoundEffectTest, WithoutPitchShiftTheChannelKeepsItsPitchAndAMissingClipRemovesAtOnce) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("SoundEffect");
    auto* effect = object->AddComponent<SoundEffect>();
    effect->audioSource = object->AddComponent<platform::AudioChannel>();
    effect->audioSource->SetPitch(1.0f);
    effect->Play(platform::AudioClip::Make("tick", 0.5f), 1.0f, false);
    EXPECT_FLOAT_EQ(effect->audioSource->Pitch(), 1.0f);
    effect->ChangeSpatialBlend(1.0f, 2.0f, 40.0f);
    EXPECT_FLOAT_EQ(effect->audioSource->MaxDistance(), 40.0f);

    platform::Ref<SoundEffect> second = platform::GameObject::Create("Empty")->AddComponent<SoundEffect>();
    // No audioSource is set on this object: a null clip has to end in removal without needing a
    // channel.
    second->Play(nullptr, 1.0f);
    engine.Step(0.016);
    EXPECT_FALSE(second);
}

}  // namespace
