#pragma once
// The layout contracts of the UI: elements that have sizes to offer, and controllers that size and
// place rectangles. The layout rebuilder (layout_rebuilder.h) drives them in two passes per axis:
// first the inputs bottom-up (children before parents, CalculateLayoutInput*), then the controllers
// top-down (SetLayout*), horizontal before vertical, so heights may depend on the widths just set.

#include <bit>
#include <cstdint>

#include "platform/math/vector2.h"

namespace platform::ui {

// FNV-1a over values, for layout signatures.
struct LayoutHash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (i * 8)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
};

// Something with layout sizes: text, images, layout groups, LayoutElement.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Negative values mean "no opinion", so another element of the object may answer.
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among an object's elements the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

// Something that sizes or places rectangles: layout groups (their children) and fitters (itself).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // A hash of the controller's own settings (spacing, fit modes...): when it changes, the
    // layout is rebuilt at the end of the frame.
    virtual std::uint64_t SettingsSignature() const { return 0; }
};

// A controller that arranges its children (a layout group).
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own rectangle (a content-size fitter).
class ILayoutSelfController : public ILayoutController {};

// Tells the rebuilder to leave this object out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform::ui
