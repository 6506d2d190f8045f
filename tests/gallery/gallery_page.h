#pragma once
// Gallery pages: each screen of the game drawn in a typical state, written as a PNG for people to
// look at (build/<preset>/gallery/NN-name.png, 540 x 960). A page is one .cpp file under pages/
// that registers itself:
//
//     GALLERY_PAGE("04-shop", [](gallery::PageContext& page) {
//         Tolm::Ui::Background(page.root);
//         BuildShopScreen(page.root, ...);
//     });
//
// Each page runs in a fresh engine (seeded with PageContext::seed) with an empty temporary data
// folder, so it may create a player profile there; its root is a 540 x 960 canvas whose units are
// screen pixels.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace gallery {

struct PageContext {
    platform::Engine& engine;
    platform::ui::RectTransform* root;  // the canvas, 540 x 960 units
    std::uint32_t seed;
};

struct Page {
    std::string file;  // "NN-name", without ".png"
    std::function<void(PageContext&)> build;
    int frames = 3;            // frames stepped before the picture is taken
    bool expectsText = true;   // the picture must show text
};

// The page's canvas root (540 x 960 units) in the current engine, with the pictures the game has
// (the icon table, the card portraits, the emoji pictures) installed before the page asks for any,
// so no image keeps a placeholder. `error` says why the icon table did not load (the page would
// draw placeholders); `note` that the emoji font is missing.
struct PageStage {
    platform::ui::RectTransform* root = nullptr;
    std::string error;
    std::string note;
};
PageStage PreparePage();

class PageRegistry {
public:
    // Every registered page, by file name.
    static std::vector<Page>& All();
    struct Add {
        explicit Add(Page page);
    };
};

}  // namespace gallery

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
// Registers a page: GALLERY_PAGE("NN-name", build) or GALLERY_PAGE_WITH(gallery::Page{...}).
#define GALLERY_PAGE(file, ...) \
    static const ::gallery::PageRegistry::Add GALLERY_CONCAT(gallery_page_, __LINE__){::gallery::Page{file, __VA_ARGS__}}
