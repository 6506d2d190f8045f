// JigsawPuzzles, MatchPair and SortPuzzle: scene components named after three mini-game kinds
// that have no game of their own. They carry no behaviour: every contract operation does nothing
// (no callback runs), and nothing in the game places or looks them up.
#pragma once

#include "cards/progress/i_game_state.h"
#include "platform/component.h"

class PlaceholderGame : public platform::Component, public IGameState {
public:
    void Init(Callback = {}) override {}
    void StartGame(Callback = {}) override {}
    void EndGame(Callback = {}) override {}
    void Destroyed(Callback = {}) override {}
    void SkipLevel(Callback = {}) override {}
    void OnShowTut() override {}
};

class JigsawPuzzles final : public PlaceholderGame {};
class MatchPair final : public PlaceholderGame {};
class SortPuzzle final : public PlaceholderGame {};
