// Shared set-up of the battle's gallery pages: a whole tournament battle in the page's engine (the
// tables, templates, dialogs over the page's canvas, the camera at the battle pose), played by the
// seeded agent up to the moment a page shows. The scene outlives the page's build (the picture is
// taken afterwards), so it is kept until the next page's.
#pragma once

#include <memory>
#include <vector>

#include "framework/dialog/dialog_manager.h"
#include "gallery/gallery_page.h"
#include "platform/render/screen.h"
#include "support/headless_battle.h"

namespace gallery::battle {

inline headless_battle::Scene& MakeScene(PageContext& page) {
    static std::unique_ptr<headless_battle::Scene> kept;
    // The page's size from the start: the cards' labels follow the camera's projection.
    platform::Screen::SetSize(540, 960);
    kept = std::make_unique<headless_battle::Scene>(page.engine, page.seed, page.root);
    return *kept;
}

// `size` catalogue cards of `rarity`, cloned.
inline std::vector<headless_battle::CardPtr> Deck(headless_battle::Scene& scene, int32_t rarity, size_t size) {
    std::vector<headless_battle::CardPtr> deck;
    for (const auto& card : scene.Catalogue()) {
        if (card->Rarity == rarity && deck.size() < size) deck.push_back(card->Clone());
    }
    return deck;
}

// The result dialog of type T once it is up with its buttons revealed (without making one).
template <class T>
bool ResultShown() {
    for (const auto& dialog : Tolm::DialogManager::Instance()->Dialogs) {
        if (auto* d = dynamic_cast<T*>(dialog.Get()); d && d->gameObject().ActiveInHierarchy()) {
            return d->buttonsBlock && d->buttonsBlock->ActiveInHierarchy();
        }
    }
    return false;
}

}  // namespace gallery::battle
