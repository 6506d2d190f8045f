// The services kit's cross-promotion tile on a screen, showing its first game with the icon the
// download cache holds.

#include <fstream>

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/prefs.h"
#include "services/core/main_thread_executor.h"
#include "services/network/download_manager.h"
#include "services/popups/other_games.h"
#include "services/remote/remote_config_manager.h"

namespace {

using namespace Tolm::Ui;

constexpr const char* kIcon = "https://cdn.example.org/tile-quest.jpg";

// A round, shaded icon, as a downloaded one would look.
void CacheIcon() {
    platform::Texture icon(128, 128, {40, 60, 120, 255});
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int dx = x - 64, dy = y - 64;
            if (dx * dx + dy * dy < 52 * 52)
                icon.SetPixel(x, y, {static_cast<std::uint8_t>(140 + y), static_cast<std::uint8_t>(90 + x / 2), 60, 255});
        }
    (void)DownloadManager::CheckCachedFolder();
    const auto bytes = icon.EncodeToJpeg(90);
    std::ofstream(DownloadManager::GetCachedFilePath(kIcon, DownloadManager::FileType::ImageJpg, "_128_128"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Build(gallery::PageContext& page) {
    Background(page.root);
    const float margin = Constant("screen_margin");
    PlaceAt(RectOf(Label(page.root, "Other games", "title", TextAnchor::MiddleLeft)), {margin, margin}, {480, 56});
    PlaceAt(RectOf(Label(page.root, "A tap opens the game's page", "caption",
                         TextAnchor::MiddleLeft)),
            {margin, margin + 60}, {480, 30});
    platform::GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
    platform::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    CacheIcon();
    // The list as the last good fetch stored it; the tile builds it when remote configuration reports.
    platform::Prefs::SetString("rc_cf_other_games",
                               std::string(R"([{"name":"Tile Quest","link":"https://example.org/tile","image_url":")") + kIcon +
                                   R"("}])");
    OtherGames* tile = BuildOtherGamesTile(page.root);
    tile->gameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, 80});
    RemoteConfigManager::OnInitialized.Raise();
}

GALLERY_PAGE("61-kit-other-games", Build, 4);

}  // namespace
