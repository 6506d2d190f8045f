// ITutPvpCounter: the stored battle tutorial counter (DataMiniGameManager::TutPvp, "tut_pvp"),
// read and raised by the first battle. The mini-game progress store implements it.
#pragma once

#include <cstdint>

class ITutPvpCounter {
public:
    virtual ~ITutPvpCounter() = default;
    virtual int32_t TutPvp() const = 0;
    virtual void SetTutPvp(int32_t value) = 0;
};
