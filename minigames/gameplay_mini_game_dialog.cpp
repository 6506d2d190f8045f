/*
 * Runs the in-game screen as timed steps: InitMiniGame resets the visuals and schedules the bar
 * and the skip button under fixed names, so that a later call can cancel them. The current game
 * and whether its level is decided are asked of GameCollectionManager each time and not kept here,
 * so Update, ShowSkipBtn and the ad's callback judge the moment they run in. A skip passes the
 * request gate, then the ad, and only then reaches the game.
 */
#include "minigames/gameplay_mini_game_dialog.h"

#include <string>

#include "framework/audio/audio_manager.h"
#include "framework/custom_debug.h"
#include "minigames/game_collection_manager.h"
#include "minigames/i_mini_game_ads.h"
#include "minigames/i_mini_game_shell.h"
#include "minigames/mini_game_services.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace {

constexpr const char* kShowBarCall = "ShowProgressBar";
constexpr const char* kShowSkipCall = "ShowSkipBtn";
constexpr float kCoinSeriesDelay = 0.45f;
constexpr float kCoinSoundGap = 0.05f;

}  // namespace

GameplayMiniGameDialog::GameplayMiniGameDialog(const GameplayMiniGameDialog& other)
    : Dialog(other), progressBar(other.progressBar), buttonSkip(other.buttonSkip),
      imgBackground(other.imgBackground), vfx(other.vfx) {}

void GameplayMiniGameDialog::Awake() {
    if (buttonSkip) buttonSkip->onClick.AddListener([this] { OnClickSkips(); });
}

void GameplayMiniGameDialog::Update() {
    // The cheap tests come first, so the manager is asked only while the button is showing.
    if (buttonSkip && buttonSkip->gameObject().ActiveSelf() && GameCollectionManager::Instance()->IsCurrentGameDecided())
        SetSkipVisible(false);
}

void GameplayMiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    if (vfx) vfx->gameObject().SetActive(false);
    MiniGameServices::Ads().ShowBanner(kBannerPlacement);
}

void GameplayMiniGameDialog::Hide(Action onHide) { Dialog::Hide(std::move(onHide)); }

void GameplayMiniGameDialog::InitMiniGame(int32_t totalTime, float delay) {
    // Without the cancels, a second InitMiniGame 3 s after the first would still get the first
    // one's skip button, 2 s into the new level instead of 5 s.
    CancelInvoke(kShowBarCall);
    CancelInvoke(kShowSkipCall);
    if (progressBar) {
        // A show animation still running would overwrite the scale and position set below, so it
        // is killed first.
        platform::Tweens::Kill(&progressBar->transform());
        progressBar->transform().SetLocalScale(platform::Vector3::zero);
        progressBar->transform().SetLocalPosition({0.0f, -1000.0f, 0.0f});
    }
    SetSkipVisible(false);
    if (imgBackground) {
        platform::Tweens::Kill(imgBackground.Get());
        imgBackground->SetColor(platform::Color::white);  // untinted: the theme's dim at full strength
    }
    if (progressBar) progressBar->InitProcess(totalTime, delay);
    Invoke(kShowBarCall, kShowBarDelay, [this] { ShowProgressBar(); });
    Invoke(kShowSkipCall, kShowSkipDelay, [this] { ShowSkipBtn(); });
}

void GameplayMiniGameDialog::ShowProgressBar() {
    if (progressBar) progressBar->ShowAnim();
    if (imgBackground) {
        // Counted from InitMiniGame the fade runs from 2.25 s (1 + 1.25) to 2.5 s.
        platform::Tweens::Alpha(*imgBackground, 0.0f, kBackgroundFadeSeconds)
            .SetEase(platform::Ease::Linear)
            .SetDelay(kBackgroundFadeDelay);
    }
}

void GameplayMiniGameDialog::ShowSkipBtn() {
    // A level can be decided within the 5 s wait; without this test the button would appear until
    // the next Update hid it.
    if (GameCollectionManager::Instance()->IsCurrentGameDecided()) return;
    SetSkipVisible(true);
}

void GameplayMiniGameDialog::EndMiniGame() {
    if (progressBar) progressBar->EndProces();
    SetSkipVisible(false);
}

int32_t GameplayMiniGameDialog::GetStarLevel() const { return progressBar ? progressBar->GetStarLevel() : 1; }

void GameplayMiniGameDialog::OnClickSkips() {
    GameCollectionManager* loader = GameCollectionManager::Instance();
    IGameState* game = loader->CurrentGame();
    // Tested before the gate is opened, so a press with nothing to skip leaves no request pending.
    if (game == nullptr || loader->IsCurrentGameDecided()) return;
    std::optional<Tolm::RequestGate::Ticket> ticket = skipAd_.Open();
    if (!ticket) return;
    // A Ref and not the raw pointer goes into the callback, because the game's object may be
    // destroyed while the ad plays.
    platform::Ref<platform::Component> asked(dynamic_cast<platform::Component*>(game));
    MiniGameServices::Ads().ShowRewarded(kSkipPlacement, [asked, ticket = *ticket](Vexlo::Data::AdShowStatus status,
                                                                                   bool isEarned) mutable {
        if (!ticket.Answer()) return;
        // An ad that was shown but not earned also ends here, with the toast and no skip.
        if (status != Vexlo::Data::AdShowStatus::ShowOk || !isEarned) {
            MiniGameServices::Shell().ShowNotiRewardAd(status);
            return;
        }
        // The level may have ended, or another game begun, while the ad played.
        GameCollectionManager* loader = GameCollectionManager::Instance();
        IGameState* current = loader->CurrentGame();
        // The component's identity is compared, so a replay of the same mini-game, being a new
        // object, is not skipped. The test of asked also keeps two null casts from counting as a
        // match.
        if (current == nullptr || !asked || dynamic_cast<platform::Component*>(current) != asked.Get() ||
            loader->IsCurrentGameDecided())
            return;
        current->SkipLevel();
        current->EndGame([] { Tolm::CustomDebug::Log("skip_level"); });
    });
}

void GameplayMiniGameDialog::PlayVFX(platform::Vector3 worldPosition) {
    if (vfx) {
        vfx->gameObject().SetActive(true);
        vfx->Stop();
        platform::Vector2 local;
        const platform::Camera* camera = platform::Camera::Main();
        auto* area = dynamic_cast<platform::ui::RectTransform*>(vfx->transform().Parent());
        if (camera != nullptr && area != nullptr) {
            // The burst is placed relative to its parent rectangle, so the world point goes to
            // screen space first and then into that rectangle.
            const platform::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
            platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {screen.x, screen.y}, local);
        }
        vfx->transform().SetLocalPosition({local.x, local.y, 0.0f});
        vfx->Play();
    }
    // This stands outside the vfx test, so the sounds play even when no particle system is set.
    StopRoutine(coinSounds_);
    coinSounds_ = StartRoutine(CoinSounds(cosmeticRandom_.Range(8, 13)));
}

platform::Routine GameplayMiniGameDialog::CoinSounds(int32_t count) {
    AudioManager::Instance()->PlayOneShot("ui_shop_claim");
    co_yield platform::WaitForSeconds{kCoinSeriesDelay};
    // With a count of 8 the last sound comes 0.8 s after the claim sound: 0.45 + 7 × 0.05.
    for (int32_t i = 0; i < count; ++i) {
        AudioManager::Instance()->PlayOneShot("coin_collect_appear");
        co_yield platform::WaitForSeconds{kCoinSoundGap};
    }
}

void GameplayMiniGameDialog::SetSkipVisible(bool visible) {
    if (buttonSkip) buttonSkip->gameObject().SetActive(visible);
}

// A copy's references start out naming the original's objects; a reference added to the copy
// constructor needs its line here too.
void GameplayMiniGameDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(progressBar);
    map.Remap(buttonSkip);
    map.Remap(imgBackground);
    map.Remap(vfx);
}
