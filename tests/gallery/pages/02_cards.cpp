// A row of cards of every rarity and star count, from the catalogue with their final values.

#include <algorithm>
#include <cmath>
#include <span>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/catalogue/card_data_so.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"

namespace {

using namespace Tolm::Ui;

void Build(gallery::PageContext& page) {
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing");
    Text* title = Label(page.root, "Cards", "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(title), {margin, margin}, {300, 56});
    Text* caption = Label(page.root, "Every rarity, one to five stars", "caption", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(caption), {margin, margin + 56}, {492, 28});

    std::vector<std::shared_ptr<CardDataSO>> catalogue;
    // Copying the shared pointers keeps the cards alive once the loaded result goes out of scope.
    // If loading fails the list stays empty and the page draws plain cards named "Card".
    if (auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); loaded)
        catalogue = loaded->dataCardStatsSO->DataStatsBase;
    // Four rows of three, as large as the screen allows.
    const float top = margin + 100, scale = std::min(1.f, (960 - top - margin - 3 * gap) / 4 / Constant("card_height"));
    const float w = std::floor(Constant("card_width") * scale), h = std::floor(Constant("card_height") * scale);
    const float x0 = (540 - 3 * w - 2 * gap) / 2;
    for (int i = 0; i < 12; ++i) {
        // Rarities 0 to 5 appear twice each while the stars cycle through 1 to 5: card 7 has
        // rarity 3 and 3 stars.
        const int rarity = i / 2, stars = 1 + (i % 5);
        CardDataSO card;
        card.NameCard = "Card";
        // Copies the card, so the rarity and stars set next leave the catalogue's entry alone. The
        // stride of 7 spreads the picks, and the modulo wraps them in a short catalogue.
        if (!catalogue.empty()) card = *catalogue[static_cast<std::size_t>(i * 7) % catalogue.size()];
        card.Rarity = rarity;
        card.Star = stars;
        const std::span<const RarityStarCardUnpack> noUpgrades;
        // The final values are asked for only after rarity and stars are set, so they belong to
        // the card as shown.
        CardViewData data{card.NameCard, rarity, stars, card.GetAtkFinal(noUpgrades), card.GetHpFinal(noUpgrades),
                          CardDataManager::CardIconSpriteName(card)};
        CardView* view = MakeCard(page.root, data);
        PlaceAt(RectOf(view), {x0 + (i % 3) * (w + gap), top + (i / 3) * (h + gap)}, {w, h});
    }
}

}  // namespace

GALLERY_PAGE("02-cards", Build);
