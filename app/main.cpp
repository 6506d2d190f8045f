// cardgame: runs the engine loop.
//
//   cardgame --headless --frames 300          # 300 frames as fast as possible, then exit
//   cardgame --headless --seconds 5 --seed 7  # five seconds of game time
//
// A run with --frames or --seconds steps the engine with a fixed 1/60 s frame as fast as it can, so it
// is repeatable (CI runs it that way). A run without them goes on until the engine is asked to quit
// (or SIGINT/SIGTERM), stepping with the real clock at the target frame rate (60 when none is set).
// Without --headless it opens the desktop window (or says in one line that there is no display);
// --screenshot FILE --frames N draws offscreen and writes frame N as a PNG.

#include <CLI/CLI.hpp>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/start_game.h"
#include "home/startup/shipped_table_registry.h"
#include "framework/ui/icon_table.h"
#include "platform/asset_root.h"
#include "platform/ui/theme.h"
#include "platform/audio/audio_system.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/run_log.h"
#include "platform/sqlite_settings_store.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/window.h"
#include "platform/system_clock.h"
#include "services/data/sdk_settings.h"
#include "services/remote/remote_config_default_settings.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    bool checkData = false;
    std::string screenshot;
    std::string font = platform::sdl::RenderOptions().fontPath;
    bool logInfo = false;
};

// Whether the file starts as a TrueType or OpenType font (or a collection of them) does.
bool LooksLikeFont(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;  // a FIFO would block the read
    std::ifstream in(path, std::ios::binary);
    char tag[4] = {};
    if (!in.read(tag, sizeof tag)) return false;
    const std::string_view start(tag, sizeof tag);
    return start == std::string_view("\0\1\0\0", 4) || start == "true" || start == "OTTO" || start == "ttcf";
}

// `text` as a decimal whole number of type T within min..max (leading zeros allowed and still
// decimal: "010" is ten), else nothing. CLI11's own conversion reads "010" as octal and "0x10"
// as hexadecimal, and lets a --frames beyond 2^64-1 through.
template <class T>
std::optional<T> ParseDecimal(const std::string& text, T min, T max) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// Reads a decimal whole number option into `target`, refusing what ParseDecimal refuses.
template <class T>
CLI::Option* AddDecimalOption(CLI::App& app, const std::string& name, std::optional<T>& target, T min,
                              const std::string& help) {
    return app
        .add_option_function<std::string>(
            name,
            [&target, name, min](const std::string& text) {
                const std::optional<T> value = ParseDecimal<T>(text, min, std::numeric_limits<T>::max());
                if (!value) {
                    throw CLI::ValidationError(name, "must be a decimal whole number from " + std::to_string(min) +
                                                         " to " + std::to_string(std::numeric_limits<T>::max()) +
                                                         ", not '" + text + "'");
                }
                target = value;
            },
            help)
        ->type_name(min > 0 ? "N>0" : "N");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"cardgame: a collectible card game"};
    app.add_flag("--headless", options.headless, "run without a window");
    const CLI::Validator positiveSeconds(
        [](std::string& text) {
            try {
                std::size_t used = 0;
                const double value = std::stod(text, &used);
                if (used == text.size() && value > 0.0 && value < 1e9) return std::string();
            } catch (const std::exception&) {
            }
            return "must be a number of seconds above 0, not '" + text + "'";
        },
        "S>0");
    AddDecimalOption<std::uint64_t>(app, "--frames", options.frames, 1, "stop by itself after N frames");
    app.add_option("--seconds", options.seconds, "stop by itself after S seconds of game time")
        ->check(positiveSeconds);
    app.add_option("--data-dir", options.dataDir, "keep the player's data in DIR");
    AddDecimalOption<std::uint32_t>(app, "--seed", options.seed, 0, "seed of the engine's random source");
    app.add_flag("--check-data", options.checkData, "check every shipped data table and exit");
    app.add_option("--screenshot", options.screenshot,
                   "draw offscreen (no display needed) and write frame N of --frames as a PNG to FILE");
    app.add_option("--font", options.font, "TrueType font of the UI")
        ->check(CLI::ExistingFile)
        ->check(CLI::Validator(
            [](std::string& path) {
                return LooksLikeFont(path) ? std::string() : "File is not a TrueType or OpenType font: " + path;
            },
            "FONT"));
    app.add_flag("--log-info", options.logInfo,
                 "show the log's information lines on the terminal too (also CARDGAME_LOG_INFO=1)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);  // prints the message (help to stdout, errors to stderr)
    }

    if (options.checkData) return CheckShippedTables(platform::AssetRoot::Path(), std::cout, std::cerr);

    if (!options.screenshot.empty() && !options.frames) {
        std::cerr << "cardgame: --screenshot needs --frames N (the frame to write)\n";
        return 2;
    }

    // The tables first: a bad one stops start-up before anything is made.
    std::optional<ShippedTables> tables = LoadShippedTablesOrReport();
    if (!tables) return 1;
    GameStartUp game(std::move(*tables));  // outlives the engine and its scenes

    if (!options.dataDir.empty()) platform::DataFolder::SetOverride(options.dataDir);
    const std::filesystem::path dataFolder = platform::DataFolder::Path();
    // Two copies on one folder would overwrite each other's progress: the second is refused.
    auto folderLock = platform::DataFolderLock::Acquire(dataFolder);
    if (!folderLock) {
        std::cerr << "cardgame: " << folderLock.error().message << "\n";
        return 1;
    }
    const std::filesystem::path settingsPath = dataFolder / platform::SqliteSettingsStore::kFileName;
    if (const platform::Status usable = platform::SqliteSettingsStore::CheckFile(settingsPath); !usable) {
        std::cerr << "cardgame: " << usable.error().message << "; move it away to start\n";
        return 1;
    }
    // Information lines go to the data folder's log file; warnings and errors to the terminal too.
    const char* infoEnv = std::getenv("CARDGAME_LOG_INFO");
    const bool infoToTerminal = options.logInfo || (infoEnv && *infoEnv && std::string_view(infoEnv) != "0");
    const std::unique_ptr<platform::RunLogSink> runLog = platform::RunLogSink::Open(dataFolder, infoToTerminal);
    struct SinkInstalled {
        explicit SinkInstalled(platform::LogSink* sink) { platform::Log::SetSink(sink); }
        ~SinkInstalled() { platform::Log::SetSink(nullptr); }
    } sinkInstalled(runLog.get());
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    platform::Engine::Options engineOptions;
    engineOptions.settings = std::make_unique<platform::SqliteSettingsStore>(settingsPath);
    engineOptions.seed = options.seed.value_or(0);
    engineOptions.clock = std::make_unique<platform::SystemClock>();
    platform::Engine engine(std::move(engineOptions));
    // Icons by name before any screen asks for one; drawn from the emoji font once drawing starts.
    game.Tables().icons->Install();
    StartGame(engine, game, options.frames.has_value() || options.seconds.has_value());

    platform::sdl::RenderOptions render;
    render.fontPath = options.font;
    render.spritesDirectory = platform::AssetRoot::Resolve("data/sprites").string();
    if (!options.screenshot.empty()) {
        platform::sdl::ScreenshotOptions shot;
        shot.render = render;
        const platform::Status written =
            platform::sdl::RenderScreenshot(engine, options.screenshot, static_cast<int>(*options.frames), shot);
        if (!written.ok()) {
            std::cerr << "cardgame: " << written.error().message << "\n";
            return 1;
        }
        engine.Quit();
        return 0;
    }
    if (!options.headless) {
        platform::sdl::WindowOptions window;
        window.render = render;
        window.onOpened = [] {
            platform::AudioSystem::Current().SetBackend(
                platform::SdlAudioBackend::Create(platform::AssetRoot::Resolve("data/audio")));
        };
        window.maxFrames = options.frames ? static_cast<long long>(*options.frames) : 0;
        window.maxSeconds = options.seconds.value_or(0.0);
        window.stopRequested = &stopRequested;  // SDL keeps our SIGINT/SIGTERM handler: the loop reads the flag
        const int code = platform::sdl::RunWindow(engine, window);
        if (!engine.QuitRequested()) engine.Quit();
        return code;
    }

    constexpr double kFrame = 1.0 / 60.0;
    const std::int64_t secondsTicks =
        options.seconds ? platform::FrameTime::ToTicks(*options.seconds) : std::int64_t{0};
    const bool limited = options.frames || options.seconds;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!stopRequested && !engine.QuitRequested()) {
        if (options.frames && engine.Time().FrameCount() >= *options.frames) break;
        if (options.seconds && engine.Time().ScaledTicks() >= secondsTicks) break;
        if (limited) {
            engine.Step(kFrame);
            continue;
        }
        const int fps = engine.Time().TargetFrameRate() > 0 ? engine.Time().TargetFrameRate() : 60;
        std::this_thread::sleep_until(last + std::chrono::nanoseconds(1'000'000'000 / fps));
        const Clock::time_point now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    engine.Quit();
    std::cout << "cardgame: ran " << engine.Time().FrameCount() << " frames\n";
    return 0;
}
