// BannerRoom: keeps the screens of a UI layer clear of the banner: while the banner's cover strip
// shows, the layer is scaled down as one, about the edge away from the banner, until it ends
// where the strip begins, so no button of a screen lies under the advertisement and no layout is
// cut; without a banner the layer is the whole canvas at scale 1. Checked every frame, late, so
// a banner shown or hidden in a frame is followed in it.
//
//     layer->gameObject().AddComponent<BannerRoom>()->layer = layer;
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

class BannerBackground;

class BannerRoom : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> layer;

    BannerRoom() = default;
    BannerRoom(const BannerRoom& other) : Component(other), layer(other.layer) {}

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(layer); }

private:
    platform::Ref<BannerBackground> cover_;
};
