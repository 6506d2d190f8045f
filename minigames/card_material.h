// CardMaterial: the texture slots of a mini-game card's material, keyed by shader property id
// ("_MainTex", "_Fontcard", "_backcard"). A card model is any model with a front, a back and an
// outline texture slot under these names; what draws them reads the slots.
//
//   static const int mainTex = CardMaterial::PropertyToID("_MainTex");
//   material.SetTexture(mainTex, icon);
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/texture.h"

class CardMaterial {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    // The id of a property name: the same name gives the same id for the whole run.
    static int PropertyToID(std::string_view name);

    void SetTexture(int propertyId, TexturePtr texture) { textures_[propertyId] = std::move(texture); }
    // The texture in the slot, or null.
    TexturePtr GetTexture(int propertyId) const;

private:
    std::unordered_map<int, TexturePtr> textures_;
};
