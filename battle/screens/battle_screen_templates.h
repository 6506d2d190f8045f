// BattleScreenTemplates: the layouts of the tournament battle's screens, one template builder per
// screen, registered at the dialog paths the dialog manager makes them from ("Dialog/" + class):
// the battle HUD with its pause panel, and the victory and defeat dialogs. Each builder makes the
// objects, components and the references between them; the behaviour lives in the dialog classes.
//
//   BattleScreenTemplates::Register(engine.Templates());
//   Tolm::DialogManager::Show<IngamePVPDialog>(true);     // made from "Dialog/IngamePVPDialog"
#pragma once

namespace platform {
class GameObject;
class Templates;
}  // namespace platform

class BattleScreenTemplates {
public:
    static void Register(platform::Templates& templates);

    static platform::GameObject* BuildIngamePVPDialog();
    static platform::GameObject* BuildVictoryPVPDialog();
    static platform::GameObject* BuildDefeatPVPDialog();
};
