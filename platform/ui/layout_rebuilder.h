#pragma once
// LayoutRebuilder: runs the UI layout: at the end of every frame for what changed, or at once on
// request.
//
// A rebuild of a layout root runs, for the horizontal and then the vertical axis, the layout
// inputs bottom-up and then the controllers top-down (layout_interfaces.h). The root of an element
// is its topmost ancestor chain of layout groups, so a change deep in nested groups lays out the
// whole nest. What marks a layout: texts and images that change what they show, layout groups
// and fitters being enabled or disabled, and, checked every frame for every enabled controller,
// its own size, its settings and its children (added, removed, shown, hidden, resized).
//
//     content->AddChild(...);
//     LayoutRebuilder::ForceRebuildLayoutImmediate(*content);   // positions are final now

#include <cstdint>

namespace platform {
class Component;
}

namespace platform::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `rect` and its subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Asks for the layout around `rect` to be rebuilt at the end of this frame.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The end-of-frame step (run by the UI's late frame hook): rebuilds what was marked or changed.
    static void RebuildDirtyLayouts();

    // Layout controllers (groups, fitters) register while enabled, so their inputs are watched.
    static void Register(Component& controller);
    static void Unregister(Component& controller);
};

}  // namespace platform::ui
