// The tile-match puzzle: the first board as it is dealt, three layers of cards with the uncovered
// ones bright; and near the end of a game, the tray filling with five cards (a pair side by side)
// and one triple just scored.

#include <algorithm>
#include <map>

#include "gallery/gallery_page.h"
#include "minigames/tile_match/tile_match_layout.h"
#include "minigames/tile_match/tile_match_level_loader.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

void Steps(gallery::PageContext& page, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) page.engine.Step(1.0 / 60);
}

Game::GameController* LoadPuzzle(gallery::PageContext& page) {
    auto tables = TileMatchLevelLoader::Load(platform::AssetRoot::Resolve("data/minigames"));
    if (!tables) return nullptr;
    TileMatchLayout::Built built;
    {
        platform::Engine::ConstructionScope scope(page.engine);
        built = TileMatchLayout::Build(page.root);
        built.controller->model->SetTables(*tables);
        built.screen->gameObject().SetActive(true);
    }
    Steps(page, 0.1);
    return built.controller;
}

void Dealt(gallery::PageContext& page) { LoadPuzzle(page); }

// Picks through the board's tap handler: a triple of one face first, then five cards of four
// faces (one pair), each given time to land.
void NearTheEnd(gallery::PageContext& page) {
    Game::GameController* game = LoadPuzzle(page);
    if (game == nullptr) return;
    Game::Cards& board = *game->cards;
    auto pickFace = [&](auto accept) {
        for (int id : board.board.PickableIds()) {
            if (!accept(board.board.FaceOf(id))) continue;
            board.OnCardClicked(id, board.CardOf(id));
            Steps(page, 0.35);
            return true;
        }
        return false;
    };
    std::map<Game::Type, int> onTray;
    // A triple: three cards of the face the board offers most.
    for (int round = 0; round < 3; ++round) {
        std::map<Game::Type, int> free;
        for (int id : board.board.PickableIds()) ++free[board.board.FaceOf(id)];
        if (free.empty()) return;
        const auto most =
            std::max_element(free.begin(), free.end(), [](auto& a, auto& b) { return a.second < b.second; });
        const Game::Type face = round == 0 || onTray.count(most->first) ? most->first : onTray.begin()->first;
        if (!pickFace([&](Game::Type f) { return f == face; })) break;
        ++onTray[face];
        if (onTray[face] == 3) onTray.erase(face);
    }
    // Five more: four faces, one of them twice.
    for (int k = 0; k < 5 && static_cast<int>(game->rule.tray.size()) < 5; ++k) {
        const bool wantPair = k == 4;
        pickFace([&](Game::Type f) {
            const bool seen = std::any_of(game->rule.tray.begin(), game->rule.tray.end(),
                                          [&](const Game::TrayRule::TrayCard& c) { return c.face == f; });
            return wantPair ? seen : !seen;
        }) ||
            pickFace([](Game::Type) { return true; });
    }
    Steps(page, 0.6);
}

GALLERY_PAGE("54-tile-match", Dealt, 3);
GALLERY_PAGE("55-tile-match-tray", NearTheEnd, 3);

}  // namespace
