/*
 * Sets up the canvas and shared pictures a gallery page draws on, and keeps the list of pages.
 * Registration happens while static objects are constructed, before main walks the list;
 * PreparePage then runs once per page, in that page's engine.
 */
#include "gallery/gallery_page.h"

#include <algorithm>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_portraits.h"
#include "framework/ui/icon_table.h"
#include "platform/asset_root.h"
#include "platform/sdl/sdl_emoji_font.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gallery {

PageStage PreparePage() {
    PageStage stage;
    stage.root = platform::ui::RectTransform::Create("Canvas");
    stage.root->gameObject().AddComponent<platform::ui::Canvas>();
    if (platform::Status icons = IconTable::InstallShipped(); !icons.ok()) {
        stage.error = icons.error().message;
        return stage;
    }
    if (auto cards = CardConfigLoader::Load(platform::AssetRoot::Resolve("data/cards")); cards)
        CardPortraits::Install(*cards->dataCardStatsSO);
    platform::sdl::InstallEmojiPictures(platform::sdl::SdlEmojiFont::kDefaultPath, &stage.note);
    return stage;
}

std::vector<Page>& PageRegistry::All() {
    // Built on first use, so a page registering from another source file finds the list ready
    // whatever order the files initialise in.
    static std::vector<Page> pages;
    return pages;
}

PageRegistry::Add::Add(Page page) {
    auto& pages = All();
    // Inserting at the sorted position keeps the list ordered by name, independent of registration
    // order.
    auto at = std::lower_bound(pages.begin(), pages.end(), page.file,
                               [](const Page& p, const std::string& file) { return p.file < file; });
    pages.insert(at, std::move(page));
}

}  // namespace gallery
