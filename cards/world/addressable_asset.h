// AddressableAsset<T>: how an asset of type T is found by its address, for
// AddressableCtrl::LoadAsset<T>. One specialisation per asset type; `Load` gives the asset, or
// nullptr when the address names no such asset (the load then fails).
//
//     std::shared_ptr<const platform::ui::Sprite> icon =
//         AddressableAsset<platform::ui::Sprite>::Load("Assets/_Games/_Content/Data/CardIcons/Earth/Earth_C_1.jpg");
//
// Pictures: an address below kContentStem names the sprite-library picture of the same path
// without the stem and the file extension ("CardIcons/Earth/Earth_C_1"). The library gives its
// placeholder for a picture whose art is not shipped yet, so such a load still succeeds and
// screens stay readable; only an address that names nothing (empty) fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/sprite.h"

// Not defined: an asset type without a specialisation cannot be loaded by address.
template <class T>
struct AddressableAsset;

template <>
struct AddressableAsset<platform::ui::Sprite> {
    // Where the game's addressed content lives.
    static constexpr const char* kContentStem = "Assets/_Games/_Content/Data/";

    // The picture at `address`, or nullptr when the address names no picture.
    static std::shared_ptr<const platform::ui::Sprite> Load(std::string_view address);
    // The sprite-library name of an address: below kContentStem, without the extension.
    static std::string SpriteNameOfAddress(std::string_view address);
};
