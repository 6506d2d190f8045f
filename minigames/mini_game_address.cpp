/*
 * Turns a game or a track number into a load address and a game into its start delay, with plain
 * switches and string building. It keeps no state; the one random step uses the generator passed
 * in.
 */
#include "minigames/mini_game_address.h"

#include "platform/random.h"

namespace MiniGameAddress {

namespace {
constexpr const char* kFolder = "Assets/_Games/_Content/Data/GameCollections/";
}

std::optional<std::string> CardGameAddress(EMiniGame game) {
    switch (game) {
        case EMiniGame::JigsawPuzzles: return std::string(kFolder) + "CombineCardController.prefab";
        case EMiniGame::MatchPair: return std::string(kFolder) + "MemorizeCardController.prefab";
        case EMiniGame::SortPuzzle: return std::string(kFolder) + "SortCardController.prefab";
        case EMiniGame::MatchPuzzle: return std::string(kFolder) + "MatchCardController.prefab";
        default: return std::nullopt;
    }
}

std::string RunnerAddress(int32_t track) { return "GameCollections/CardEvolution/" + std::to_string(track) + ".prefab"; }

int32_t DrawRunnerTrack(int32_t cardEvolutionLevel, platform::Random& random) {
    // Range excludes its upper end, so the + 1 below brings in the last track: level 2 calls
    // Range(1, 3) for tracks 1 and 2, level 3 calls Range(1, 7) for 1 to 6.
    const int32_t tracks = cardEvolutionLevel < RunnerAllTracksLevel ? RunnerTracksEarly : RunnerTracks;
    return random.Range(1, tracks + 1);
}

float StartDelay(EMiniGame game) {
    switch (game) {
        case EMiniGame::JigsawPuzzles:
        case EMiniGame::MatchPair: return 1.5f;
        case EMiniGame::SortPuzzle:
        case EMiniGame::MatchPuzzle: return 2.5f;
        default: return 0.0f;
    }
}

}  // namespace MiniGameAddress
