#include "home/layouts/tut_back_to_store_layout.h"

#include "framework/ui/ui_factory.h"
#include "platform/ui/canvas_group.h"

namespace HomeLayouts {

TutBackToStore* BuildTutBackToStore(platform::Transform* parent) {
    using namespace Tolm::Ui;
    RectTransform* root = Rect(parent, "TutBackToStore", {0, 0});
    // Hidden before its parts exist, so it binds its buttons when it is first shown.
    root->gameObject().SetActive(false);
    Stretch(root);
    auto* group = root->gameObject().AddComponent<platform::ui::CanvasGroup>();
    StyleBoxGraphic* dim = Panel(root, "overlay", "Dim");
    Stretch(RectOf(dim));
    // Above the medium rectangle the result screens show in their lower third.
    const platform::Vector2 at{90, 500}, size{360, Constant("button_height")};
    ButtonView store = MakeButton(root, "Card store", "primary", "Store");
    PlaceAt(store.rect, at, size);
    ButtonView home = MakeButton(root, "Home", "primary", "Home");
    PlaceAt(home.rect, at, size);
    auto* hand = root->gameObject().AddComponent<TutBackToStore>();
    hand->cgTut = group;
    hand->btnStore = store.button;
    hand->btnHome = home.button;
    return hand;
}

}  // namespace HomeLayouts
