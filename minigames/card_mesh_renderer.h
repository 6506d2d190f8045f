// CardMeshRenderer: one face of a mini-game card model (front, back or outline) with its material.
// The template's material is shared by every card made from it; Material() gives this renderer its
// own copy on first use, so setting one card's textures never changes another card.
#pragma once

#include <memory>

#include "minigames/card_material.h"
#include "platform/component.h"

class CardMeshRenderer : public platform::Component {
public:
    CardMeshRenderer() = default;
    // A clone keeps the shared material and takes a copy of an own one.
    CardMeshRenderer(const CardMeshRenderer& other);

    std::shared_ptr<CardMaterial> sharedMaterial = std::make_shared<CardMaterial>();

    // This renderer's own material (copied from sharedMaterial on the first call).
    std::shared_ptr<CardMaterial> Material();
    // The material drawn: the own copy when taken, else the shared one.
    std::shared_ptr<const CardMaterial> DrawnMaterial() const { return own_ ? own_ : sharedMaterial; }

private:
    std::shared_ptr<CardMaterial> own_;
};
