// IMiniGameLevelState: where a mini-game's current level stands, for the code that may end it from
// outside. A level is decided once it is over (GameOver, or its end already run) or its
// completion is pending (the last move made, the end sequence waiting on a delay); it is in play
// while the player plays it and it is not decided. The in-game screen hides its skip for a decided
// level and the loader's developer win acts only on a level in play, so a level ends once.
// BaseMiniGame implements it; a game without it counts as in play and never decided.
#pragma once

class IMiniGameLevelState {
public:
    virtual ~IMiniGameLevelState() = default;

    virtual bool IsLevelDecided() const = 0;
    virtual bool IsLevelInPlay() const = 0;
};
