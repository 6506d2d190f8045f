/*
 * Finds a graphic's surroundings afresh on each call: its rectangle from the object's transform,
 * its canvas by walking up the parents. Nothing is cached here, so reparenting needs no
 * invalidation.
 */
#include "platform/ui/graphic.h"

#include <cassert>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform::ui {

RectTransform& Graphic::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    assert(rt && "UI graphics need a RectTransform: create their object with RectTransform::Create");
    return *rt;
}

Canvas* Graphic::GetCanvas() const {
    for (GameObject* o = &gameObject(); o; o = o->Parent()) {
        // A disabled canvas is passed over and the search goes on above it.
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

// Does nothing on an object without a RectTransform, where rectTransform() would assert.
void Graphic::SetLayoutDirty() const {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace platform::ui
