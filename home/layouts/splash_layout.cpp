#include "home/layouts/splash_layout.h"

#include <memory>

#include "framework/ui/ui_factory.h"
#include "home/layouts/ui_canvas.h"
#include "platform/anim/animation.h"

namespace HomeLayouts {

_Game::Scripts::Manager::SplashManager* BuildSplash() {
    using platform::ui::TextAnchor;
    CanvasView view = MakeCanvas("SplashManager", kSplashSortingOrder);
    auto* splash = view.root->gameObject().AddComponent<_Game::Scripts::Manager::SplashManager>();
    splash->canvasScaler = view.scaler;
    // The splash stays drawn over the home screen until its sequence ends (the bar's fill, the
    // splash ad): its background takes the taps meant for it, so none reaches a hidden button.
    Tolm::Ui::Background(view.root)->raycastTarget = true;

    platform::ui::Text* title = Tolm::Ui::Label(view.root, "Cardgame", "huge", TextAnchor::MiddleCenter, "Title");
    title->rectTransform().SetSizeDelta({500, 90});
    title->rectTransform().SetAnchoredPosition({0, 140});
    platform::ui::Text* subtitle =
        Tolm::Ui::Label(view.root, "Collect, upgrade and battle", "body_muted", TextAnchor::MiddleCenter, "Subtitle");
    subtitle->rectTransform().SetAnchoredPosition({0, 80});

    Tolm::Ui::ProgressBarView bar = Tolm::Ui::MakeProgressBar(view.root, 0.0f, "accent", "ProgressBar");
    bar.rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.rect->SetSizeDelta({400, Tolm::Ui::Constant("bar_height")});
    bar.rect->SetAnchoredPosition({0, 180});
    splash->progressSlider = bar.fill;

    splash->txtLoading = Tolm::Ui::Label(view.root, "Loading", "body", TextAnchor::MiddleLeft, "Loading");
    splash->txtLoading->rectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    splash->txtLoading->rectTransform().SetSizeDelta({120, 36});
    splash->txtLoading->rectTransform().SetAnchoredPosition({0, 130});

    // Loading done: the title swells a little while the splash waits its last 0.85 s.
    auto* animation = view.root->gameObject().AddComponent<platform::Animation>();
    auto loaded = std::make_shared<platform::AnimationClip>("LoadSceneAnim", 0.5f);
    loaded->SetScaleKeys("Title", {{0, platform::Vector3::one}, {0.5f, platform::Vector3(1.12f, 1.12f, 1)}});
    animation->AddClip(loaded, loaded->name);
    splash->LoadSceneAnim = animation;
    return splash;
}

}  // namespace HomeLayouts
