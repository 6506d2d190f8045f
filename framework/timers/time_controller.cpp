#include "framework/timers/time_controller.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/timers/time_keeper.h"
#include "platform/time.h"

namespace QuarnEngine::Timer {

float TimeController::getDeltaTime() const {
    // Walk up to the root, then multiply from the frame step down so the float result is the same
    // as the step-by-step definition (parent's step x own scale). A chain longer than the number of
    // groups has visited some group twice.
    std::vector<const TimeController*> chain{this};
    TimeKeeper* keeper = nullptr;
    for (const TimeController* group = this; group->_parent > 0;) {
        if (!keeper) keeper = TimeKeeper::Instance();
        const TimeController* parent = keeper->getTimeController(group->_parent);
        if (!parent) break;
        if (chain.size() > keeper->timerGroup.size())
            throw std::logic_error("TimeController: the parent chain of group \"" + nameGroup +
                                   "\" forms a cycle; give one group of it the root (0) as parent");
        chain.push_back(parent);
        group = parent;
    }
    float step = platform::Time::DeltaTime();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) step *= (*it)->timScale;
    return step;
}

float TimeController::deltaTime() const { return platform::Time::DeltaTime(); }

int TimeController::customParent(int pValue, std::string_view) const {
    const int last = static_cast<int>(TimeKeeper::Instance()->getAllTimerName().size()) - 1;
    return std::min(pValue, last);
}

}  // namespace QuarnEngine::Timer
