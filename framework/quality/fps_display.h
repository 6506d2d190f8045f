// Tolm::FPSDisplay: a self-building overlay that shows the frame rate and frame time in a strip at
// the top-right of the screen, as "<fps> fps/<ms> msec " (whole numbers, trailing space).
//
//     platform::ui::RectTransform::Create("FPS")->gameObject().AddComponent<Tolm::FPSDisplay>();
//
// At start it adds a screen-space overlay canvas scaled to the screen's size and a child label
// (font size 2 x H / 65, upper-right, best fit up to 100, size W x H / 25, at the top edge). The
// label uses the UI's one font; this toolkit needs no separate pointer ray caster.
// The frame time is the real (unscaled) one, so a paused game still shows its frame rate; a
// frame of no time shows 0 fps.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Tolm {

class FPSDisplay : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> fpsCanvas;
    platform::Ref<platform::ui::Text> fpsText;

    FPSDisplay() = default;
    FPSDisplay(const FPSDisplay& other) = default;

    void Start() override;
    void Update() override;

    // The label's text for a frame of `deltaSeconds`.
    static std::string Format(float deltaSeconds);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Tolm
