#include "gallery/gallery_page.h"

#include <algorithm>

namespace gallery {

std::vector<Page>& PageRegistry::All() {
    static std::vector<Page> pages;
    return pages;
}

PageRegistry::Add::Add(Page page) {
    auto& pages = All();
    auto at = std::lower_bound(pages.begin(), pages.end(), page.file,
                               [](const Page& p, const std::string& file) { return p.file < file; });
    pages.insert(at, std::move(page));
}

}  // namespace gallery
