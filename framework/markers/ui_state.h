// UIState: holds the scene's on-screen log list; it has no behaviour of its own.
#pragma once

#include "framework/markers/log_scroller.h"
#include "platform/component.h"
#include "platform/object.h"

class UIState : public platform::Component {
public:
    platform::Ref<LogScroller> logScroller;  // set by the scene

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(logScroller); }
};
