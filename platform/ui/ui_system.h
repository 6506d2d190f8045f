#pragma once
// UiSystem: the UI's share of the frame, one per engine (made when the first canvas appears).
//
// Its frame hooks, in frame order:
//   Input phase      the event system turns this frame's pointer input into pointer events, so
//                    every Update of the frame sees the taps' effects;
//   LateUpdate phase (late) root canvases fit the screen, then dirty layouts are rebuilt, after
//                    every LateUpdate and late tween moved things, so the renderer sees final rects.
// The renderer draws in the Render phase (render/renderer.h).

#include <cstdint>
#include <vector>

#include "platform/object.h"

namespace platform {
class Engine;
}

namespace platform::ui {

class Canvas;

class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    static UiSystem& Current();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Live registered canvases, in the order they were enabled.
    std::vector<Canvas*> Canvases();
    std::uint64_t NextSequence() { return ++sequence_; }

    // The late UI step: canvases fit the screen, layouts rebuild. Run by the frame; public for tools.
    void LateStep();

private:
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t sequence_ = 0;
};

}  // namespace platform::ui
