/*
 * Runs layout at once for a given rectangle, or at the end of the frame for the roots that were
 * marked and the controllers whose inputs changed. Changes are found by comparing hashes: each
 * registered controller keeps the signature taken after the last rebuild, and a different one
 * marks its layout. Marked roots are then rebuilt, outer ones first, and the signatures are taken
 * again. Marks and watched controllers are kept in the current engine's LayoutState.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/internal/engine_service.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {

// The signature starts at 0, so a newly registered controller normally counts as changed at its
// first check.
struct Watched {
    Ref<Component> controller;
    std::uint64_t signature = 0;
};

struct LayoutState {
    explicit LayoutState(Engine&) {}
    std::vector<Ref<RectTransform>> marked;
    std::vector<Watched> controllers;
    bool rebuilding = false;
};

LayoutState& State() { return internal::EngineService<LayoutState>::Current(); }

// Collects the object's enabled components that implement T, in component order. The cast goes
// from Component across to an interface that does not derive from it, so it has to be dynamic.
template <class T>
std::vector<T*> EnabledOn(const GameObject& object) {
    std::vector<T*> out;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (auto* t = dynamic_cast<T*>(&c); t && c.Enabled()) out.push_back(t);
    }
    return out;
}

bool HasEnabledGroup(const RectTransform* rect) {
    return rect && !EnabledOn<ILayoutGroup>(rect->gameObject()).empty();
}

// Recursing before asking the object's own elements means a group adds up sizes its children have
// already worked out.
void CalculateInputs(RectTransform& rect, bool horizontal) {
    auto elements = EnabledOn<ILayoutElement>(rect.gameObject());
    // Only groups read their children's sizes; a subtree without elements or groups is skipped.
    if (elements.empty() && !HasEnabledGroup(&rect)) return;
    for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i));
        if (child && child->gameObject().ActiveInHierarchy()) CalculateInputs(*child, horizontal);
    }
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// The object's controllers run before those of its children, so a nested group divides up a size
// its parent has already set. The walk stops at an object without enabled controllers; a group
// below such a gap is laid out through its own mark.
void Control(RectTransform& rect, bool horizontal) {
    auto controllers = EnabledOn<ILayoutController>(rect.gameObject());
    if (controllers.empty()) return;
    // Controllers of their own size first, then the groups that size children by that size.
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* c : controllers) {
            bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            // Pass 0 takes the self controllers and pass 1 the others.
            if (self != (pass == 0)) continue;
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    }
    for (std::size_t i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i));
        if (child && child->gameObject().ActiveInHierarchy()) Control(*child, horizontal);
    }
}

// Hashes what a controller's result depends on. The hash depends on order, so swapping two
// siblings changes it even when their sizes are equal.
std::uint64_t SignatureOf(Component& controller) {
    LayoutHash h;
    auto* rect = dynamic_cast<RectTransform*>(&controller.transform());
    if (!rect) return 0;
    h.Add(rect->Size());
    if (auto* group = dynamic_cast<LayoutGroup*>(&controller)) {
        h.Add(group->padding.left);
        h.Add(group->padding.right);
        h.Add(group->padding.top);
        h.Add(group->padding.bottom);
        h.Add(static_cast<std::uint64_t>(group->childAlignment));
        for (std::size_t i = 0; i < rect->ChildCount(); ++i) {
            Transform& child = rect->GetChild(i);
            h.Add(child.InstanceId());
            h.Add(static_cast<std::uint64_t>(child.gameObject().ActiveSelf()));
            if (auto* crt = dynamic_cast<RectTransform*>(&child)) h.Add(crt->SizeDelta());
            if (auto* e = child.gameObject().GetComponent<LayoutElement>()) {
                // Two flags in one number: enabled and ignoring gives 3, enabled alone 2, disabled
                // 0 or 1.
                h.Add(static_cast<std::uint64_t>(e->Enabled() * 2 + e->ignoreLayout));
                for (float f : {e->minWidth, e->minHeight, e->preferredWidth, e->preferredHeight,
                                e->flexibleWidth, e->flexibleHeight})
                    h.Add(f);
            }
        }
    }
    if (auto* c = dynamic_cast<ILayoutController*>(&controller)) h.Add(c->SettingsSignature());
    return h.value;
}

void Rebuild(RectTransform& root) {
    CalculateInputs(root, true);
    Control(root, true);
    CalculateInputs(root, false);
    Control(root, false);
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
    return d;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // Climbs while the parent has an enabled group: for a text in a row in a column, the column
    // becomes the root if nothing above it is a group.
    while (true) {
        RectTransform* parent = root->ParentRect();
        if (!HasEnabledGroup(parent)) break;
        root = parent;
    }
    // No group above and no controller on the object itself: there is nothing to lay out, so the
    // mark is dropped.
    if (root == &rect && EnabledOn<ILayoutController>(rect.gameObject()).empty()) return;
    LayoutState& s = State();
    // A root is listed once, however many of its descendants ask.
    for (const Ref<RectTransform>& m : s.marked)
        if (m.Get() == root) return;
    s.marked.emplace_back(root);
}

void LayoutRebuilder::Register(Component& controller) {
    LayoutState& s = State();
    // Removing first keeps a controller from being listed twice, and also clears out entries whose
    // controller is gone.
    Unregister(controller);
    s.controllers.push_back({Ref<Component>(&controller), 0});
}

void LayoutRebuilder::Unregister(Component& controller) {
    std::erase_if(State().controllers,
                  [&](const Watched& w) { return !w.controller || w.controller.Get() == &controller; });
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    LayoutState& s = State();
    // A call made from within a rebuild returns here, leaving the outer one to finish.
    if (s.rebuilding) return;
    s.rebuilding = true;
    std::erase_if(s.controllers, [](const Watched& w) { return !w.controller; });
    for (Watched& w : s.controllers) {
        // Inactive controllers keep their old signature, so a change made meanwhile is noticed
        // once they are active again.
        if (!w.controller->IsActiveAndEnabled()) continue;
        if (SignatureOf(*w.controller) != w.signature) {
            if (auto* rt = dynamic_cast<RectTransform*>(&w.controller->transform()))
                MarkLayoutForRebuild(*rt);
        }
    }
    std::vector<Ref<RectTransform>> roots;
    // Taking the list out first keeps marks made during the rebuild from changing the vector being
    // walked.
    roots.swap(s.marked);
    std::erase_if(roots,
                  [](const Ref<RectTransform>& r) { return !r || !r->gameObject().ActiveInHierarchy(); });
    // A deeper root may get its size from an outer one, so it has to be laid out later. Roots of
    // equal depth keep the order in which they were marked.
    std::stable_sort(
        roots.begin(), roots.end(),
        [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(*a) < Depth(*b); });
    // Checked again, since rebuilding one root may have destroyed a later one.
    for (const Ref<RectTransform>& r : roots)
        if (r) Rebuild(*r);
    // What the rebuild itself changed is no change of input.
    for (Watched& w : s.controllers)
        if (w.controller && w.controller->IsActiveAndEnabled()) w.signature = SignatureOf(*w.controller);
    // Marks raised during the rebuild are dropped, so a layout that marks itself while being laid
    // out does not repeat every frame.
    s.marked.clear();
    s.rebuilding = false;
}

}  // namespace platform::ui
