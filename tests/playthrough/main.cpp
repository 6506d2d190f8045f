// playthrough: plays the real game in-process for a span of game time and writes a JSON summary.
//
//   playthrough --seed 7 --minutes 20 --data-dir /tmp/run --summary /tmp/run/summary.json
//
// Exits 0 when every invariant held, 1 with the first broken one on stderr.

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "playthrough/playthrough.h"

// Turns the command line into Options, plays one run and reports its Summary. CLI11 writes most
// values straight into the options, while minutes, the --set texts and the --fresh flag are held
// locally and applied after parsing. The JSON goes to stdout or a file, and the one-line account
// and failures go to stderr, so stdout can be piped as pure JSON. A malformed --set ends the
// program with 2 before the data folder is touched.
int main(int argc, char** argv) {
    playthrough::Options options;
    double minutes = 20;
    std::string summaryFile;
    bool fresh = false;
    CLI::App app{"playthrough: plays the game through its screens and checks it holds together"};
    app.add_option("--seed", options.seed, "seed of the engine and of the choices");
    app.add_option("--minutes", minutes, "game minutes to play")->check(CLI::PositiveNumber);
    app.add_option("--frame", options.frameSeconds, "fixed frame in game seconds")->check(CLI::Range(0.001, 1.0));
    app.add_option("--settle", options.settleSeconds, "game seconds after a tap before the next look")
        ->check(CLI::Range(0.0, 60.0));
    app.add_option("--data-dir", options.dataDir, "the player's data folder")->required();
    app.add_flag("--fresh", fresh, "empty the data folder first");
    app.add_option("--summary", summaryFile, "write the JSON summary here (else to stdout)");
    app.add_option("--progress", options.progressFile, "keep the last completed frame's progress here");
    app.add_option("--shots", options.shotsDir, "write each new screen as a PNG in this folder");
    app.add_flag("--trace", options.trace, "print each screen with its tappable and refused buttons");
    std::vector<std::string> sets;
    app.add_option("--set", sets, "KEY=N: a stored whole number set before the game starts (repeatable)");
    // On a bad option or --help this macro returns from main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    for (const std::string& set : sets) {
        const std::size_t equals = set.find('=');
        try {
            std::size_t used = 0;
            // A missing '=' or an empty key is thrown so that it meets the same handler as the
            // exceptions of stoi.
            if (equals == std::string::npos || equals == 0) throw std::invalid_argument(set);
            const int value = std::stoi(set.substr(equals + 1), &used);
            // stoi stops quietly at the first character that is no digit, so it must have used all
            // the text after '='. "Gold=5x" has two characters there but stoi uses one, and it is
            // refused.
            if (used != set.size() - equals - 1) throw std::invalid_argument(set);
            options.storedInts[set.substr(0, equals)] = value;
        } catch (const std::exception&) {
            std::cerr << "playthrough: --set takes KEY=N with a whole number N, not '" << set << "'\n";
            return 2;
        }
    }
    options.gameSeconds = minutes * 60;
    // Must come before Run, which creates the folder again and opens the settings store in it.
    if (fresh) std::filesystem::remove_all(options.dataDir);

    const playthrough::Summary summary = playthrough::Run(options);
    const std::string json = summary.ToJson().dump(2);
    if (summaryFile.empty()) {
        std::cout << json << "\n";
    } else {
        std::ofstream(summaryFile) << json << "\n";
    }
    std::cerr << "playthrough: seed " << summary.seed << ", " << summary.gameSeconds << " game s in "
              << summary.wallSeconds << " wall s, " << summary.presses << " presses, " << summary.screensVisited.size()
              << " screens\n";
    // Checked last, so a failed run still leaves its summary.
    if (!summary.failure.empty()) {
        std::cerr << "playthrough: FAILED: " << summary.failure << "\n";
        return 1;
    }
    return 0;
}
