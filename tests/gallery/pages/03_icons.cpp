// The icon sheet: the entries of the icon table (data/ui/icons.csv) that fit, each in a frame
// with its name; the card service's picture tables follow on the page after.

#include <algorithm>
#include <cmath>

#include "framework/ui/icon_table.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"

namespace {

using namespace Tolm::Ui;

// The table's "icon_" names, or its other names (the card service's picture tables); none when the
// table cannot be read.
std::vector<std::string> IconNames(bool cardTables) {
    std::vector<std::string> names;
    auto table = IconTable::Load(platform::AssetRoot::Resolve(IconTable::kDefaultPath));
    if (!table) return names;
    for (const std::string& name : table->Names()) {
        if ((name.rfind("icon_", 0) == 0) != cardTables) names.push_back(name);
    }
    return names;
}

// Seven columns of ten rows.
constexpr std::size_t kPerPage = 70;

void Sheet(gallery::PageContext& page, const std::string& title, std::vector<std::string> names, std::size_t first = 0) {
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(first, names.size())));
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing_s");
    Text* heading = Label(page.root, title, "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(heading), {margin, margin}, {492, 56});
    const int columns = 7;
    const float cell = std::floor((540 - 2 * margin - (columns - 1) * gap) / columns), label = 16;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = margin + static_cast<float>(i % columns) * (cell + gap);
        const float y = margin + 64 + static_cast<float>(i / columns) * (cell + label + gap);
        if (y + cell + label > 960) break;
        StyleBoxGraphic* frame = Box(page.root, "icon_frame", {}, "Frame_" + names[i]);
        PlaceAt(RectOf(frame), {x, y}, {cell, cell});
        Icon(RectOf(frame), names[i], cell - 10);
        // The last part of the name, the rest being the same for a whole row.
        const std::string shown = names[i].substr(names[i].rfind('/') == std::string::npos ? 0 : names[i].rfind('/') + 1);
        Text* name = Label(page.root, shown.rfind("icon_", 0) == 0 ? shown.substr(5) : shown, "small",
                           TextAnchor::UpperCenter);
        PlaceAt(RectOf(name), {x - gap / 2, y + cell + 1}, {cell + gap, label});
        FitOnOneLine(name);
    }
}

}  // namespace

GALLERY_PAGE("03-icons", [](gallery::PageContext& page) { Sheet(page, "Icons", IconNames(false)); });
GALLERY_PAGE("03-icons-more", [](gallery::PageContext& page) { Sheet(page, "More icons", IconNames(false), kPerPage); });
GALLERY_PAGE("03-icons-cards", [](gallery::PageContext& page) { Sheet(page, "Card pictures", IconNames(true)); });
