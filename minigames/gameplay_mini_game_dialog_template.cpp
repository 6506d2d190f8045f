// The in-game screen's layout.

#include "framework/ui/ui_factory.h"
#include "minigames/gameplay_mini_game_dialog.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/mini_game_templates.h"
#include "minigames/progress_bar.h"

namespace MiniGameTemplates {

using namespace MiniGameScreenParts;
using platform::ui::RectTransform;

namespace {
// Used both for the bar's size and for maxPosMileStone, which keeps the two equal.
constexpr float kBarWidth = 420;
constexpr int kMilestones = 3;
}  // namespace

// Builds the tree from the root down and sets all four template references of the dialog as their
// objects are made, then returns the root's object.
platform::GameObject* BuildGameplayMiniGameDialog() {
    RectTransform* root = DialogRoot("GameplayMiniGameDialog");
    auto* dialog = root->gameObject().AddComponent<GameplayMiniGameDialog>();
    // Black at 125/255 while the level is set up, faded out once the bar shows.
    dialog->imgBackground = Backdrop(root, /*blocksPointer=*/false, "ingame_dim");

    // The countdown bar at the top: time above, milestones with their stars along the bar.
    RectTransform* barRoot = Tolm::Ui::Rect(root, "ProgressBar", {480, 130});
    Anchor(barRoot, {0.5f, 1.0f}, {0, -100});
    Tolm::Ui::Stretch(Tolm::Ui::Panel(barRoot, "dark", "Frame")->gameObject().GetComponent<RectTransform>());
    auto* bar = barRoot->gameObject().AddComponent<ProgressBar>();
    Tolm::Ui::ProgressBarView view = Tolm::Ui::MakeProgressBar(barRoot, 1.0f, "gold", "Bar");
    Place(view.rect, {0, -30}, {kBarWidth, 26});
    platform::ui::Text* time = Tolm::Ui::Label(barRoot, "01:00", "heading", platform::ui::TextAnchor::MiddleCenter, "Time");
    Place(time->gameObject().GetComponent<RectTransform>(), {0, 30}, {200, 44});
    // A rectangle of no size at the middle of the bar's left edge, so a marker's x counts from
    // where the bar begins.
    RectTransform* milestones = Tolm::Ui::Rect(view.rect, "Milestones", {0, 0});
    Anchor(milestones, {0.0f, 0.5f}, {0, 0});
    // No place along the bar is chosen here: each marker is built at x 0, and the bar component
    // receives the width to work with.
    for (int i = 0; i < kMilestones; ++i) {
        auto* marker = Tolm::Ui::Box(milestones, "divider", {}, "Milestone" + std::to_string(i + 1));
        // The markers are decoration and must not catch pointer presses.
        marker->raycastTarget = false;
        Place(marker->gameObject().GetComponent<RectTransform>(), {0, 0}, {4, 34});
        platform::ui::Image* star = Tolm::Ui::Icon(&marker->transform(), "icon_star", 30, "Star");
        star->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 26});
        // Marker and star are added in the same pass, so equal indexes in the two lists belong
        // together.
        bar->milestone.emplace_back(&marker->gameObject());
        bar->starActive.emplace_back(star);
    }
    bar->textTime = time;
    bar->fill = view.fill;
    bar->maxPosMileStone = kBarWidth;
    dialog->progressBar = bar;

    Tolm::Ui::ButtonView skip = Tolm::Ui::MakeButton(root, "SKIP", "secondary", "Skip");
    Anchor(skip.rect, {1.0f, 0.0f}, {-110, 150});
    skip.rect->SetSizeDelta({180, 64});
    dialog->buttonSkip = skip.button;

    // The burst needs a parent that is a RectTransform: PlayVFX casts the parent to one and skips
    // the position conversion when that fails.
    RectTransform* burst = Tolm::Ui::Rect(root, "CoinBurst", {10, 10});
    dialog->vfx = burst->gameObject().AddComponent<platform::ParticleSystem>();
    return &root->gameObject();
}

}  // namespace MiniGameTemplates
