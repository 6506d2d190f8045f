/*
 * Assembles the puzzle's canvas, dialog manager and layout, then wires the buttons so that leaving
 * and replaying are both plain scene loads. Build makes the objects, while Open and the button
 * callbacks only ask the engine for a scene by name.
 */
#include "minigames/tile_match/tile_match_scene.h"

#include "framework/dialog/dialog_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace TileMatchScene {

namespace {

// The button callbacks have no caller to return a failure to, so it ends here as a warning.
void Load(const std::string& scene) {
    if (!platform::Engine::Current().Scenes().LoadScene(scene))
        platform::Log::Warning("TileMatchScene: no scene '" + scene + "' to load");
}

}  // namespace

TileMatchLayout::Built Build(const TileMatchTables& tables, const std::string& returnScene) {
    auto* root = platform::ui::RectTransform::Create("TileMatchCanvas");
    auto* canvas = root->gameObject().AddComponent<platform::ui::Canvas>();
    root->gameObject().AddComponent<platform::ui::CanvasScaler>()->referenceResolution = {540, 960};
    auto* dialogs = root->gameObject().AddComponent<Tolm::DialogManager>();
    dialogs->canvas = root;
    dialogs->canvasUI = canvas;
    dialogs->parrentAllDialog = root;
    dialogs->parrentPromoPopup = root;

    TileMatchLayout::Built built = TileMatchLayout::Build(root);
    built.controller->model->SetTables(tables);
    // returnScene is captured by value because the callback runs long after the reference
    // parameter has gone.
    built.screen->onHome = [returnScene] { Load(returnScene); };
    built.result->onHome = [returnScene] { Load(returnScene); };
    built.result->onRetry = [] { Load(kName); };
    dialogs->Dialogs.emplace_back(built.screen);
    dialogs->Dialogs.emplace_back(built.result);
    built.screen->gameObject().SetActive(true);
    return built;
}

bool Open() {
    // A negative index means the name is unknown, which is reported before a load is tried.
    if (platform::Engine::Current().Scenes().BuildIndexOf(kName) < 0) {
        platform::Log::Warning("TileMatchScene: the puzzle's scene is not registered");
        return false;
    }
    return platform::Engine::Current().Scenes().LoadScene(kName);
}

}  // namespace TileMatchScene
