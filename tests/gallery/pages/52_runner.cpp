// The card-evolution runner: the card in play on track 1 (a few stars taken, the gates ahead);
// and its finish duel: the two cards side by side with their creatures and the stats panel, seen
// from the duel's camera pose.

#include "gallery/pages/card_game_pages.h"
#include "minigames/mini_game_address.h"
#include "minigames/runner/card_evolution.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace {

// The runner of track 1 loaded through the loader, the page's camera as the main camera object.
CardEvolution* LoadRunner(gallery::PageContext& page) {
    GameCollectionManager* loader = GameCollectionManager::Instance();
    loader->addressOverride[EMiniGame::CardEvolution] = MiniGameAddress::RunnerAddress(1);
    gallery::LoadCardGame<CardEvolution>(page, EMiniGame::CardEvolution, 0.0);
    for (auto* rig : page.engine.FindObjectsOfType<gallery::CardGameCameraRig>()) loader->cameraMain = &rig->gameObject();
    gallery::Steps(page, 0.5);
    return dynamic_cast<CardEvolution*>(loader->CurrentGame());
}

// A touch on the start button through the input state, then the finger held at `widthFraction`.
void Start(gallery::PageContext& page, CardEvolution& runner, float widthFraction) {
    const platform::Vector3 at = runner.btnStart->transform().Position();
    platform::Input::State().SetMousePosition({at.x, at.y});
    platform::Input::State().PressMouseButton(0);
    gallery::Steps(page, 1.0 / 60);
    platform::Input::State().ReleaseMouseButton(0);
    gallery::Steps(page, 1.0 / 60);
    platform::Input::State().SetMousePosition(
        {static_cast<float>(platform::Screen::Width()) * widthFraction, static_cast<float>(platform::Screen::Height()) * 0.3f});
    platform::Input::State().PressMouseButton(0);
}

void InPlay(gallery::PageContext& page) {
    CardEvolution* runner = LoadRunner(page);
    if (runner == nullptr) return;
    Start(page, *runner, 0.5f);
    gallery::Steps(page, 2.2);  // the middle stars taken
    platform::Input::State().SetMousePosition(
        {static_cast<float>(platform::Screen::Width()) * 0.35f, static_cast<float>(platform::Screen::Height()) * 0.3f});
    gallery::Steps(page, 0.5);  // steering towards the +2 gate
    platform::Input::State().ReleaseMouseButton(0);
}

void Duel(gallery::PageContext& page) {
    CardEvolution* runner = LoadRunner(page);
    if (runner == nullptr) return;
    Start(page, *runner, 0.5f);
    for (int i = 0; i < 60 * 20 && !runner->IsFinishing(); ++i) gallery::Steps(page, 1.0 / 60);
    platform::Input::State().ReleaseMouseButton(0);
    gallery::Steps(page, 4.5);  // the cards in place, the creatures up, before the clash
}

GALLERY_PAGE("52-runner-play", InPlay);
GALLERY_PAGE("53-runner-duel", Duel);

}  // namespace
