// CounterFixture: a HUD counter's scene for the currency counter tests: an active HUD parent with
// the counter object (its text, number counter and change effect), an inactive change-label
// template with a text inside, a coin burst and its target, the tween engine, stored settings in
// memory and the audio service on the recording backend. Stepped in 50 ms frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/tween/fill_text.h"
#include "framework/tween/tweener.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

class CounterFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    CounterFixture() {
        audio = &platform::AudioSystem::Current().UseBackend(std::make_unique<platform::RecordingAudioBackend>());
        auto* sound = platform::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        sound->curVFX = platform::GameObject::Create("VFX")->AddComponent<platform::AudioChannel>();
        sound->effects = {platform::AudioClip::Make("coin_collect_appear", 0.2f)};
        platform::GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();

        hud = platform::GameObject::Create("HUD");
        counter = platform::GameObject::Create("Counter");
        counter->transform().SetParent(&hud->transform());
        text = counter->AddComponent<platform::ui::Text>();
        fill = counter->AddComponent<Tolm::FillText>();
        effect = MakeEffect("Effect");
        burst = MakeEffect("Burst");
        burstTarget = platform::GameObject::Create("BurstTarget");

        labelTemplate = platform::GameObject::Create("LabelTemplate");
        labelTemplate->transform().SetParent(&counter->transform());
        labelTemplate->transform().SetPosition(platform::Vector3(3, 4, 0));
        labelTemplate->transform().SetLocalScale(platform::Vector3(0.2f, 0.2f, 0.2f));
        platform::GameObject* labelText = platform::GameObject::Create("Text");
        labelText->transform().SetParent(&labelTemplate->transform());
        labelText->AddComponent<platform::ui::Text>();
        labelTemplate->SetActive(false);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Steps `frames` frames, recording the counter's text after each.
    std::vector<std::string> Record(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step();
            shown.push_back(text->GetText());
        }
        return shown;
    }
    // The live change labels: active copies of the template under the HUD.
    std::vector<platform::GameObject*> Labels() const {
        std::vector<platform::GameObject*> found;
        for (std::size_t i = 0; i < hud->transform().ChildCount(); ++i) {
            platform::GameObject& child = hud->transform().GetChild(i).gameObject();
            if (&child != counter && child.ActiveSelf() && !child.IsDestroyPending()) found.push_back(&child);
        }
        return found;
    }
    static std::string LabelText(platform::GameObject* label) {
        return label->GetComponentInChildren<platform::ui::Text>(true)->GetText();
    }
    int CoinSounds() const {
        int count = 0;
        for (const auto& clip : audio->StartedClips()) count += clip == "coin_collect_appear";
        return count;
    }

    platform::Engine engine;
    platform::MemorySettingsStore store;
    platform::ScopedPrefsBinding binding{store};
    platform::RecordingAudioBackend* audio = nullptr;
    platform::GameObject* hud = nullptr;
    platform::GameObject* counter = nullptr;
    platform::ui::Text* text = nullptr;
    Tolm::FillText* fill = nullptr;
    platform::ParticleSystem* effect = nullptr;
    platform::ParticleSystem* burst = nullptr;
    platform::GameObject* burstTarget = nullptr;
    platform::GameObject* labelTemplate = nullptr;

private:
    platform::ParticleSystem* MakeEffect(const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name);
        auto* system = object->AddComponent<platform::ParticleSystem>();
        system->playOnAwake = false;
        system->loop = false;
        system->duration = 5.0f;
        // Added to an active object it has already started: rest until a counter plays it.
        system->Stop(true, platform::ParticleSystem::StopBehavior::StopEmittingAndClear);
        return system;
    }
};
