/*
 * Walks a canvas's objects depth first and reports each enabled graphic to the visitor with its
 * matrix, group effect and clip. Matrix and effect travel down as arguments of the recursion,
 * while masks share a stack of clips, pushed before an object's children and popped after them.
 * WalkAll repeats this for each canvas in draw order, so later visits lie on top.
 */
#include "platform/ui/canvas_walker.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"

namespace platform::ui {
namespace {

struct Walker {
    Canvas& canvas;
    UiVisitor& visitor;
    std::vector<Rect> clips;

    void Object(GameObject& object, const Matrix4x4& parentToScreen, const CanvasGroup::Effect& inherited,
                bool isRoot) {
        if (!object.ActiveInHierarchy()) return;
        if (!isRoot) {
            // Skips the whole subtree, which would otherwise be visited twice, here and in that
            // canvas's own walk. The walk's root is exempt, since it may be such a canvas itself.
            if (auto* c = object.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;
        }
        Transform& t = object.GetTransform();
        // The root may sit deep in the hierarchy, so it starts from its full world matrix and
        // ignores parentToScreen; objects below add their local transforms to it.
        Matrix4x4 toScreen =
            isRoot ? t.LocalToWorldMatrix()
                   : parentToScreen * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        CanvasGroup::Effect effect = CanvasGroup::Combine(inherited, object);
        // Read before this object's own mask is pushed, so a mask clips the children but not
        // graphics on its own object. It points into the clips vector, which a later push may
        // reallocate, so a visitor must copy the rectangle to keep it beyond Visit.
        const Rect* clip = clips.empty() ? nullptr : &clips.back();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* g = ComponentCast<Graphic>(&object.ComponentAt(i));
            if (!g || !g->Enabled()) continue;
            visitor.Visit(
                {*g, canvas, toScreen, effect.alpha, effect.interactable, effect.blocksRaycasts, clip});
        }
        bool masked = false;
        if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
            Rect r = mask->ScreenClipRect();
            if (!clips.empty()) {
                const Rect& o = clips.back();
                float x0 = std::max(r.xMin(), o.xMin()), y0 = std::max(r.yMin(), o.yMin());
                // Taking the maximum with x0 and y0 makes masks that do not overlap give an empty
                // clip, not an inverted one: spans 0 to 100 and 150 to 200 give 150 to 150.
                r = Rect::MinMaxRect(x0, y0, std::max(x0, std::min(r.xMax(), o.xMax())),
                                     std::max(y0, std::min(r.yMax(), o.yMax())));
            }
            clips.push_back(r);
            visitor.PushClip(r);
            masked = true;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Object(object.ChildAt(i), toScreen, effect, false);
        // Each push needs its pop here, or the siblings that follow would inherit this mask.
        if (masked) {
            clips.pop_back();
            visitor.PopClip();
        }
    }
};

CanvasGroup::Effect EffectAbove(const GameObject& object) {
    return object.Parent() ? CanvasGroup::EffectOn(*object.Parent()) : CanvasGroup::Effect{};
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas, UiVisitor& visitor) {
    if (!canvas.IsActiveAndEnabled() || canvas.renderMode == RenderMode::WorldSpace) return;
    Walker walker{canvas, visitor, {}};
    // A nested canvas drawn in its own turn still inherits the groups above it.
    walker.Object(canvas.gameObject(), Matrix4x4::identity, EffectAbove(canvas.gameObject()), true);
}

void CanvasWalker::WalkAll(UiVisitor& visitor) {
    for (Canvas* canvas : Canvas::InDrawOrder()) Walk(*canvas, visitor);
}

}  // namespace platform::ui
