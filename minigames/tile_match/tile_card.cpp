/*
 * Ties a card's button, frame and face picture together: Awake finds the parts and subscribes to
 * the button, Initialize sets what a tap reports, and OnClicked passes it on.
 */
#include "minigames/tile_match/tile_card.h"

#include "platform/clone_map.h"
#include "platform/game_object.h"

namespace Game {

void Card::Awake() {
    rectTransform = dynamic_cast<platform::ui::RectTransform*>(&transform());
    // A frame that was already assigned is kept; the lookup only fills an empty reference.
    if (!image) image = gameObject().GetComponent<platform::ui::Graphic>();
    button = gameObject().GetComponent<platform::ui::Button>();
    if (button) {
        button->SetInteractable(false);
        button->onClick.AddListener([this] { OnClicked(); });
    }
}

void Card::Initialize(int id, platform::Vector2 position, ClickAction action) {
    id_ = id;
    SetupPosition(position);
    onClick = std::move(action);
}

void Card::SetupPosition(platform::Vector2 position) {
    // Sets z to 0 whatever it was, and GetPosition drops z again.
    transform().SetLocalPosition({position.x, position.y, 0});
}

platform::Vector2 Card::GetPosition() const {
    const platform::Vector3 local = transform().LocalPosition();
    return {local.x, local.y};
}

void Card::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    // Without a button there is no disabled colour to read, so the face stays white.
    if (iconImage)
        iconImage->SetColor(interactable || !button ? platform::Color::white : button->colors.disabledColor);
}

void Card::SetTapTarget(bool onBoard) {
    if (image) image->raycastTarget = onBoard;
}

void Card::OnClicked() {
    // A tap before an action is set does nothing.
    if (onClick) onClick(id_, this);
}

void Card::ChangeImage(const std::string& iconSprite) {
    if (iconImage) iconImage->SetSprite(iconSprite);
}

void Card::RemapReferences(const platform::CloneMap& map) {
    map.Remap(rectTransform);
    map.Remap(image);
    map.Remap(button);
    map.Remap(iconImage);
}

}  // namespace Game
