// The card portraits of one collection: each card's icon address as the card service asks for it,
// with the card's name.

#include <cmath>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"

namespace {

using namespace Tolm::Ui;

// Draws the cards of one collection in a grid of seven columns, in catalogue order. If the
// catalogue cannot be loaded, the page keeps just its background and heading.
void Portraits(gallery::PageContext& page, int collection) {
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing_s");
    Text* heading = Label(page.root, "Portraits " + std::to_string(collection), "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(heading), {margin, margin}, {492, 56});
    auto loaded = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards"));
    if (!loaded) return;
    const int columns = 7;
    const float cell = std::floor((540 - 2 * margin - (columns - 1) * gap) / columns), label = 22;
    int i = 0;
    for (const auto& card : loaded->dataCardStatsSO->DataStatsBase) {
        // Skipped before i is advanced, so cards of other collections leave no holes in the grid.
        // The tenth match has i = 9 and sits in column 2 of row 1.
        if (card->themeCard != collection) continue;
        const float x = margin + static_cast<float>(i % columns) * (cell + gap);
        const float y = margin + 64 + static_cast<float>(i / columns) * (cell + label + gap);
        ++i;
        // Ends the page at the first row that would cross the bottom edge; the collection's
        // remaining cards are left out.
        if (y + cell + label > 960) break;
        platform::ui::Image* portrait =
            Icon(page.root, CardDataManager::CardIconSpriteName(*card), cell, "Portrait_" + card->NameID);
        PlaceAt(RectOf(portrait), {x, y}, {cell, cell});
        Text* name = Label(page.root, card->NameCard, "small", TextAnchor::UpperCenter);
        // Half a gap wider than the portrait on each side, so neighbouring names may meet but
        // their boxes do not overlap.
        PlaceAt(RectOf(name), {x - gap / 2, y + cell + 1}, {cell + gap, label});
        name->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
        // Long names wrap and shrink to fit the 22 unit strip, between sizes 7 and 11.
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 7;
        name->resizeTextMaxSize = 11;
    }
}

}  // namespace

GALLERY_PAGE("03-portraits-1", [](gallery::PageContext& page) { Portraits(page, 1); });
GALLERY_PAGE("03-portraits-2", [](gallery::PageContext& page) { Portraits(page, 2); });
