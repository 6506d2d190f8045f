// QuarnEngine::Core::FeedBackAction: a named piece of feedback (a flash, a shake) that scenes
// start and stop; it runs on an object clock (TimeControlBehavior), which this base does not read.
#pragma once

#include "framework/timers/time_control_behavior.h"
#include "platform/ui/ui_event.h"

namespace QuarnEngine::Core {

class FeedBackAction : public Timer::TimeControlBehavior {
public:
    FeedBackAction() = default;
    FeedBackAction(const FeedBackAction& other) = default;

    platform::ui::UiEvent<> onPlayEvent;
    platform::ui::UiEvent<> onStopEvent;

    // Fires onPlayEvent.
    virtual void Play() { onPlayEvent.Invoke(); }
    // Fires onStopEvent.
    virtual void Stop() { onStopEvent.Invoke(); }
};

}  // namespace QuarnEngine::Core
