#include "home/layouts/screen_layouts.h"

#include "cards/ingame_card_box_dialog.h"
#include "framework/ui/ui_factory.h"
#include "home/layouts/ui_canvas.h"
#include "home/bottom_controls.h"
#include "home/customize_button.h"
#include "home/home_ui.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace HomeLayouts {

namespace {

using platform::ui::RectTransform;
using platform::ui::TextAnchor;

// The top band the HUD counters sit in.
constexpr float kHudBand = 100;

RectTransform* ScreenRoot(const char* name) {
    RectTransform* root = TemplateRoot(name);
    Tolm::Ui::Background(root);
    return root;
}

// A header panel under the HUD band with the screen's title.
void Header(RectTransform* root, const char* title) {
    platform::ui::StyleBoxGraphic* header = Tolm::Ui::Panel(root, "header", "Header");
    RectTransform& rect = header->rectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 84});
    rect.SetAnchoredPosition({0, -kHudBand});
    Tolm::Ui::Stretch(&Tolm::Ui::Label(&rect, title, "title", TextAnchor::MiddleCenter, "Title")->rectTransform());
}

// Swaps a factory button's plain Button for the click-sound one (same untinted colours; the plain
// one leaves at the end of the frame).
platform::ui::Button* ClickSound(Tolm::Ui::ButtonView view) {
    platform::GameObject& object = view.rect->gameObject();
    auto* button = object.AddComponent<CustomizeButton>();
    button->colors = view.button->colors;
    view.button->SetEnabled(false);
    platform::Destroy(view.button);
    return button;
}

}  // namespace

platform::GameObject* BuildIngameCardBoxDialog(ICardBoxShell* shell, IGameAds* ads) {
    RectTransform* root = ScreenRoot("IngameCardBoxDialog");
    auto* box = root->gameObject().AddComponent<IngameCardBoxDialog>();
    box->shell = shell;
    Header(root, "Card Box");

    platform::ui::StyleBoxGraphic* shelf = Tolm::Ui::Panel(root, "dark", "CardShelfBox");
    // Below the place the play button takes on a first start.
    shelf->rectTransform().SetSizeDelta({480, 400});
    shelf->rectTransform().SetAnchoredPosition({0, -50});
    Tolm::Ui::Label(&shelf->rectTransform(), "Your cards", "heading", TextAnchor::MiddleCenter, "Caption")
        ->rectTransform()
        .SetAnchoredPosition({0, 160});
    box->cardShelfBox = &shelf->gameObject();

    Tolm::Ui::ButtonView first = Tolm::Ui::MakeButton(root, "Open Packs", "secondary", "FirstButton");
    first.rect->SetAnchoredPosition({0, -310});
    box->btnFirst = &first.rect->gameObject();

    Tolm::Ui::ButtonView play = Tolm::Ui::MakeButton(root, "Play", "primary", "PlayButton");
    play.rect->SetSizeDelta({260, 80});
    play.rect->SetAnchoredPosition({0, -310});
    box->btnPlay = ClickSound(play);
    play.rect->gameObject().SetActive(false);

    // The bottom bar: a back button, kept clear of the banner.
    RectTransform* bar = Tolm::Ui::Rect(root, "BottomControls", {0, 120});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({0, 0});
    auto* controls = bar->gameObject().AddComponent<BottomControls>();
    controls->_canvasGroup = bar->gameObject().AddComponent<platform::ui::CanvasGroup>();
    controls->ads = ads;
    Tolm::Ui::ButtonView back = Tolm::Ui::MakeButton(bar, "Back", "ghost", "Back");
    back.rect->SetAnchors({0, 1}, {0, 1});
    back.rect->SetPivot({0, 0});
    back.rect->SetAnchoredPosition({Tolm::Ui::Constant("screen_margin"), 8});
    controls->_btnBack = ClickSound(back);
    if (shell) controls->AddOnBackClick([shell] { shell->BackHome(); });
    box->bottomBar = &bar->gameObject();
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

}  // namespace HomeLayouts
