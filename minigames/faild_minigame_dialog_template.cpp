// The loss dialog's layout.

#include "framework/ui/ui_factory.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/mini_game_templates.h"
#include "services/widgets/mrec_room.h"

namespace MiniGameTemplates {

using namespace MiniGameScreenParts;
using platform::ui::RectTransform;

// Puts the dialog component on the root itself and fills its template references from the parts
// made below. RemapReferences later points a clone's references at the clone's own parts.
platform::GameObject* BuildFaildMinigameDialog() {
    RectTransform* root = DialogRoot("FaildMinigameDialog");
    auto* dialog = root->gameObject().AddComponent<FaildMinigameDialog>();
    Backdrop(root, /*blocksPointer=*/true);
    RectTransform* popup = Popup(root, {460, 480}, "TRY AGAIN");
    MRecRoom::Around(*popup);  // the dialog shows a medium rectangle under it
    platform::ui::Text* note = Tolm::Ui::Label(popup, "Coins for trying", "body_muted");
    note->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 110});
    // InitReward writes the amount into the text returned here.
    dialog->_txtGold = CoinRow(popup, 20);
    Tolm::Ui::ButtonView claim = Tolm::Ui::MakeButton(popup, "CLAIM", "primary", "Claim");
    Place(claim.rect, {0, -150}, {240, 72});
    // Without this reference Awake binds no listener and the reward cannot be claimed.
    dialog->_btnClaimReward = claim.button;
    return &root->gameObject();
}

}  // namespace MiniGameTemplates
