/*
 * Forwards toasts, sounds and analytics to their services and reads the engine's clock; a toast or
 * sound is dropped when its manager is absent.
 */
#include "cards/internal/card_screen_calls.h"

#include <algorithm>

#include "cards/screens/card_screen_services.h"
#include "framework/audio/audio_manager.h"
#include "platform/engine.h"

namespace cards_internal {

void Toast(const std::string& message, float delayHide, float pointYSpawn, float moveY) {
    if (Tolm::DialogManager::Instance()) Tolm::DialogManager::ShowNotification(message, delayHide, pointYSpawn, moveY);
}

void PlayOneShot(std::string_view clip) {
    if (AudioManager* audio = Tolm::SingletonMono<AudioManager>::Find()) audio->PlayOneShot(clip);
}
void PlayVfxCard(std::string_view clip) {
    if (AudioManager* audio = Tolm::SingletonMono<AudioManager>::Find()) audio->PlayVfxCard(clip);
}
void PlayEffect(std::string_view clip) {
    AudioManager* audio = Tolm::SingletonMono<AudioManager>::Find();
    if (!audio) return;
    // The lists are searched in this order and the first match plays, so a name in both effectCard
    // and effects plays the effectCard clip. Empty entries are skipped, and an unknown name plays
    // nothing.
    for (const auto* list : {&audio->effectCard, &audio->effects, &audio->effectsBattle}) {
        for (const platform::AudioClipRef& found : *list) {
            if (found && found->Name() == clip) {
                audio->PlayEffect(found);
                return;
            }
        }
    }
}
void PlayBattle(std::string_view clip) {
    if (AudioManager* audio = Tolm::SingletonMono<AudioManager>::Find()) audio->PlayBattle(clip);
}

void LogEvent(std::string_view eventName, const SdkParams& params) {
    CardScreenServices::Analytics().LogEvent(eventName, params);
}

platform::DateTime LocalNow() { return platform::Engine::Current().Clock().LocalNow(); }

int32_t SecondsSince(platform::DateTime since) {
    // A `since` later than now gives 0: -5.7 seconds truncates to -5, which max raises to 0.
    return std::max<int32_t>(0, static_cast<int32_t>((LocalNow() - since).TotalSeconds()));
}

}  // namespace cards_internal
