#pragma once
// Canvas: the root of a UI tree that is drawn and receives the pointer, in its sort order.
//
// A screen-space canvas covers the screen: each frame (and when enabled) its RectTransform is set to
// the screen's size in canvas units (screen pixels / ScaleFactor), centred, so the canvas's world
// space is screen pixels and its children are laid out in canvas units. ScaleFactor comes from a
// CanvasScaler on the same object (1080 x 1920 reference by default), else from SetScaleFactor.
// Camera mode draws like an overlay (the UI fills the screen either way); world-space canvases are
// left to the world pass.
//
// Canvases draw from the lowest sortingOrder up (ties: the one enabled first draws first), and
// the pointer goes to the topmost. A canvas inside another canvas is part of it unless it sets
// overrideSorting, which gives it a place of its own in the order.
//
//     RectTransform* root = RectTransform::Create("Canvas");
//     auto* canvas = root->gameObject().AddComponent<Canvas>();
//     root->gameObject().AddComponent<CanvasScaler>();
//     canvas->sortingOrder = 10;

#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math/vector2.h"

namespace platform::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another
    float planeDistance = 100.f;   // camera mode: distance of the UI plane from the camera
    Ref<Camera> worldCamera;       // camera mode: the camera the UI belongs to

    // Screen pixels per canvas unit (of the root canvas for a nested one).
    float ScaleFactor() const;
    // The factor used without a CanvasScaler (default 1).
    void SetScaleFactor(float factor);
    // Nearest enabled canvas above this one, if any.
    Canvas* ParentCanvas() const;
    // The topmost canvas of this tree.
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Draws in its own place of the sort order: a root, or nested with overrideSorting.
    bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting; }
    // The sort order in force: its own for a sorting root, else its parent canvas's.
    int EffectiveSortingOrder() const;
    RectTransform* rectTransform() const;

    // Places a root screen-space canvas over the screen now (the frame does it anyway).
    void FitToScreen();

    // Sorting roots that are active and enabled, from the back to the front.
    static std::vector<Canvas*> InDrawOrder();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { map.Remap(worldCamera); }

private:
    float scaleFactor_ = 1.f;
    std::uint64_t enableSequence_ = 0;
};

}  // namespace platform::ui
