#pragma once
// Sprite: a named picture for UI images: a texture (or a part of one), or a placeholder when the
// game has no art for the name yet.
//
// SpriteLibrary finds sprites by name, once per engine, and keeps them:
//   1. "<directory>/<name>.png" (by default data/sprites) when there is such a file;
//   2. else the first resolver that knows the name (the icon table, the card portraits) names an
//      EmojiPicture, composed once from the installed EmojiRasterizer (without one, headless,
//      the placeholder below is used instead);
//   3. else a placeholder sprite of 100 x 100 that the renderer draws as a rounded panel in a
//      colour derived from the name, with the name on it, so screens stay readable before their
//      art exists. The library logs each such name once.
//
//     image->SetSprite(SpriteLibrary::Get("icon_gold"));
//     auto painted = Sprite::FromTexture("painting", std::make_shared<Texture>(64, 64));

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color32.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/texture.h"
#include "platform/ui/emoji_picture.h"
#include "platform/ui/emoji_rasterizer.h"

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

// Names the picture of a sprite name made of an emoji; nothing for a name it does not know.
using SpriteResolver = std::function<std::optional<EmojiPicture>(const std::string& name)>;

class SpriteLibrary {
public:
    // The sprite named `name`, found once as the header says: a file, a resolver's picture or a
    // placeholder (also for a name that would leave the directory). An empty name gives nullptr.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    // The same when the picture exists (a file or a resolver's); otherwise nullptr, with nothing
    // logged or kept: for names made up at run time that may have no picture (a region's flag).
    static std::shared_ptr<const Sprite> GetIfShipped(const std::string& name);
    // Every sprite at the resource path `path` below the sprite folder, read anew on each call:
    //   - "<path>.png": a sheet. With "<path>.json" beside it, {"sprites": [{"name": "...",
    //     "x": 0, "y": 0, "width": 16, "height": 16}, ...]} in pixels from the picture's lower-left
    //     corner, its named parts in that order; else the whole picture, named after the file;
    //   - then, when "<path>" is a folder, the sprites of each PNG directly in it (files in name
    //     order), each read as a sheet as above.
    // Each picture's texture is named after its file. Empty for a path that holds nothing readable
    // or would leave the folder; a sheet file that cannot be read, or a part outside its picture,
    // is logged and left out.
    static std::vector<std::shared_ptr<const Sprite>> LoadAll(const std::string& path);
    // Where sprites are looked for (default "data/sprites"); clears what was loaded.
    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path Directory();
    // Installs the resolver under `key`, replacing one of the same key in its place (a null
    // resolver removes it); resolvers are asked in the order their keys were first installed.
    // Clears what was loaded.
    static void SetResolver(const std::string& key, SpriteResolver resolver);
    // The rasteriser that draws emoji pictures (null: they are placeholders). Clears what was
    // loaded, so pictures asked for before it was installed are made again.
    static void SetEmojiRasterizer(std::shared_ptr<EmojiRasterizer> rasterizer);
    static const std::shared_ptr<EmojiRasterizer>& GetEmojiRasterizer();
};

// Placeholder colour for any name (what Sprite::PlaceholderColor gives).
Color32 PlaceholderColorFor(const std::string& name);

}  // namespace platform::ui
