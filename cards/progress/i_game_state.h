// IGameState: the contract through which a mini-game is driven from outside: the loader starts it,
// the in-game screen skips it, the loader ends and releases it. The card games implement it
// through BaseMiniGame, the card-evolution runner directly; the tournament battle has the same
// operations. It lives below both subsystems so each can implement it.
//
//   IGameState* game = object->GetComponent<IGameState>();
//   game->StartGame();                 // a card game's start sequence runs at once
//   game->SkipLevel();                 // the skip button, before its rewarded ad
//   game->EndGame([] { ... });         // a callback marks the end as skipped
//   game->Destroyed();                 // the object is released
//
// Every argument is an optional completion callback; each implementation says when (or whether)
// it runs. Main thread only.
#pragma once

#include <functional>

class IGameState {
public:
    using Callback = std::function<void()>;

    virtual ~IGameState() = default;

    // Prepares the level.
    virtual void Init(Callback onInit = {}) = 0;
    // Begins a play.
    virtual void StartGame(Callback onStart = {}) = 0;
    // Finishes the level as won; a given callback marks the end as skipped.
    virtual void EndGame(Callback onEndGame = {}) = 0;
    // Releases the game's scene object.
    virtual void Destroyed(Callback callback = {}) = 0;
    // Stops the game's timed routines and marks it skipped.
    virtual void SkipLevel(Callback onSkip = {}) = 0;
    // Shows the game's tutorial hand (the games call it themselves).
    virtual void OnShowTut() = 0;
};
