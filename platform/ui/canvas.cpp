/*
 * Works out a canvas's place among its ancestors, and from that its scale, sort order and screen
 * rectangle. Nesting is found by walking up the parents at each call, so reparenting or disabling
 * a canvas shows at the next query. Enabling takes a sequence number, registers with UiSystem and
 * fits the rectangle; InDrawOrder later sorts the registered canvases by sortingOrder, then by
 * that number.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

Canvas* Canvas::ParentCanvas() const {
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent()) {
        // A disabled canvas is passed over, so canvases inside it attach to the next enabled one
        // above, or become roots.
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return *c;
}

// The climb must end: a canvas with no parent canvas is a sorting root, so a null parent is never
// followed.
int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->IsSortingRoot()) c = c->ParentCanvas();
    return c->sortingOrder;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // Only the root's scaler counts; one on a nested canvas has no effect here.
    if (auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        return scaler->ComputeScaleFactor(
            {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    }
    return root.scaleFactor_;
}

// The floor keeps FitToScreen from dividing by zero or a negative factor.
void Canvas::SetScaleFactor(float factor) { scaleFactor_ = std::max(factor, 1e-4f); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::FitToScreen() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float scale = ScaleFactor();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // For example, a 2160 x 3840 screen at scale 2 gives a size of 1080 x 1920 units, which the
    // local scale of 2 turns back into pixels.
    Vector2 size = screen / scale;
    if (rt->AnchorMin() != Vector2(0.5f, 0.5f) || rt->AnchorMax() != Vector2(0.5f, 0.5f)) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    if (rt->Pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    rt->SetLocalScale({scale, scale, scale});
    rt->SetLocalRotation(Quaternion::identity);
    // A root canvas's world space is screen pixels; set it whatever its parent object is.
    rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
}

void Canvas::OnEnable() {
    // Taken anew at each enable, so a canvas switched off and on again moves in front of others
    // with its sortingOrder.
    enableSequence_ = UiSystem::Current().NextSequence();
    UiSystem::Current().AddCanvas(*this);
    FitToScreen();
}

void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(*this); }

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : UiSystem::Current().Canvases()) {
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence_ < b->enableSequence_;
    });
    return out;
}

}  // namespace platform::ui
