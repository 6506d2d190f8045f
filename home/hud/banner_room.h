// Folder home/hud: the HUD over every screen: the currency counters, the waiting overlay, the countdown
// badges and the room kept clear of the banner and the medium rectangle.
//
// BannerRoom: keeps the screens of a UI layer clear of the banner: while the banner's cover strip
// shows, the layer is scaled down as one, about the edge away from the banner, until it ends
// where the strip begins, so no button of a screen lies under the advertisement and no layout is
// cut; without a banner the layer is the whole canvas at scale 1. Checked every frame, late, so
// a banner shown or hidden in a frame is followed in it.
//
//     layer->gameObject().AddComponent<BannerRoom>()->layer = layer;
//
// CameraBannerRoom does the same for the world a camera draws (the battle board and the player's
// hand, the card scenes, the mini-games): while the strip shows, the camera draws into the part
// of the screen above it (below it for a top banner), so nothing of the world lies under the ad.
//
//     camera->gameObject().AddComponent<CameraBannerRoom>()->camera = camera;
#pragma once

#include "platform/camera.h"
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

class CameraBannerRoom : public platform::Component {
public:
    platform::Ref<platform::Camera> camera;

    CameraBannerRoom() = default;
    CameraBannerRoom(const CameraBannerRoom& other) : Component(other), camera(other.camera) {}

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(camera); }

private:
    platform::Ref<BannerBackground> cover_;
};
