// CardLayouts: the templates of the card screens, one builder per screen (the layout: objects,
// components and the references between them), apart from their behaviour. Each builds the
// screen under `parent` (a canvas, a UI root, or none), hidden, on a 540 x 960 root whose top 84
// units are left to the HUD counters.
//
//     templates.Register("Dialog/CardStoreDialog", [] { return &CardLayouts::BuildCardStoreDialog()->gameObject(); });
//     CardLayouts::RegisterDialogs(engine.Templates());   // all of them at "Dialog/<class name>"
#pragma once

#include "cards/store/card_store_dialog.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/room/shelfs_dialog.h"
#include "cards/album/show_card_dialog.h"

namespace platform {
class Templates;
class Transform;
}  // namespace platform

namespace CardLayouts {

IngameCardBoxDialog* BuildIngameCardBoxDialog(platform::Transform* parent = nullptr);
CardStoreDialog* BuildCardStoreDialog(platform::Transform* parent = nullptr);
ShowCardDialog* BuildShowCardDialog(platform::Transform* parent = nullptr);
ShelfsDialog* BuildShelfsDialog(platform::Transform* parent = nullptr);

// Registers the four at "Dialog/<class name>".
void RegisterDialogs(platform::Templates& templates);

}  // namespace CardLayouts
