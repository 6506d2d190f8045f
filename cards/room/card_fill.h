// CardFill: one shelf slot of the collection room: a small 3D card (picture and rarity frame)
// of the slot's rarity. A slot is filled once with a random catalogue card of its rarity (the
// room shows as many slots as the player owns cards of that rarity) or with the card that just
// arrived from a pack, and keeps it until the room is rebuilt.
#pragma once

#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/routine.h"
#include "platform/texture.h"

class CardFill : public platform::Component {
public:
    platform::Ref<platform::render::WorldRenderer> sprCard;   // the picture
    platform::Ref<platform::render::WorldRenderer> _cardMesh; // the frame
    int _boderCardID;  // the mesh slot of the frame ("_MainTex")
    bool isFill = false;
    int32_t rarity = 0;
    std::shared_ptr<CardDataSO> shown;  // the card in the slot, once filled

    CardFill();
    CardFill(const CardFill& other) = default;

    // Fills the slot with a random catalogue card of its rarity unless it is filled.
    void Init();
    // Shows `cardData` in the slot (its picture arrives with the icon load).
    void FillData(std::shared_ptr<CardDataSO> cardData);
    void SetTextureCard(int id, std::shared_ptr<const platform::Texture> texture);

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine LoadPicture(std::shared_ptr<CardDataSO> cardData);
    bool pendingPicture_ = false;
};
