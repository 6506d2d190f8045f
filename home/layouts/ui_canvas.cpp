/*
 * Creates the parentless roots that layouts build on: a canvas with its draw order and scaler, or
 * a plain rectangle of the reference size.
 */
#include "home/layouts/ui_canvas.h"

#include "platform/game_object.h"

namespace HomeLayouts {

CanvasView MakeCanvas(const char* name, int sortingOrder) {
    CanvasView view;
    view.root = platform::ui::RectTransform::Create(name);
    // Canvas and scaler join the root's own game object, so all three pointers in the view share
    // it.
    view.canvas = view.root->gameObject().AddComponent<platform::ui::Canvas>();
    view.canvas->sortingOrder = sortingOrder;
    view.scaler = view.root->gameObject().AddComponent<platform::ui::CanvasScaler>();
    view.scaler->referenceResolution = kReferenceResolution;
    return view;
}

platform::ui::RectTransform* TemplateRoot(const char* name) {
    platform::ui::RectTransform* root = platform::ui::RectTransform::Create(name);
    root->SetSizeDelta(kReferenceResolution);
    return root;
}

}  // namespace HomeLayouts
