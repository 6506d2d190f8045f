/*
 * Makes the frame a popup's template then fills: a host stretched over its parent, the dim layer,
 * the window with its header, and the close button. MakePopup does not hide the host; that is left
 * to the template once its content is in place.
 */
#include "home/layouts/popup_frame.h"

#include "services/widgets/mrec_room.h"

namespace HomeLayouts {

using namespace Tolm::Ui;

PopupFrame MakePopup(platform::Transform* parent, const std::string& name, platform::Vector2 windowSize, const std::string& title) {
    PopupFrame frame;
    frame.size = windowSize;
    frame.host = Rect(parent, name, {0, 0});
    Stretch(frame.host);
    // The dim layer takes every tap outside the window, so nothing behind the popup reacts.
    StyleBoxGraphic* dim = Panel(frame.host, "overlay", "Dim");
    Stretch(RectOf(dim));
    StyleBoxGraphic* window = Panel(frame.host, "popup", "Window");
    frame.window = RectOf(window);
    frame.window->SetSizeDelta(windowSize);
    StyleBoxGraphic* header = Panel(frame.window, "header", "Header");
    PlaceAt(RectOf(header), {Constant("spacing_l"), Constant("spacing_l")}, {windowSize.x - 2 * Constant("spacing_l"), 60});
    frame.title = Label(RectOf(header), title, "heading", TextAnchor::MiddleCenter, "Title");
    Stretch(RectOf(frame.title), 8);
    frame.close = MakeButton(frame.window, "X", "danger", "Close");
    // The button is 64 wide but starts 56 before the right edge, so it sticks out 8 past the
    // corner: in a 500 window it runs from 444 to 508.
    PlaceAt(frame.close.rect, {windowSize.x - 56, -8}, {64, 64});
    return frame;
}

void KeepClearOfMRec(const PopupFrame& frame) { MRecRoom::Around(*frame.window); }

}  // namespace HomeLayouts
