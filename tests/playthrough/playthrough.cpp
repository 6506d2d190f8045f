#include "playthrough/playthrough.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>

#include "app/start_game.h"
#include "battle/board/game_battle.h"
#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/board/game_battle_manager.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "cards/opening/card_manager.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/e_mini_game.h"
#include "cards/progress/res_data.h"
#include "framework/ui/icon_table.h"
#include "home/gift_box/gift_box_panel.h"
#include "home/rewards/pending_reward_store.h"
#include "home/spin/spin_dialog.h"
#include "minigames/faild_minigame_dialog.h"
#include "minigames/reward_mini_game_dialog.h"
#include "platform/ui/rect_transform.h"
#include "services/widgets/house_ad_view.h"
#include "minigames/data_mini_game_manager.h"
#include "platform/capturing_log_sink.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/prefs.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_emoji_font.h"
#include "platform/seeded_random.h"
#include "platform/sqlite_settings_store.h"
#include "platform/time_span.h"
#include "playthrough/action_policy.h"
#include "playthrough/screen_scan.h"

namespace playthrough {
namespace {

constexpr std::array<EMiniGame, 6> kMiniGames{EMiniGame::CardEvolution, EMiniGame::MatchPair,
                                              EMiniGame::SortPuzzle,    EMiniGame::JigsawPuzzles,
                                              EMiniGame::MatchPuzzle,   EMiniGame::TileMatch};

struct Progress {
    int gold = 0, gem = 0, ticket = 0;
    int goldSpent = 0, gemSpent = 0, ticketSpent = 0;  // the stored totals ever spent
    int cards = -1;  // -1 until the card store exists
    int packs = 0;
    std::array<int, 6> miniGameSeconds{};
    std::vector<std::int64_t> pendingRewards;  // ids of the stored rewards still to be granted
    bool operator==(const Progress&) const = default;
};

// The hash of a stored text: what the driver keeps to tell a change, rather than a copy that grows
// with the player's collection.
std::size_t StoredTextHash(std::string_view key) { return std::hash<std::string>{}(platform::Prefs::GetString(key)); }

// The ids of the stored grant-on-close rewards, parsed again only when their stored text changed.
std::vector<std::int64_t> PendingRewardIds() {
    static std::optional<std::size_t> text;
    static std::vector<std::int64_t> ids;
    const std::size_t now = StoredTextHash(PendingRewardStore::kKey);
    if (now != text) {
        ids.clear();
        for (const PendingRewardStore::Entry& entry : PendingRewardStore().Load()) ids.push_back(entry.id);
        text = now;
    }
    return ids;
}

// The collection's size, parsed again only when its stored text changed (parsing it every frame
// would cost more than the frame).
int CollectionSize(const CardDataManager& cards) {
    static std::size_t text = 0;
    static int size = -1;
    const std::size_t now = StoredTextHash(CardDataManager::C_ListCardsUnlock);
    if (size < 0 || now != text) {
        size = static_cast<int>(cards.GetListCardUnlock().size());
        text = now;
    }
    return size;
}

// The live store of type T, looked up again only once the one found before is gone (a lookup
// walks every object). Not T::Instance(): the splash scene has none yet.
template <class T>
T* Store() {
    static platform::Ref<T> found;
    if (!found) {
        const auto all = platform::FindObjectsOfType<T>();
        found = all.empty() ? nullptr : all.front();
    }
    return found.Get();
}

Progress ReadProgress() {
    Progress progress;
    progress.gold = ResData::Gold();
    progress.gem = ResData::Gem();
    progress.ticket = ResData::Ticket();
    progress.goldSpent = ResData::GoldConsumed();
    progress.gemSpent = ResData::GemConsumed();
    progress.ticketSpent = ResData::TicketConsumed();
    progress.pendingRewards = PendingRewardIds();
    progress.packs = ResData::NumPackCardBuySuccess();
    if (DataManager* data = Store<DataManager>(); data && data->cardData)
        progress.cards = CollectionSize(*data->cardData);
    if (DataMiniGameManager* store = Store<DataMiniGameManager>()) {
        for (std::size_t i = 0; i < kMiniGames.size(); ++i)
            progress.miniGameSeconds[i] = store->GetMiniGamePoint(kMiniGames[i]);
    }
    return progress;
}

bool Shown(const platform::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }

// The reward windows open in this frame: from a claim's tap to its end, where a kill must leave
// what was paid with what was owed for it (the restart driver aims kills at them).
std::vector<std::string> OpenRewardWindows() {
    std::vector<std::string> open;
    for (auto* panel : platform::FindObjectsOfType<GiftBoxPanel>())
        if (Shown(panel) && panel->Picked()) open.push_back("gift pick");
    for (auto* wheel : platform::FindObjectsOfType<SpinDialog>())
        if (Shown(wheel) && wheel->IsSpinning()) open.push_back("spin");
    for (auto* win : platform::FindObjectsOfType<RewardMiniGameDialog>())
        if (Shown(win)) open.push_back("mini-game result");
    for (auto* loss : platform::FindObjectsOfType<FaildMinigameDialog>())
        if (Shown(loss)) open.push_back("mini-game result");
    for (auto* won : platform::FindObjectsOfType<VictoryPVPDialog>())
        if (Shown(won)) open.push_back("battle result");
    for (auto* lost : platform::FindObjectsOfType<DefeatPVPDialog>())
        if (Shown(lost)) open.push_back("battle result");
    for (auto* opening : platform::FindObjectsOfType<CardManager>())
        if (opening->IsBusy()) open.push_back("pack opening");
    return open;
}

// `grants`: for each stored reward granted during the run (its id, in grant order), what the
// frame that forgot it added to the totals ever earned (balance + spent) of each currency.
void WriteProgress(const std::filesystem::path& file, std::uint64_t frame, const Progress& progress,
                   const nlohmann::json& grants) {
    const nlohmann::json json{{"frame", frame},
                              {"gold", progress.gold},
                              {"gem", progress.gem},
                              {"ticket", progress.ticket},
                              {"gold_spent", progress.goldSpent},
                              {"gem_spent", progress.gemSpent},
                              {"ticket_spent", progress.ticketSpent},
                              {"cards", progress.cards},
                              {"pending_rewards", progress.pendingRewards},
                              {"grants", grants},
                              {"windows", OpenRewardWindows()}};
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump() << "\n";
    }
    std::filesystem::rename(temporary, file);  // a reader sees the old or the new, never half
}

// "" when the stored settings file opens read-only and passes SQLite's quick check.
std::string CheckSettingsFile(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return "";  // nothing saved yet
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            problem = std::string("cannot check: ") + sqlite3_errmsg(db);
        } else if (sqlite3_step(check) != SQLITE_ROW) {
            problem = std::string("check gave no row: ") + sqlite3_errmsg(db);
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (!text || std::string(text) != "ok") problem = std::string("quick_check: ") + (text ? text : "null");
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return problem;
}

// The ad service's "no fill" is an outside service declining, which the ads kit logs at error
// level by design; the game must cope with it (the run goes on and is checked), so it is counted
// as a warning. Any other failed load stays an error.
bool IsAdNoFill(const std::string& message) {
    return message.find("failed to load an ad with error") != std::string::npos && message.ends_with("No fill");
}

bool Contains(const std::string& text, std::string_view fragment) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(fragment) != std::string::npos;
}

// A set of texts kept as their hashes, sorted, in room taken up front (kRoom; more grows it): a
// long run remembers what it met without its memory growing with each new text.
class TextSet {
public:
    static constexpr std::size_t kRoom = 4096;
    TextSet() { hashes_.reserve(kRoom); }
    bool Holds(const std::string& text) const {
        return std::binary_search(hashes_.begin(), hashes_.end(), std::hash<std::string>{}(text));
    }
    // False when it was there already.
    bool Insert(const std::string& text) {
        const std::size_t hash = std::hash<std::string>{}(text);
        const auto at = std::lower_bound(hashes_.begin(), hashes_.end(), hash);
        if (at != hashes_.end() && *at == hash) return false;
        hashes_.insert(at, hash);
        return true;
    }

private:
    std::vector<std::size_t> hashes_;
};

class Player {
public:
    Player(const Options& options, platform::Engine& engine, platform::FakeClock& clock, Summary& summary,
           platform::CapturingLogSink& log, const std::filesystem::path& settingsFile)
        : options_(options), engine_(engine), clock_(clock), summary_(summary), log_(log),
          settingsFile_(settingsFile), random_(options.seed) {}

    void Play() {
        const std::int64_t endTicks = platform::TimeSpan::FromSeconds(options_.gameSeconds).Ticks();
        last_ = frameProgress_ = ReadProgress();
        Enter(ScreenName());
        while (summary_.failure.empty() && elapsedTicks_ < endTicks) {
            const std::vector<Tappable> choices = TappableButtons();
            std::vector<int> pressed;
            std::vector<bool> novel;
            for (const Tappable& choice : choices) {
                pressed.push_back(pressedHere_[choice.path]);
                novel.push_back(!done_.Holds(choice.path));
            }
            // Now and then a player just watches: timed screens (the opponent search, a deal)
            // go on by themselves only if nobody taps them away first.
            if (random_.NextDouble() < kWatchChance) {
                Wait(kWatchSeconds);
            } else if (const Tappable* chosen = Pick(choices, pressed, random_, novel, options_.novelWeight)) {
                Tap(*chosen);
                // A battle move is one's own board card, then an opponent's card at once.
                if (IsBoardCard(chosen->path, "/UserBoard/")) {
                    std::vector<const Tappable*> targets;
                    for (const Tappable& choice : choices)
                        if (IsBoardCard(choice.path, "/EnemyBoard/")) targets.push_back(&choice);
                    if (!targets.empty()) {
                        Frame();
                        Tap(*targets[static_cast<std::size_t>(random_.Next(0, static_cast<int>(targets.size())))]);
                    }
                }
                Wait(options_.settleSeconds);
            } else {
                Wait(1.0);
            }
            Check();
        }
    }

private:
    static constexpr double kWatchChance = 0.2;
    static constexpr double kWatchSeconds = 4.0;
    static bool IsBoardCard(const std::string& path, std::string_view side) {
        return path.starts_with("world:") && path.find(side) != std::string::npos;
    }
    void Frame() {
        engine_.Step(options_.frameSeconds);
        const std::int64_t ticks = platform::TimeSpan::FromSeconds(options_.frameSeconds).Ticks();
        clock_.Advance(platform::TimeSpan(ticks));
        elapsedTicks_ += ticks;
        ++summary_.frames;
        if (!options_.progressFile.empty()) WriteFrameProgress();
        if (options_.afterFrame) options_.afterFrame(platform::TimeSpan(elapsedTicks_).TotalSeconds());
    }
    void WriteFrameProgress() {
        const Progress now = ReadProgress();
        const Progress& before = frameProgress_;
        for (const std::int64_t id : before.pendingRewards) {
            if (std::find(now.pendingRewards.begin(), now.pendingRewards.end(), id) != now.pendingRewards.end()) continue;
            grants_.push_back({
                {"id", id},
                {"gold", now.gold + now.goldSpent - before.gold - before.goldSpent},
                {"gem", now.gem + now.gemSpent - before.gem - before.gemSpent},
                {"ticket", now.ticket + now.ticketSpent - before.ticket - before.ticketSpent}});
        }
        frameProgress_ = now;
        WriteProgress(options_.progressFile, summary_.frames, now, grants_);
    }
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += options_.frameSeconds) Frame();
    }
    void Tap(const Tappable& chosen) {
        if (options_.trace) std::cerr << "tap " << chosen.path << "\n";
        ++summary_.presses;
        if (options_.listAll) ++summary_.buttonsPressed[chosen.path];
        done_.Insert(chosen.path);
        ++pressedHere_[chosen.path];
        const std::string own = chosen.path.substr(chosen.path.rfind('/') + 1);
        if (Contains(own, "claim") || Contains(own, "collect")) ++summary_.rewardsClaimed;
        Perform(chosen, [this] { Frame(); });
    }
    // With tracing: the screen and its buttons, whenever what can be tapped changed.
    void Trace(const std::string& screen) {
        if (!options_.trace) return;
        std::vector<std::string> refused;
        std::string listing;
        for (const Tappable& choice : TappableButtons(&refused)) listing += "  tappable " + choice.path + "\n";
        if (screen == traced_.first && listing == traced_.second) return;
        traced_ = {screen, listing};
        std::cerr << "at " << summary_.frames << " frames: " << screen << "\n" << listing;
        for (const std::string& line : refused) std::cerr << "  refused " << line << "\n";
    }
    void Shoot(const std::string& screen) {
        if (options_.shotsDir.empty()) return;
        std::string name = std::to_string(++shots_);
        if (name.size() < 2) name.insert(0, "0");
        name += '-';
        for (char c : screen) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        std::filesystem::create_directories(options_.shotsDir);
        platform::Result<platform::Texture> picture = platform::sdl::RenderOffscreen(engine_, 1);
        if (!picture) return;
        const std::vector<std::uint8_t> png = picture->EncodeToPng();
        std::ofstream(options_.shotsDir / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    void Enter(const std::string& screen) {
        screen_ = screen;
        screenSinceTicks_ = elapsedTicks_;
        pressedHere_.clear();
        ++summary_.screensVisited[screen];
        const bool battle = Contains(screen, "battle") || Contains(screen, "pvp");
        if (battle && !inBattle_) {
            ++summary_.battlesFought;
            wonThisBattle_ = false;
        }
        inBattle_ = battle;
        if ((Contains(screen, "win") || Contains(screen, "victory")) && summary_.battlesFought > 0 && !wonThisBattle_ &&
            !Contains(screen, "minigame")) {
            ++summary_.battlesWon;
            wonThisBattle_ = true;
        }
    }
    void Fail(std::string what) {
        if (summary_.failure.empty()) summary_.failure = std::move(what);
    }
    void Check() {
        // A screen's picture once it has been up a moment (its opening animations done).
        if (!options_.shotsDir.empty() && !shot_.count(screen_) &&
            elapsedTicks_ - screenSinceTicks_ >= platform::TimeSpan::FromSeconds(kShotAfterSeconds).Ticks()) {
            shot_.insert(screen_);
            Shoot(screen_);
        }
        const Progress now = ReadProgress();
        if (now.gold < 0 || now.gem < 0 || now.ticket < 0)
            Fail("a currency fell below 0: gold " + std::to_string(now.gold) + ", gems " + std::to_string(now.gem) +
                 ", tickets " + std::to_string(now.ticket) + " on " + screen_);
        for (const char* key : {"Gold", "Gem", "Ticket"}) {
            if (platform::Prefs::HasKey(key) && platform::Prefs::GetInt(key) < 0)
                Fail(std::string("stored ") + key + " is below 0 on " + screen_);
        }
        if (last_.cards >= 0 && now.cards < last_.cards)
            Fail("the collection shrank from " + std::to_string(last_.cards) + " to " + std::to_string(now.cards) +
                 " cards on " + screen_);
        if (last_.cards >= 0 && now.cards > last_.cards) summary_.cardsGained += now.cards - last_.cards;
        if (now.packs > last_.packs) summary_.packsOpened += now.packs - last_.packs;
        for (std::size_t i = 0; i < kMiniGames.size(); ++i) {
            if (now.miniGameSeconds[i] > last_.miniGameSeconds[i])
                ++summary_.miniGamesPlayed[Tolm::Utils::EnumUtils::GetName(kMiniGames[i]).value_or("?")];
        }
        last_ = now;
        if (const std::string problem = CheckSettingsFile(settingsFile_); !problem.empty())
            Fail("the stored settings are not readable: " + problem);
        const auto lines = log_.TakeLines();  // only the new ones: a long run would copy its whole log
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = std::string(platform::ToString(lines[i].level)) + ": " + lines[i].message;
            if ((lines[i].level == platform::LogLevel::Error && !IsAdNoFill(lines[i].message)) ||
                lines[i].level == platform::LogLevel::Exception) {
                summary_.errors.push_back(line + " (on " + screen_ + ")");
                Fail("logged " + line + " on " + screen_);
            } else if (lines[i].level == platform::LogLevel::Warning || lines[i].level == platform::LogLevel::Error) {
                if (options_.distinctWarnings && !warningsSeen_.Insert(line)) continue;
                if (options_.listAll || summary_.warnings.size() < kListedWarnings)
                    summary_.warnings.push_back(line);
                else
                    ++summary_.warningsNotListed;
            }
        }
        // A full-screen ad is drawn as the house ad's card (closing by itself after a few seconds,
        // longer than a look takes).
        const HouseAdView* ads = Store<HouseAdView>();
        const bool adOnScreen = ads && ads->_card && ads->_card->gameObject().ActiveInHierarchy();
        if (adOnScreen && !adOnScreen_) ++summary_.adsShown;
        adOnScreen_ = adOnScreen;
        const std::string screen = ScreenName();
        Trace(screen);
        // A battle's screen stays one dialog while its board changes turn after turn: a change of
        // the board counts as the screen changing.
        const std::string board = BattleBoard();
        if (screen != screen_) {
            Enter(screen);
            board_ = board;
        } else if (board != board_) {
            board_ = board;
            screenSinceTicks_ = elapsedTicks_;
        } else if (elapsedTicks_ - screenSinceTicks_ > platform::TimeSpan::FromSeconds(options_.stuckSeconds).Ticks()) {
            Fail("stuck on " + screen_ + " for " + std::to_string(static_cast<int>(options_.stuckSeconds)) +
                 " s of game time");
        }
    }

    // The running battle's state, whose turn it is and the cards on each side, or empty.
    std::string BattleBoard() const {
        // Through the battle manager, found once: looking for a battle itself would walk every
        // object on each look between battles.
        const GameBattleManager* manager = Store<GameBattleManager>();
        const GameBattle* battle = manager ? manager->gameBattle.Get() : nullptr;
        if (!battle) return {};
        auto live = [](const std::vector<GameBattle::CardRef>& cards) {
            return std::count_if(cards.begin(), cards.end(), [](const GameBattle::CardRef& c) { return c && !platform::IsMissingOrDestroyed(c.Get()); });
        };
        return std::to_string(static_cast<int>(battle->battleState)) + (battle->isTurnPlayer ? "p" : "o") +
               std::to_string(live(battle->listCardUserOnBoard)) + "/" + std::to_string(live(battle->listCardUserOnHolder)) +
               "-" + std::to_string(live(battle->listCardEnemyOnBoard)) + "/" + std::to_string(live(battle->listCardEnemyOnHolder));
    }

    const Options& options_;
    platform::Engine& engine_;
    static constexpr double kShotAfterSeconds = 1.5;
    int shots_ = 0;
    std::set<std::string> shot_;
    std::string board_;
    platform::FakeClock& clock_;
    Summary& summary_;
    platform::CapturingLogSink& log_;
    std::filesystem::path settingsFile_;
    platform::SeededRandom random_;
    std::int64_t elapsedTicks_ = 0;
    std::string screen_;
    std::int64_t screenSinceTicks_ = 0;
    std::map<std::string, int> pressedHere_;
    Progress last_;
    Progress frameProgress_;                        // as of the last frame, for the progress file
    nlohmann::json grants_ = nlohmann::json::array();  // see WriteProgress
    std::pair<std::string, std::string> traced_;
    TextSet done_;          // paths of what was done in the run, for Options::novelWeight
    TextSet warningsSeen_;  // for Options::distinctWarnings
    bool inBattle_ = false;
    bool adOnScreen_ = false;
    bool wonThisBattle_ = false;
};

}  // namespace

nlohmann::json Summary::ToJson() const {
    return nlohmann::json{
        {"seed", seed},
        {"game_seconds", gameSeconds},
        {"wall_seconds", wallSeconds},
        {"game_seconds_per_wall_second", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0},
        {"frames", frames},
        {"screens_visited", screensVisited},
        {"buttons_pressed", buttonsPressed},
        {"presses", presses},
        {"battles_fought", battlesFought},
        {"battles_won", battlesWon},
        {"packs_opened", packsOpened},
        {"cards_gained", cardsGained},
        {"mini_games_played", miniGamesPlayed},
        {"rewards_claimed", rewardsClaimed},
        {"ads_shown", adsShown},
        {"errors", errors},
        {"warnings", warnings},
        {"warnings_not_listed", warningsNotListed},
        {"failure", failure},
    };
}

Summary Run(const Options& options) {
    Summary summary;
    summary.seed = options.seed;
    platform::CapturingLogSink log;
    const auto wallStart = std::chrono::steady_clock::now();
    std::optional<ShippedTables> tables = LoadShippedTablesOrReport();
    if (!tables) {
        summary.failure = "the shipped tables did not load";
        return summary;
    }
    GameStartUp game(std::move(*tables));  // outlives the engine and its scenes
    std::filesystem::create_directories(options.dataDir);
    platform::DataFolder::SetOverride(options.dataDir.string());
    {
        platform::Engine::Options engineOptions;
        auto settings = platform::SqliteSettingsStore::OpenInDataFolder();
        const std::filesystem::path settingsFile = settings->FilePath();
        engineOptions.settings = std::move(settings);
        engineOptions.seed = options.seed;
        auto clock = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 3, 15, 9, 0, 0));
        platform::FakeClock& clockRef = *clock;
        engineOptions.clock = std::move(clock);
        platform::Engine engine(std::move(engineOptions));
        // Pictures are composed when first asked for: with shots they must be real from the start.
        if (!options.shotsDir.empty()) platform::sdl::InstallEmojiPictures(platform::sdl::SdlEmojiFont::kDefaultPath);
        if (const platform::Status icons = IconTable::InstallShipped(); !icons.ok()) {
            summary.failure = "icons: " + icons.error().message;
            return summary;
        }
        for (const auto& [key, value] : options.storedInts) platform::Prefs::SetInt(key, value);
        platform::Prefs::Save();
        StartGame(engine, game, /*fixedStep=*/true);
        Player player(options, engine, clockRef, summary, log, settingsFile);
        try {
            player.Play();
        } catch (const std::exception& e) {
            summary.failure = std::string("exception out of the game loop: ") + e.what();
        }
        summary.gameSeconds = static_cast<double>(summary.frames) * options.frameSeconds;
        engine.Quit();
    }
    // Lines logged while the game shut down count too.
    for (const auto& line : log.Lines()) {
        if ((line.level != platform::LogLevel::Error || IsAdNoFill(line.message)) &&
            line.level != platform::LogLevel::Exception)
            continue;
        const std::string text = std::string(platform::ToString(line.level)) + ": " + line.message;
        bool seen = false;
        for (const std::string& error : summary.errors) seen = seen || error.rfind(text, 0) == 0;
        if (!seen) {
            summary.errors.push_back(text + " (at shut-down)");
            if (summary.failure.empty()) summary.failure = "logged " + text + " at shut-down";
        }
    }
    platform::DataFolder::SetOverride({});
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

}  // namespace playthrough
