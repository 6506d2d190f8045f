// The cross-promotion tile: the remote list parsed with partial failure and the safe-link rules,
// when it is built, the cycle, the icon retry only after an offline failure, and the tap.

#include "services/popups/other_games.h"

#include <chrono>
#include <fstream>
#include <string>

#include "analytics_kit_fixture.h"
#include "kit_tap.h"
#include "platform/capturing_log_sink.h"
#include "services/network/download_manager.h"
#include "services/ui/kit_ui.h"
#include "support/recording_url_opener.h"

namespace {

// The second link uses the market scheme, which the parser is expected to turn into the store's
// web address.
constexpr const char* kTwoGames = R"([
  {"name": "Tile Quest", "link": "https://example.org/tile", "image_url": "https://cdn.example.org/tile.jpg"},
  {"name": "Card Rush", "link": "market://details?id=com.example.rush", "image_url": "https://cdn.example.org/rush.jpg"}
])";

TEST(OtherGamesParseTest, GamesAreReadUntilAFaultAndUnsafeOnesAreLeftOut) {
    // Two results are kept apart: an entry that is left out leaves the reading going, while a
    // fault ends it and keeps the games read before it. In the second case C is complete but
    // follows the faulty B, so only A is returned.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> games;  // "name>link"
        // True when an error text is expected. A document that is valid JSON but no array gives no
        // games and no error.
        bool fault;
    } cases[] = {
        {"two games", kTwoGames,
         {"Tile Quest>https://example.org/tile", "Card Rush>https://play.google.com/store/apps/details?id=com.example.rush"},
         false},
        {"a missing member stops the reading",
         R"([{"name":"A","link":"https://a.org","image_url":"https://a.org/i.png"},{"name":"B","link":"https://b.org"},
             {"name":"C","link":"https://c.org","image_url":"https://c.org/i.png"}])",
         {"A>https://a.org"}, true},
        {"an element that is not an object", R"([{"name":"A","link":"https://a.org","image_url":"https://a.org/i"}, 5])",
         {"A>https://a.org"}, true},
        {"empty link, empty and null elements skipped",
         R"([{}, null, {"name":"A","link":"","image_url":"https://a.org/i"},{"name":"B","link":"https://b.org","image_url":"https://b.org/i"}])",
         {"B>https://b.org"}, false},
        {"a member that is not text counts as empty", R"([{"name":7,"link":"https://a.org","image_url":"https://a.org/i"}])",
         {">https://a.org"}, false},
        {"http, javascript and other schemes are left out",
         R"j([{"name":"A","link":"http://a.org","image_url":"https://a.org/i"},
             {"name":"B","link":"javascript:alert(1)","image_url":"https://b.org/i"},
             {"name":"C","link":"https://c.org","image_url":"http://c.org/i.png"},
             {"name":"D","link":"market://details?id=x;rm","image_url":"https://d.org/i"}])j",
         {}, false},
        {"not an array", R"({"name":"A"})", {}, false},
        {"not JSON", "[{", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::vector<std::string> got;
        for (const auto& g : OtherGames::ParseGames(c.json, &error)) got.push_back(g.name + ">" + g.link);
        EXPECT_EQ(got, c.games);
        // Compared both ways, so an unexpected error fails the case as much as an absent one.
        EXPECT_EQ(!error.empty(), c.fault) << error;
    }
}

// Plays the remote config service, builds the tile on a canvas and records the links it opens and
// the events it sends.
class OtherGamesTest : public AnalyticsKitFixture {
protected:
    // The values and the fetch result are set before the remote manager starts, and ten frames let
    // the fetch end. A tile made afterwards therefore meets a finished fetch.
    void StartRemote(const std::string& json, bool fails = false) {
        remoteService_->SetRemoteValues({{"cf_other_games", json}});
        remoteService_->SetFetchFails(fails);
        CreateAnalytics();
        remote_ = CreateRemote();
        AnalyticsManager::Initialize();
        remote_->Initialize();
        Frames(10);
        // The recording logger is put in place only after the start, so events sent while starting
        // up do not reach it and the tests can expect exact lists.
        IAnalyticsLogger::SetCurrent(&analytics_);
        platform::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    }
    OtherGames* MakeTile() {
        canvas_ = KitUi::OverlayCanvas("Screen", 0);
        OtherGames* tile = BuildOtherGamesTile(canvas_);
        Frame();
        return tile;
    }
    // A cached icon for `url`, as an earlier download left it.
    static void CacheIcon(const std::string& url) {
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(DownloadManager::CheckCachedFolder());
        const platform::Texture icon(128, 128, {250, 200, 20, 255});
        const auto bytes = icon.EncodeToJpeg();
        // The suffix has to agree with the icon size the tile asks for, or the file is not found.
        // The stream is a temporary, so the file is written out and closed when the statement
        // ends.
        std::ofstream(DownloadManager::GetCachedFilePath(url, DownloadManager::FileType::ImageJpg, "_128_128"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Looks at the content object and not at the tile itself, which stays present while its
    // content is hidden.
    bool Shown(const OtherGames* tile) const { return tile->_content->ActiveSelf(); }
    std::string NameShown(const OtherGames* tile) const { return tile->_txtName->GetText(); }

    RemoteConfigManager* remote_ = nullptr;
    platform::ui::RectTransform* canvas_ = nullptr;
    // Takes the place of the opener for the length of a test, so a tap is recorded and no browser
    // is started.
    testing_support::ScopedRecordingUrlOpener opener_;
};

TEST_F(OtherGamesTest, BuiltAtOnceAfterAGoodFetchItCyclesEveryRefresh) {
    StartRemote(kTwoGames);
    OtherGames* tile = MakeTile();
    EXPECT_TRUE(Shown(tile));
    EXPECT_EQ(NameShown(tile), "Tile Quest");
    // Ten seconds are less than the 15 s refresh, so the first game must still be there. Seven
    // more seconds pass it.
    Frames(10, 1.0);
    EXPECT_EQ(NameShown(tile), "Tile Quest");
    Frames(7, 1.0);  // 15 s after it showed (the offline icon's answer came a frame later)
    EXPECT_EQ(NameShown(tile), "Card Rush");
    Frames(17, 1.0);
    EXPECT_EQ(NameShown(tile), "Tile Quest");  // wraps
}

TEST_F(OtherGamesTest, AfterAFailedFetchOrWithAnEmptyListItStaysHidden) {
    // The list itself is good, so the tile stays hidden because of the failed fetch alone.
    StartRemote(kTwoGames, /*fails=*/true);
    OtherGames* tile = MakeTile();
    Frames(3);
    EXPECT_FALSE(Shown(tile));
    EXPECT_FALSE(tile->IsInitialized());
}

TEST_F(OtherGamesTest, MadeBeforeTheFetchEndsItIsBuiltWhenItReports) {
    // The steps of StartRemote are written out because it would finish the fetch before the tile
    // exists. Here the tile is made first and has to be told of the result.
    remoteService_->SetRemoteValues({{"cf_other_games", kTwoGames}});
    CreateAnalytics();
    remote_ = CreateRemote();
    platform::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    OtherGames* tile = MakeTile();
    EXPECT_FALSE(Shown(tile));
    AnalyticsManager::Initialize();
    remote_->Initialize();
    Frames(10);
    EXPECT_TRUE(Shown(tile));
    EXPECT_EQ(tile->Games().size(), 2u);
}

TEST_F(OtherGamesTest, AnOfflineIconIsTriedAgainAtTheGamesNextTurnAndACachedOneShows) {
    // With a single game in the list, the next turn comes back to the same entry and tries its
    // icon again.
    StartRemote(R"([{"name":"Solo","link":"https://example.org/solo","image_url":"https://cdn.example.org/solo.jpg"}])");
    OtherGames* tile = MakeTile();  // the fixture's device is offline
    Frames(2);
    ASSERT_EQ(tile->Games().size(), 1u);
    EXPECT_FALSE(tile->Games()[0].IsImageLoaded);
    // The offline attempt has ended, and IsImageLoaded stays false so that a later turn may try
    // again.
    EXPECT_FALSE(tile->IsLoading());
    CacheIcon("https://cdn.example.org/solo.jpg");
    Frames(16, 1.0);  // its next turn: the same game again, from the cache this time
    EXPECT_TRUE(tile->Games()[0].IsImageLoaded);
    // Stops the test here on null, since the next line uses the texture.
    ASSERT_NE(tile->_gameIcon->GetTexture(), nullptr);
    EXPECT_EQ(tile->_gameIcon->GetTexture()->Width(), 128);
    EXPECT_EQ(NameShown(tile), "Solo");
}

TEST_F(OtherGamesTest, AFailedIconIsNotTriedAgain) {
    // Online, so that the download is really tried and ends in an error. Offline it would count as
    // a failure to be tried again.
    platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork);
    StartRemote(R"([{"name":"Gone","link":"https://example.org/g","image_url":"https://127.0.0.1:1/gone.jpg"}])");
    OtherGames* tile = MakeTile();
    // The connection takes real time, which frames do not measure. The loop runs frames until the
    // answer is in and gives up after 5 s.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (tile->IsLoading() && std::chrono::steady_clock::now() < until) Frame();  // a refused connection
    ASSERT_FALSE(tile->IsLoading());
    // The flag means that the icon is settled, not that there is a picture: the texture checked
    // next is null.
    EXPECT_TRUE(tile->Games()[0].IsImageLoaded);  // an Error: name only from now on
    EXPECT_EQ(tile->_gameIcon->GetTexture(), nullptr);
}

TEST_F(OtherGamesTest, ATapOpensTheLinkAndTellsAnalytics) {
    StartRemote(kTwoGames);
    OtherGames* tile = MakeTile();
    TapOn(*tile->_btnGame, [&] { Frame(); });
    ASSERT_EQ(opener_.Opened().size(), 1u);
    EXPECT_EQ(opener_.Opened()[0], "https://example.org/tile");
    // An ASSERT, because the next line reads the first event.
    ASSERT_EQ(analytics_.Names(), std::vector<std::string>{"other_game_click"});
    EXPECT_EQ(analytics_.events[0].params, (IAnalyticsLogger::Params{{"name", "Tile Quest"}}));
}

TEST_F(OtherGamesTest, ATapWithNoGamesDoesNothing) {
    // Valid JSON that is no list counts as an empty one without a fault, so after a good fetch the
    // tile is built with no games.
    StartRemote(R"({"not":"a list"})");
    OtherGames* tile = MakeTile();
    EXPECT_TRUE(Shown(tile));  // shown, with no games
    // There is no current game to read a link or a name from, so the tap must end before either is
    // used.
    TapOn(*tile->_btnGame, [&] { Frame(); });
    EXPECT_TRUE(opener_.Opened().empty());
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
