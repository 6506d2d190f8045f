// LeaderBoardDialog: a dialog with nothing beyond the dialog base; no screen opens it (the
// tournament's leaderboards are RankPanel and LeaderBoardPVPDialog).
#pragma once

#include "framework/dialog/dialog.h"

class LeaderBoardDialog : public Tolm::Dialog {
public:
    LeaderBoardDialog() = default;
    LeaderBoardDialog(const LeaderBoardDialog& other) = default;
};
