#pragma once
// Sprite: a named picture for UI images: a texture (or a part of one), or a placeholder when the
// game has no art for the name yet.
//
// SpriteLibrary finds sprites by name: "<directory>/<name>.png" (by default data/sprites), loaded
// once per engine. A name with no such file gives a placeholder sprite of 100 x 100 that the
// renderer draws as a rounded panel in a colour derived from the name, with the name on it, so
// screens stay readable before their art exists.
//
//     image->SetSprite(SpriteLibrary::Get("icon_gold"));
//     auto painted = Sprite::FromTexture("painting", std::make_shared<Texture>(64, 64));

#include <filesystem>
#include <memory>
#include <string>

#include "platform/math/color32.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/texture.h"

namespace platform::ui {

class Sprite {
public:
    static constexpr float kPlaceholderSize = 100.f;

    // The whole of `texture` (a placeholder when it is null).
    static std::shared_ptr<const Sprite> FromTexture(std::string name,
                                                     std::shared_ptr<const Texture> texture);
    // A part of `texture`, in pixels from its lower-left corner.
    static std::shared_ptr<const Sprite> FromTextureRect(std::string name,
                                                         std::shared_ptr<const Texture> texture, Rect rect);
    static std::shared_ptr<const Sprite> Placeholder(std::string name);

    const std::string& Name() const { return name_; }
    // Null for a placeholder.
    const Texture* GetTexture() const { return texture_.get(); }
    const std::shared_ptr<const Texture>& SharedTexture() const { return texture_; }
    bool IsPlaceholder() const { return !texture_; }
    // The sprite's part of its texture, in pixels.
    Rect TextureRect() const { return rect_; }
    // Natural size in pixels (the texture part, or kPlaceholderSize square).
    Vector2 Size() const { return rect_.size(); }
    // The texture part as uv coordinates 0..1.
    Rect UvRect() const;
    // Colour of the placeholder panel: a soft colour chosen from the name, the same on every run.
    Color32 PlaceholderColor() const;

private:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

    std::string name_;
    std::shared_ptr<const Texture> texture_;
    Rect rect_;
};

class SpriteLibrary {
public:
    // The sprite named `name`: loaded from "<directory>/<name>.png" once, a placeholder when there is
    // no readable file (or the name would leave the directory). An empty name gives nullptr.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    // Where sprites are looked for (default "data/sprites"); clears what was loaded.
    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path Directory();
};

// Placeholder colour for any name (what Sprite::PlaceholderColor gives).
Color32 PlaceholderColorFor(const std::string& name);

}  // namespace platform::ui
