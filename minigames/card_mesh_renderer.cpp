/*
 * Copies materials by value but their textures by pointer, so clones get separate slots over the
 * same pictures; a null sharedMaterial yields an empty own material.
 */
#include "minigames/card_mesh_renderer.h"

CardMeshRenderer::CardMeshRenderer(const CardMeshRenderer& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      own_(other.own_ ? std::make_shared<CardMaterial>(*other.own_) : nullptr) {}

std::shared_ptr<CardMaterial> CardMeshRenderer::Material() {
    if (!own_) own_ = std::make_shared<CardMaterial>(sharedMaterial ? *sharedMaterial : CardMaterial{});
    return own_;
}
