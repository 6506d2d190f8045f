/*
 * Builds the common body of an offer popup from a spec and returns pointers to its parts, so that
 * a caller can attach behaviour afterwards. Positions are measured from the window's top left, and
 * the tile row adapts its width to the number of tiles.
 */
#include "home/promo/offer_popup_layout.h"

#include <algorithm>

namespace PromoLayouts {

using namespace Tolm::Ui;

namespace {

constexpr float kInset = 20, kTileHeight = 150, kTileGap = 10;

// Shrinks a label's text to fit a narrow tile rather than cut it.
void FitTo(Text* label) {
    // The text can shrink to 10 but never grows past the size its style gave it.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = label->FontSize();
}

// Only the icon and value are wired into PackItem. The caption keeps the words of the spec,
// whatever InitItem later sets.
PackItem* MakeTile(platform::Transform* parent, const TileSpec& spec, float width) {
    StyleBoxGraphic* box = Panel(parent, "dark", "Tile");
    RectTransform* rect = RectOf(box);
    rect->SetSizeDelta({width, kTileHeight});
    auto* tile = box->gameObject().AddComponent<PackItem>();
    // Leaves at least 8 on each side: a tile 80 wide still gets the full 64 icon, a narrower one a
    // smaller icon.
    const float icon = std::min(64.0f, width - 16);
    tile->_iconItem = Icon(rect, spec.icon, icon, "Icon");
    PlaceAt(RectOf(tile->_iconItem.Get()), {(width - icon) / 2, 12});
    tile->_txtValueItem = Label(rect, spec.value, "number", TextAnchor::MiddleCenter, "Value");
    PlaceAt(RectOf(tile->_txtValueItem.Get()), {4, 82}, {width - 8, 34});
    FitTo(tile->_txtValueItem.Get());
    Text* caption = Label(rect, spec.caption, "small", TextAnchor::MiddleCenter, "Caption");
    PlaceAt(RectOf(caption), {4, 114}, {width - 8, 30});
    FitTo(caption);
    return tile;
}

}  // namespace

OfferPopupView MakeOfferPopup(platform::Transform* parent, const OfferPopupSpec& spec) {
    OfferPopupView view;
    view.frame = HomeLayouts::MakePopup(parent, spec.name, {kWindowWidth, kWindowHeight}, spec.title);
    RectTransform* window = view.frame.window;
    view.hero = Icon(window, spec.hero, 120, "Hero");
    PlaceAt(RectOf(view.hero), {(kWindowWidth - 120) / 2, 100});
    view.tagline = Label(window, spec.tagline, "body", TextAnchor::MiddleCenter, "Tagline");
    PlaceAt(RectOf(view.tagline), {kInset + 10, 232}, {kWindowWidth - 2 * kInset - 20, 64});

    // Counting at least one tile avoids a division by zero when the spec has none.
    const float count = static_cast<float>(std::max<size_t>(spec.tiles.size(), 1));
    // Five tiles share 480 - 40 - 40 = 400, so each is 80 wide. Two could take 215 each but stop
    // at 132, giving a row of 274 that starts at x = 103.
    const float width = std::min(132.0f, (kWindowWidth - 2 * kInset - (count - 1) * kTileGap) / count);
    const float rowWidth = count * width + (count - 1) * kTileGap;
    float x = (kWindowWidth - rowWidth) / 2;
    for (const TileSpec& tileSpec : spec.tiles) {
        PackItem* tile = MakeTile(window, tileSpec, width);
        PlaceAt(static_cast<RectTransform*>(&tile->transform()), {x, kBandTop});
        view.tiles.push_back(tile);
        x += width + kTileGap;
    }
    view.buy = MakeButton(window, spec.buyCaption, "success", "Buy");
    PlaceAt(view.buy.rect, {(kWindowWidth - 320) / 2, kWindowHeight - 28 - 76}, {320, 76});
    return view;
}

}  // namespace PromoLayouts
