#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text): a colour, whether it
// catches the pointer, and its drawing into the frame's draw list.
//
// A graphic draws when its object is active, it is enabled and it sits under an active canvas;
// its alpha is multiplied by the canvas groups above it. raycastTarget makes it a pointer target:
// the event system sends pointer events to the handlers on it or on its ancestors.

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"

namespace platform::render {
class DrawList;
}

namespace platform::ui {

class Canvas;
class FontMetrics;
class RectTransform;

// What a graphic needs to draw itself.
struct UiDrawContext {
    render::DrawList& list;
    Matrix4x4 toScreen;          // the graphic's local space -> screen pixels
    float alpha = 1;             // from canvas groups
    float pixelsPerUnit = 1;     // screen pixels per local unit
    const FontMetrics& metrics;  // the font metrics text is laid out with
};

class Graphic : public Component {
public:
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Multiplied into the colour when drawn; selectables show their state with it.
    Color TintColor() const { return tint_; }
    void SetTintColor(Color tint) { tint_ = tint; }

    // The graphic's rectangle transform (every UI object has one).
    RectTransform& rectTransform() const;
    // The nearest enabled canvas above (or on) the object, if any.
    Canvas* GetCanvas() const;

    // Whether the screen point hits this graphic (inside its rectangle by default).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Adds this graphic's drawing to the frame.
    virtual void Draw(UiDrawContext& context) = 0;

    // Tells the layout of this element (and its layout parents) to rebuild at the end of the frame.
    void SetLayoutDirty() const;

protected:
    Color color_ = Color::white;
    Color tint_ = Color::white;
};

}  // namespace platform::ui
