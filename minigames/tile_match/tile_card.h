// Game::Card: one card of the tile-match board, a button with a face picture. Its creation step
// takes its own rectangle, frame and button, makes the button non-interactable and binds the tap
// to OnClicked, which calls onClick(Id, this). The board (Cards) creates one per level node from
// its template and wires onClick.
#pragma once

#include <functional>
#include <string>

#include "minigames/tile_match/tile_type.h"
#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Game {

class Card : public platform::Component {
public:
    using ClickAction = std::function<void(int, Card*)>;

    ClickAction onClick;
    platform::Ref<platform::ui::RectTransform> rectTransform;
    platform::Ref<platform::ui::Graphic> image;  // the card's frame
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Image> iconImage;  // the face picture (template)

    Card() = default;
    Card(const Card& other) = default;

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }

    void Awake() override;
    void Initialize(int id, platform::Vector2 position, ClickAction action);
    void SetupPosition(platform::Vector2 position);
    platform::Vector2 GetPosition() const;
    // The button follows; the face is white when interactable, else the button's disabled colour.
    void SetInteractable(bool interactable);
    void OnClicked();
    // Whether taps land on the card: off while it flies to or lies on the tray, so it never
    // catches a tap meant for a board card under its path.
    void SetTapTarget(bool onBoard);
    void ChangeImage(const std::string& iconSprite);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    int id_ = 0;
    Type type_ = Type::a;
};

}  // namespace Game
