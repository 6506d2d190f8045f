/*
 * Reduces an address to a sprite-library name, then asks the library for it; an empty name ends
 * the load before the library is reached.
 */
#include "cards/world/addressable_asset.h"

std::shared_ptr<const platform::ui::Sprite> AddressableAsset<platform::ui::Sprite>::Load(std::string_view address) {
    const std::string name = SpriteNameOfAddress(address);
    if (name.empty()) return nullptr;
    return platform::ui::SpriteLibrary::Get(name);
}

std::string AddressableAsset<platform::ui::Sprite>::SpriteNameOfAddress(std::string_view address) {
    std::string_view name = address;
    const std::string_view stem(kContentStem);
    if (name.substr(0, stem.size()) == stem) name.remove_prefix(stem.size());
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // Only a dot after the last slash starts an extension: "Earth.a/Icon" stays whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) name = name.substr(0, dot);
    return std::string(name);
}
