#pragma once
// OtherGames: the cross-promotion tile. It cycles through the makers' other games from the remote
// JSON "cf_other_games" (an array of {"name", "link", "image_url"}), showing each one's icon and
// name for _timeRefresh seconds of real time, and opens the game's link when tapped (event
// "other_game_click" with "name", to the analytics service only).
//
// Road: hidden until remote configuration has delivered a non-empty list (built at once when it
// already finished well, else when it reports; a failed fetch leaves it hidden) -> shown, cycling
// -> destroyed with its screen. A game whose icon is still downloading holds the tile until the
// download ends. A failed icon download is not tried again; an offline one is, at the game's next
// turn.
//
// Safety: only links that can be opened safely are kept (https, or the store's own scheme, which
// opens as its web listing page) and only https icons; a game with another link or icon address
// is left out of the cycle, as one without them is. Icons above kMaxIconBytes are refused before
// they are decoded.
//
// Layout: BuildOtherGamesTile wires the references (the template builder).

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "services/core/sdk_event.h"
#include "services/network/download_manager.h"

class OtherGames : public platform::Component {
public:
    struct GameInfo {
        std::string name;
        std::string image_url;
        std::string link;  // as it will be opened
        bool IsImageLoaded = false;
        std::shared_ptr<const platform::Texture> texture;
    };

    static constexpr std::size_t kMaxIconBytes = 1024 * 1024;
    static constexpr int kIconSize = 128;

    // Scene references and settings.
    platform::Ref<platform::GameObject> _content;  // the tile's visuals, hidden until built
    platform::Ref<platform::ui::Button> _btnGame;
    platform::Ref<platform::ui::RawImage> _gameIcon;
    platform::Ref<platform::ui::Text> _txtName;
    float _timeRefresh = 15.f;

    // The games parsed from `json` (partial failure keeps what was read before it; `error` gets
    // the failure's message). A text that is not an array gives no games.
    static std::vector<GameInfo> ParseGames(const std::string& json, std::string* error = nullptr);

    bool IsInitialized() const { return isInitialized_; }
    const std::vector<GameInfo>& Games() const { return gamesList_; }
    int CurrentGameIndex() const { return currentGameIndex_; }
    bool IsLoading() const { return isLoading_; }

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildList();
    void NextGame();
    void OnIcon(DownloadManager::Status status, std::shared_ptr<const platform::Texture> picture);
    void OnTap();
    void SetShown(bool shown);

    std::vector<GameInfo> gamesList_;
    int currentGameIndex_ = -1;
    float nextRefresh_ = std::numeric_limits<float>::max();
    bool isLoading_ = false;
    bool isInitialized_ = false;
    bool destroyed_ = false;
    SdkEvent<>::Token remoteToken_{};
    bool subscribed_ = false;
};

// The tile's template: an icon frame, the icon, the name below it, all one button; `parent` is
// the screen's rectangle that carries it.
OtherGames* BuildOtherGamesTile(platform::Transform* parent);
