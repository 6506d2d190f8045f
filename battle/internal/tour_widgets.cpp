/*
 * Composes the tournament screens' shared layouts from themed factory parts and returns the pieces
 * a caller fills or wires. MakePopup starts from a ScreenRoot, while MakeHeader puts its bar
 * straight into the given parent. The close button gets no click action here.
 */
#include "battle/internal/tour_widgets.h"

namespace tour_ui {

using namespace Tolm::Ui;

RectTransform* ScreenRoot(platform::Transform* parent, const std::string& name) {
    RectTransform* root = Rect(parent, name, {kWidth, kHeight});
    Stretch(root);
    return root;
}

PopupFrame MakePopup(platform::Transform* parent, const std::string& name, Vector2 size, const std::string& title) {
    PopupFrame frame;
    frame.host = ScreenRoot(parent, name);
    // The dim layer is made before the window, so the window lies over it.
    StyleBoxGraphic* dim = Panel(frame.host, "overlay", "Dim");
    Stretch(RectOf(dim));
    StyleBoxGraphic* window = Panel(frame.host, "popup", "Window");
    frame.window = RectOf(window);
    frame.window->SetSizeDelta(size);
    const float inset = Constant("spacing_l");
    StyleBoxGraphic* header = Panel(frame.window, "header", "Header");
    // The inset is taken off both sides: a window 460 wide with an inset of 20 gets a header 420
    // wide.
    PlaceAt(RectOf(header), {inset, inset}, {size.x - 2 * inset, 60});
    frame.title = Label(RectOf(header), title, "heading", TextAnchor::MiddleCenter, "Title");
    Stretch(RectOf(frame.title), 8);
    frame.close = MakeButton(frame.window, "X", "danger", "Close");
    // The button overhangs the corner by 8 units: in a window 460 wide it spans x 404 to 468.
    PlaceAt(frame.close.rect, {size.x - 56, -8}, {64, 64});
    return frame;
}

HeaderBar MakeHeader(platform::Transform* parent, const std::string& title, float height) {
    HeaderBar header;
    StyleBoxGraphic* bar = Panel(parent, "header", "Header");
    header.bar = RectOf(bar);
    PlaceAt(header.bar, {0, 0}, {kWidth, height});
    header.title = Label(header.bar, title, "title", TextAnchor::MiddleCenter, "Title");
    // Keeping 80 free at both ends leaves the title 380 of the 540 units, still centred.
    PlaceAt(RectOf(header.title), {80, 0}, {kWidth - 160, height});
    FitOnOneLine(header.title);  // "Tournament ranks" between the back and close buttons
    return header;
}

}  // namespace tour_ui
