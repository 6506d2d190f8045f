// MiniGameNoDeal: what a card game does when the catalogue cannot supply its level's deal (too few
// cards of the classes it needs): it closes instead of leaving an empty board that only the skip
// ad could end. The level is not raised and nothing is paid.
//
//   std::optional<CardList> cards = MiniGameDeal::Deal(...);
//   if (!cards) { MiniGameNoDeal::Close(*this); return; }
//
// Close, in order: a warning line; the game over (no more input) with its routines stopped; its
// music stopped; the camera back at its main pose and the main music; the game released (through
// the loader when it is the current game); then, once the loading overlay is gone (it may still be
// up when the deal runs inside the start), the hub with every other dialog hidden and the toast
// kToast.
#pragma once

class BaseMiniGame;

namespace MiniGameNoDeal {

inline constexpr const char* kToast = "Not enough cards for this game yet. Please try another one!";

void Close(BaseMiniGame& game);

}  // namespace MiniGameNoDeal
