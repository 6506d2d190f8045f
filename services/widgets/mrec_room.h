#pragma once
// MRecRoom: keeps a screen's window clear of the medium-rectangle ad, as the banner's room keeps
// the screens clear of the banner: while a medium rectangle is asked for (AdsManager::
// GetShownMRecAreaInPx), the room, a rectangle stretched over the screen that holds the window,
// is moved up and, when that is not enough, scaled down as one until the window's foot ends
// `margin` above the ad and its top at most `margin` below the screen's top. Without a medium
// rectangle (none asked for, banners removed, no ad network) the room is the whole screen at
// scale 1. The window is taken where it rests, centred in the room (a popup's window may slide
// in meanwhile); the room itself takes no taps. Checked every frame, late, so a medium rectangle
// asked for in a frame is cleared in it.
//
//     MRecRoom::Around(*window);  // the window moves into a room stretched over its parent

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

class MRecRoom : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> room;
    platform::Ref<platform::ui::RectTransform> window;
    float margin = 12;  // canvas units

    MRecRoom() = default;
    MRecRoom(const MRecRoom& other) = default;

    // Puts `window` into a new room stretched over its parent, in the window's place among its
    // siblings (what was drawn over it still is), and keeps it clear of the ad.
    static MRecRoom* Around(platform::ui::RectTransform& window);

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(room);
        map.Remap(window);
    }

    struct Fit {
        float scale = 1;
        float shift = 0;  // of the room's centre, up
    };
    // The room's scale and shift for a window of `windowHeight` resting centred in a room of
    // `roomHeight`, with the ad's top edge `adTop` above the room's foot (all in the room's units).
    static Fit FitAbove(float roomHeight, float windowHeight, float adTop, float margin);
};
