// The icon sheet: every entry of the icon table, each in a frame with its name.

#include <fstream>
#include <sstream>

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/asset_root.h"
#include "platform/json.h"

namespace {

using namespace Tolm::Ui;

// Icon names from data/ui/icons.json when it is there, else the names screens ask for.
std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    if (auto text = platform::AssetRoot::ReadText(platform::AssetRoot::Resolve("data/ui/icons.json")); text) {
        if (auto json = platform::ParseJson(*text); json) {
            const platform::Json& table = json->contains("icons") ? (*json)["icons"] : *json;
            if (table.is_object())
                for (const auto& [name, value] : table.items()) names.push_back(name);
            else if (table.is_array())
                for (const auto& entry : table) {
                    if (entry.is_string())
                        names.push_back(entry.get<std::string>());
                    else if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                        names.push_back(entry["name"].get<std::string>());
                }
        }
    }
    if (names.empty())
        names = {"icon_gold", "icon_gem", "icon_energy", "icon_ticket", "icon_pack", "icon_chest",
                 "icon_settings", "icon_shop", "icon_battle", "icon_album", "icon_quest", "icon_gift",
                 "icon_star", "icon_lock", "icon_close", "icon_back"};
    return names;
}

void Build(gallery::PageContext& page) {
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing_s");
    Text* title = Label(page.root, "Icons", "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(title), {margin, margin}, {300, 56});
    const std::vector<std::string> names = IconNames();
    const int columns = 4;
    const float cell = (540 - 2 * margin - (columns - 1) * gap) / columns, frameSize = cell;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = margin + static_cast<float>(i % columns) * (cell + gap);
        const float y = margin + 70 + static_cast<float>(i / columns) * (frameSize + 28 + gap);
        if (y + frameSize + 28 > 960) break;
        StyleBoxGraphic* frame = Box(page.root, "icon_frame", {}, "Frame_" + names[i]);
        PlaceAt(RectOf(frame), {x, y}, {frameSize, frameSize});
        platform::ui::Image* icon = Icon(RectOf(frame), names[i], frameSize - 20);
        (void)icon;
        Text* name = Label(page.root, names[i], "small", TextAnchor::UpperCenter);
        PlaceAt(RectOf(name), {x - gap / 2, y + frameSize + 2}, {cell + gap, 24});
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 10;
        name->resizeTextMaxSize = name->FontSize();
    }
}

}  // namespace

GALLERY_PAGE("03-icons", Build);
