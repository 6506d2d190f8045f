// The win dialog's layout.

#include "framework/ui/ui_factory.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/mini_game_templates.h"
#include "minigames/reward_mini_game_dialog.h"
#include "services/widgets/mrec_room.h"

namespace MiniGameTemplates {

using namespace MiniGameScreenParts;
using platform::ui::RectTransform;

// Builds the object tree and connects it to the dialog's fields. animWin, animReward and
// tutBackHome are left unset: the dialog skips the missing timelines and takes its hand from
// MiniGameServices.
platform::GameObject* BuildRewardMiniGameDialog() {
    RectTransform* root = DialogRoot("RewardMiniGameDialog");
    auto* dialog = root->gameObject().AddComponent<RewardMiniGameDialog>();
    Backdrop(root, /*blocksPointer=*/true);
    RectTransform* popup = Popup(root, {460, 640}, "YOU WIN!");
    MRecRoom::Around(*popup);  // the dialog shows a medium rectangle under it
    // The order of the row matters, since InitStar lights the images by index from the first.
    dialog->starActive = StarRow(popup, 3, 170, 84);
    // Its jingle, each star's chime and the reward panel's, from data/audio.
    dialog->sfxWin = platform::AudioClip::Make("minigame_win", 0.8f);
    dialog->sfxStarActive = platform::AudioClip::Make("minigame_star", 0.3f);
    dialog->sfxRewardActive = platform::AudioClip::Make("minigame_reward", 0.46f);

    RectTransform* panel = Tolm::Ui::Rect(popup, "RewardPanel", {420, 120});
    panel->SetAnchoredPosition({0, 40});
    dialog->rewardPanel = &panel->gameObject();
    // The coin row is a child of the panel, so the amount stays hidden with it until ShowSequence
    // turns the panel on.
    dialog->txtRewardAmount = CoinRow(panel, 0);

    // The label is fixed text and has to agree with rewardMultiplier, whose default is 3.
    Tolm::Ui::ButtonView reward = Tolm::Ui::MakeButton(popup, "x3 COINS", "success", "Reward");
    Place(reward.rect, {0, -80}, {300, 64});
    Tolm::Ui::ButtonView claim = Tolm::Ui::MakeButton(popup, "CLAIM", "primary", "Claim");
    // Claim and Next have centres 210 apart and are 190 wide, which leaves a gap of 20 between
    // them.
    Place(claim.rect, {-105, -210}, {190, 72});
    Tolm::Ui::ButtonView next = Tolm::Ui::MakeButton(popup, "NEXT", "secondary", "Next");
    Place(next.rect, {105, -210}, {190, 72});
    // Home hangs on the root, at its top left corner, not on the popup.
    Tolm::Ui::ButtonView home = Tolm::Ui::MakeButton(root, "HOME", "ghost", "Home");
    Anchor(home.rect, {0.0f, 1.0f}, {95, -60});
    home.rect->SetSizeDelta({150, 60});
    dialog->_btnReward = reward.button;
    dialog->_btnClaim = claim.button;
    dialog->_btnNext = next.button;
    dialog->_btnHome = home.button;

    RectTransform* burst = Tolm::Ui::Rect(root, "WinBurst", {10, 10});
    burst->SetAnchoredPosition({0, 200});
    dialog->VFXWin = burst->gameObject().AddComponent<platform::ParticleSystem>();
    return &root->gameObject();
}

}  // namespace MiniGameTemplates
