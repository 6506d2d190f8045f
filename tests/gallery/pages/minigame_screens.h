#pragma once
// What the mini-game pages share: the stores a mini-game screen reads, a tournament that pays a
// preview reward, and a screen's template placed over the page and shown.

#include <memory>

#include "cards/progress/data_manager.h"
#include "gallery/gallery_page.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/i_mini_game_tournament.h"
#include "minigames/mini_game_services.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace gallery::minigames {

class PreviewTournament : public IMiniGameTournament {
public:
    WinReward PvpWinReward() override { return {15, 2}; }
    void ShowDeckBuilder() override {}
};

// The progress stores, with a tournament paying 150 gold and 2 gems a win.
inline void MakeStores(PageContext& page) {
    static PreviewTournament tournament;
    platform::Engine::ConstructionScope scope(page.engine);
    auto* stores = platform::GameObject::Create("Stores");
    stores->AddComponent<DataManager>();
    stores->AddComponent<DataMiniGameManager>();
    MiniGameServices::Instance()->tournament = &tournament;
}

// Places a dialog template's root over the page and activates it; returns its dialog of type T.
template <class T>
T* Place(PageContext& page, platform::GameObject* root) {
    auto* rect = root->GetComponent<platform::ui::RectTransform>();
    rect->SetParent(page.root, false);
    rect->SetAnchoredPosition({0, 0});
    T* dialog = root->GetComponent<T>();
    dialog->Show();
    return dialog;
}

}  // namespace gallery::minigames
