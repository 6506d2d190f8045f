/*
 * Rotates a tile through a list of games taken from remote configuration, showing one at a time
 * with its icon and name and opening its link on a tap. Awake builds the list at once or waits for
 * the configuration's event; Update then advances the tile on a real-time timer. NextGame picks
 * the next entry and requests its icon, and OnIcon stores the answer. isLoading_ ties the two
 * together: while it is set the index stays put, so the answer lands on the entry that asked for
 * it.
 */
#include "services/popups/other_games.h"

#include <nlohmann/json.hpp>

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/net/http_client.h"
#include "platform/net/url_opener.h"
#include "platform/time.h"
#include "services/analytics/i_analytics_logger.h"
#include "services/network/download_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/ui/kit_ui.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_store.h"

namespace {

// A member as text: missing is a failure, anything but a string counts as empty.
std::string Member(const nlohmann::json& game, const char* name) {
    // The throw ends the whole loop in ParseGames, not just this element; a member that is present
    // but null or a number comes back as empty text instead.
    if (!game.contains(name)) throw std::runtime_error(std::string("missing member '") + name + "'");
    const nlohmann::json& value = game.at(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

// Walks the array in order. For [null, A, 5, B] with A and B well formed, null is skipped, A is
// kept and 5 throws: the result is A alone with the error filled in, and B is not reached.
std::vector<OtherGames::GameInfo> OtherGames::ParseGames(const std::string& json, std::string* error) {
    std::vector<GameInfo> games;
    // With exceptions off, bad text gives a discarded value instead of a throw, so that is tested
    // before anything else.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        if (error) *error = "not JSON";
        return games;
    }
    if (!parsed.is_array()) return games;
    try {
        for (const nlohmann::json& element : parsed) {
            if (element.is_null() || (element.is_object() && element.empty())) continue;
            if (!element.is_object()) throw std::runtime_error("an element is not an object");
            GameInfo game;
            game.name = Member(element, "name");
            const std::string link = Member(element, "link");
            const std::string image = Member(element, "image_url");
            // Dropped without a word; the warning below is for addresses that were given but
            // refused.
            if (link.empty() || image.empty()) continue;
            game.link = SdkStore::OpenableLink(link);
            game.image_url = platform::net::HttpClient::IsAllowedUrl(image, /*httpsOnly=*/true) ? image : "";
            if (game.link.empty() || game.image_url.empty()) {
                SdkLogger::LogWarning("OtherGames: '" + game.name + "' left out: its link or icon address is not https");
                continue;
            }
            games.push_back(std::move(game));
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return games;
}

void OtherGames::Awake() {
    SetShown(false);
    if (auto* button = _btnGame.Get()) button->onClick.AddListener([this] { OnTap(); });
    isInitialized_ = false;
    // No clock value exceeds the largest float, so Update returns early until BuildList sets a
    // reachable time.
    nextRefresh_ = std::numeric_limits<float>::max();
    // An empty optional and false both lead to the subscription.
    if (RemoteConfigManager::IsInitialized() == std::optional<bool>(true)) {
        BuildList();
    } else {
        remoteToken_ = RemoteConfigManager::OnInitialized.Subscribe([this] { BuildList(); });
        subscribed_ = true;
    }
}

void OtherGames::OnDisable() {
    // The callback holds a bare this, so it must not outlive the tile; subscribed_ keeps a token
    // that was never issued out of Unsubscribe.
    if (subscribed_) RemoteConfigManager::OnInitialized.Unsubscribe(remoteToken_);
    subscribed_ = false;
}

void OtherGames::OnDestroy() {
    destroyed_ = true;
    for (GameInfo& game : gamesList_) game.texture.reset();
    gamesList_.clear();
}

void OtherGames::SetShown(bool shown) {
    if (auto* content = _content.Get()) content->SetActive(shown);
}

void OtherGames::BuildList() {
    // A second report changes nothing, so the cycle is not reset halfway.
    if (destroyed_ || isInitialized_) return;
    const std::string json = RemoteConfigManager::GetString("cf_other_games", "");
    if (json.empty()) return;
    currentGameIndex_ = -1;
    std::string error;
    gamesList_ = ParseGames(json, &error);
    if (!error.empty()) SdkLogger::LogError("OtherGames: Init failed, details: " + error);
    isInitialized_ = true;
    SetShown(true);
    nextRefresh_ = 0;  // the first game shows on the next frame
}

void OtherGames::Update() {
    const float now = platform::Time::RealtimeSinceStartup();
    if (now <= nextRefresh_) return;
    // With 15 s, a turn at 20 s sets the next one after 35 s. If the icon is still loading then,
    // that turn is skipped and the wait starts over, to about 50 s.
    if (!isLoading_) NextGame();
    nextRefresh_ = now + _timeRefresh;
}

void OtherGames::NextGame() {
    if (!isInitialized_ || gamesList_.empty()) return;
    isLoading_ = true;
    // From -1 the first turn gives 0; with three games, 2 is followed by 3 % 3 = 0. The empty
    // check above also prevents a division by zero.
    currentGameIndex_ = (currentGameIndex_ + 1) % static_cast<int>(gamesList_.size());
    GameInfo& game = gamesList_[currentGameIndex_];
    if (auto* icon = _gameIcon.Get()) icon->SetTexture(game.texture);
    if (auto* name = _txtName.Get()) name->SetText(game.name);
    if (game.IsImageLoaded || game.texture) {
        isLoading_ = false;
        return;
    }
    auto options = std::make_shared<DownloadManager::DownloadImageOptions>();
    options->MaxWidth = options->MaxHeight = kIconSize;
    options->MaxBytes = kMaxIconBytes;
    // A reference is captured rather than this, since the download may end after the tile is gone;
    // the answer is then dropped.
    const platform::Ref<OtherGames> self(this);
    DownloadManager::GetJpg(game.image_url, options,
                            [self](DownloadManager::Status status, const std::string&, const DownloadManager::Data& data) {
                                OtherGames* tile = self.Get();
                                if (!tile) return;
                                auto* picture = std::get_if<std::shared_ptr<platform::Texture>>(&data);
                                tile->OnIcon(status, picture ? *picture : nullptr);
                            });
}

// The answer belongs to the game on show: the tile does not move on while it waits.
void OtherGames::OnIcon(DownloadManager::Status status, std::shared_ptr<const platform::Texture> picture) {
    if (destroyed_ || currentGameIndex_ < 0 || currentGameIndex_ >= static_cast<int>(gamesList_.size())) return;
    GameInfo& game = gamesList_[currentGameIndex_];
    // Records that the attempt is over, not that it brought a picture: NextGame requests nothing
    // more for such a game.
    if (status != DownloadManager::Status::NoInternet) game.IsImageLoaded = true;
    if (picture) {
        // Comes before the move below, which leaves this pointer empty.
        if (auto* icon = _gameIcon.Get()) icon->SetTexture(picture);
        game.texture = std::move(picture);
    }
    isLoading_ = false;
}

void OtherGames::OnTap() {
    // The index is still -1 between BuildList and the first NextGame, when the tile is already
    // shown.
    if (destroyed_ || !isInitialized_ || currentGameIndex_ < 0 || currentGameIndex_ >= static_cast<int>(gamesList_.size())) return;
    const GameInfo& game = gamesList_[currentGameIndex_];
    if (game.link.empty()) return;
    // Logged before the opening, so taps whose link fails to open count too.
    IAnalyticsLogger::Log("other_game_click", {{"name", game.name}});
    const platform::Status opened = platform::net::UrlOpener::Current().Open(game.link);
    if (!opened.ok()) SdkLogger::LogWarning("OtherGames: cannot open the link (" + opened.error().message + ")");
}

void OtherGames::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_content);
    map.Remap(_btnGame);
    map.Remap(_gameIcon);
    map.Remap(_txtName);
}

OtherGames* BuildOtherGamesTile(platform::Transform* parent) {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wiring
    platform::ui::RectTransform* root = KitUi::Rect(parent, "OtherGames", {150, 190});
    platform::ui::RectTransform* content = KitUi::Rect(root, "Content", {150, 190});
    KitUi::Stretch(content);
    auto* frame = content->gameObject().AddComponent<platform::ui::StyleBoxGraphic>();
    frame->SetStyle("icon_frame");
    auto* button = content->gameObject().AddComponent<platform::ui::Button>();
    button->colors.normalColor = button->colors.highlightedColor = button->colors.selectedColor = platform::Color::white;
    auto* icon = KitUi::Rect(content, "Icon", {128, 128}, {0, 22})->gameObject().AddComponent<platform::ui::RawImage>();
    icon->raycastTarget = false;
    platform::ui::Text* name = KitUi::Label(content, "", "caption", {144, 36}, {0, -72}, "Name");
    // The component sits on the root while SetShown switches only the child, so hiding the visuals
    // does not deactivate the tile itself.
    auto* tile = root->gameObject().AddComponent<OtherGames>();
    tile->_content = &content->gameObject();
    tile->_btnGame = button;
    tile->_gameIcon = icon;
    tile->_txtName = name;
    return tile;
}
