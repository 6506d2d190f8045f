/*
 * Assembles the camera hierarchy in code and wires it into the controller it returns. The camera
 * hangs under the pivot and the pivot under the rig, while both spawn anchors hang directly on the
 * rig. Moving the pivot therefore moves the view and leaves the spawn points still.
 */
#include "home/layouts/camera_rig_layout.h"

#include "cards/world/card_scene_layout.h"
#include "cards/world/card_templates.h"
#include "home/hud/banner_room.h"
#include "home/hub/camera_controller.h"
#include "home/hub/camera_manager.h"
#include "platform/camera.h"
#include "platform/game_object.h"

namespace HomeLayouts {

CameraController* BuildCameraRig() {
    using platform::GameObject;
    GameObject* rigObject = GameObject::Create("CameraRig");
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform().SetParent(&rigObject->transform());

    platform::Camera* camera = CardTemplates::BuildMainCamera();
    camera->transform().SetParent(&pivot->transform());
    // The world is drawn clear of the banner, as the screens are.
    camera->gameObject().AddComponent<CameraBannerRoom>()->camera = camera;

    GameObject* cardAnchor = GameObject::Create("PointSpawnCard");
    cardAnchor->transform().SetParent(&rigObject->transform());
    cardAnchor->transform().SetPosition(CardSceneLayout::kCardParentPosition);
    GameObject* packAnchor = GameObject::Create("PointSpawnCardPack");
    packAnchor->transform().SetParent(&rigObject->transform());
    packAnchor->transform().SetPosition(CardSceneLayout::kPackAnchor);

    // The controller is added once its camera, pivot and anchors exist, since it keeps pointers to
    // them.
    auto* rig = rigObject->AddComponent<CameraController>();
    rig->_camera = camera;
    rig->pivot = &pivot->transform();
    rig->pointSpawnCard = &cardAnchor->transform();
    rig->pointSpawnCardPack = &packAnchor->transform();
    rig->positionInit = CardSceneLayout::kCameraMainPosition;
    rig->rotationInit = CardSceneLayout::kCameraMainRotation;
    // Runs after the fields and the starting pose are assigned; a new field that Init needs must
    // be set above this line.
    rig->Init();
    // The manager shares the same controller and receives it already initialised.
    rigObject->AddComponent<CameraManager>()->Cam = rig;
    return rig;
}

}  // namespace HomeLayouts
