#include "minigames/mini_game_templates.h"

#include "minigames/card_game_templates.h"
#include "minigames/runner/runner_templates.h"

namespace MiniGameTemplates {

void Register(platform::Templates& templates) {
    templates.Register(kGameplayPath, BuildGameplayMiniGameDialog);
    templates.Register(kRewardPath, BuildRewardMiniGameDialog);
    templates.Register(kFaildPath, BuildFaildMinigameDialog);
    templates.Register(kHubPath, BuildMiniGameDialog);
    CardGameTemplates::Register(templates);  // the games the hub loads
    RunnerTemplates::Register(templates);    // the runner's tracks and sky
}

}  // namespace MiniGameTemplates
