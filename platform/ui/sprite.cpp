/*
 * Finds the picture for a sprite name and keeps it in one cache per engine. Get and GetIfShipped
 * look in the cache first and share one search behind it: a PNG below the sprite folder, then the
 * resolvers in turn, whose answer is composed into a texture. Get turns a miss into a placeholder
 * and keeps that too. LoadAll goes its own way, reading sheets from disk and storing nothing. The
 * setters empty the cache, because what it holds depends on the folder, the resolvers and the
 * rasteriser.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/asset_root.h"
#include "platform/internal/engine_service.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/math/color.h"

namespace platform::ui {
namespace {

struct SpriteCache {
    explicit SpriteCache(Engine&) {}
    std::filesystem::path directory = AssetRoot::Resolve("data/sprites");
    // Holds the placeholders made by Get as well, so a missing name is searched for and logged
    // once until a setter clears the map. Entries are not null.
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    // Whether each folder a name was looked up in exists: a name in a missing folder (a region's
    // flag when no flag ships) has no file, and asking the disk again each time would be waste.
    std::unordered_map<std::string, bool> folders;
    // A list and not a map, because the order decides which resolver answers first.
    std::vector<std::pair<std::string, SpriteResolver>> resolvers;
    std::shared_ptr<EmojiRasterizer> rasterizer;
};

SpriteCache& Cache() { return internal::EngineService<SpriteCache>::Current(); }

// Names are paths below the sprite folder; nothing may climb out of it.
bool SafeName(const std::string& name) {
    // The test reads the name only, part by part: "a/../b" is refused although it would stay
    // inside, while "a..b" passes. An empty path passes too, so LoadAll("") reads the sprite
    // folder itself.
    std::filesystem::path p(name);
    // On Windows "C:art" is not absolute, yet joining it to the sprite folder could replace the
    // folder, hence the second test.
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The picture of a PNG file, named after it; none when it cannot be read.
std::shared_ptr<Texture> ReadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Texture> texture = Texture::DecodePng(bytes);
    if (!texture) return nullptr;
    // Named while the texture is still ours to change; the folder and extension are dropped, so
    // "units/knight.png" becomes "knight".
    texture->SetName(file.stem().string());
    return std::make_shared<Texture>(std::move(*texture));
}

// The sprites of one sheet file: its parts listed in the JSON beside it, or the whole picture.
void LoadSheet(const std::filesystem::path& png, std::vector<std::shared_ptr<const Sprite>>& out) {
    // All parts of the sheet share this one texture, which lives as long as a sprite still holds
    // it.
    std::shared_ptr<const Texture> picture = ReadPicture(png);
    if (!picture) {
        Log::Warning("sprites: cannot read the picture " + png.string());
        return;
    }
    std::filesystem::path sheet = png;
    sheet.replace_extension(".json");
    std::error_code ec;
    // With an error code the query does not throw; a failed one counts as no JSON, and the whole
    // picture becomes one sprite.
    if (!std::filesystem::is_regular_file(sheet, ec)) {
        out.push_back(Sprite::FromTexture(png.stem().string(), picture));
        return;
    }
    Result<std::string> text = AssetRoot::ReadText(sheet);
    // A read error is carried into the JSON result, so the check below reports both kinds of
    // failure.
    Result<Json> json = text ? ParseJson(*text) : Result<Json>(text.error());
    if (!json || !json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_array()) {
        Log::Warning("sprites: " + sheet.string() + " is no sprite sheet (" +
                     (json ? std::string("it needs a \"sprites\" list") : json.error().message) + ")");
        return;
    }
    const Rect whole(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    std::size_t index = 0;
    for (const Json& part : (*json)["sprites"]) {
        // The index starts at 0 and also advances for parts left out, so the number in a warning
        // is the position in the JSON list.
        const std::string where = sheet.string() + ", sprite " + std::to_string(index++);
        // Gives nothing for a missing or non-numeric value. It tests for an object itself, because
        // it runs before the check below.
        const auto number = [&](const char* key) -> std::optional<float> {
            if (!part.is_object() || !part.contains(key) || !part[key].is_number()) return std::nullopt;
            return part[key].get<float>();
        };
        const auto x = number("x"), y = number("y"), w = number("width"), h = number("height");
        if (!part.is_object() || !part.contains("name") || !part["name"].is_string() || !x || !y || !w || !h) {
            Log::Warning("sprites: " + where + " needs a name, x, y, width and height; left out");
            continue;
        }
        const Rect rect(*x, *y, *w, *h);
        // Touching the edge is allowed: in a picture 64 wide, x 48 with width 16 ends at 64 and
        // passes, while x 49 ends at 65 and is left out.
        if (*w <= 0 || *h <= 0 || rect.xMin() < whole.xMin() || rect.yMin() < whole.yMin() ||
            rect.xMax() > whole.xMax() || rect.yMax() > whole.yMax()) {
            Log::Warning("sprites: " + where + " lies outside its picture; left out");
            continue;
        }
        out.push_back(Sprite::FromTextureRect(part["name"].get<std::string>(), picture, rect));
    }
}

// The picture of "<directory>/<name>.png", or null when there is no readable one.
std::shared_ptr<const Sprite> LoadFile(const std::filesystem::path& directory, const std::string& name) {
    // The extension is added as text, so dots in a name survive: "icon.v2" becomes "icon.v2.png".
    // An unreadable file gives null without a warning, which lets the search go on to the
    // resolvers.
    std::shared_ptr<const Texture> picture = ReadPicture(directory / (name + ".png"));
    return picture ? Sprite::FromTexture(name, std::move(picture)) : nullptr;
}

std::string CodepointText(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// A resolver's picture, composed now; a placeholder when there is no rasteriser (headless) or the
// font lacks the emoji.
std::shared_ptr<const Sprite> Compose(SpriteCache& cache, const std::string& name, const EmojiPicture& picture) {
    // Stays empty when the picture names no emoji (0); such a picture is composed without a glyph
    // and needs no rasteriser.
    std::optional<Texture> glyph;
    if (picture.emoji != 0) {
        // Lookup takes this placeholder as the resolver's answer, so later resolvers are not asked
        // and Find logs nothing.
        if (!cache.rasterizer) return Sprite::Placeholder(name);
        glyph = cache.rasterizer->Rasterize(picture.emoji);
        if (!glyph) {
            Log::Warning("sprites: the emoji font has no " + CodepointText(picture.emoji) + " for '" + name +
                         "'; drawn as its placeholder");
            return Sprite::Placeholder(name);
        }
    }
    Texture composed = ComposeEmojiPicture(picture, glyph ? &*glyph : nullptr);
    return Sprite::FromTexture(name, std::make_shared<const Texture>(std::move(composed)));
}

// For "flags/fr" the folder is "flags"; a name without a slash gives an empty folder, which means
// the sprite folder itself. The answer is kept until SetDirectory, so a folder created in the
// meantime goes unnoticed.
bool FolderExists(SpriteCache& cache, const std::string& name) {
    const std::string folder = std::filesystem::path(name).parent_path().string();
    auto it = cache.folders.find(folder);
    if (it == cache.folders.end()) {
        std::error_code ec;
        it = cache.folders.emplace(folder, std::filesystem::is_directory(cache.directory / folder, ec)).first;
    }
    return it->second;
}

// The picture of `name` from its file or a resolver; null when neither has one.
std::shared_ptr<const Sprite> Lookup(SpriteCache& cache, const std::string& name) {
    // A refused name does not reach the resolvers either.
    if (!SafeName(name)) return nullptr;
    if (FolderExists(cache, name)) {
        if (auto file = LoadFile(cache.directory, name)) return file;
    }
    // The first resolver with an answer wins. A resolver must not install or remove resolvers
    // while it runs, since this loop walks the live list.
    for (const auto& [key, resolve] : cache.resolvers) {
        if (std::optional<EmojiPicture> picture = resolve(name)) return Compose(cache, name, *picture);
    }
    return nullptr;
}

std::shared_ptr<const Sprite> Find(SpriteCache& cache, const std::string& name) {
    if (auto sprite = Lookup(cache, name)) return sprite;
    Log::Warning("sprites: no picture for '" + name + "'; drawn as its placeholder");
    return Sprite::Placeholder(name);
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<const Texture> texture) {
    if (!texture) return Placeholder(std::move(name));
    // Measured before the texture pointer is moved away in the next statement.
    Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), std::move(texture), rect));
}

// The rectangle is taken as given; LoadSheet checks its parts beforehand, and other callers must
// keep theirs inside the texture.
std::shared_ptr<const Sprite> Sprite::FromTextureRect(std::string name,
                                                      std::shared_ptr<const Texture> texture, Rect rect) {
    if (!texture) return Placeholder(std::move(name));
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), std::move(texture), rect));
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string name) {
    return std::shared_ptr<const Sprite>(
        new Sprite(std::move(name), nullptr, Rect(0, 0, kPlaceholderSize, kPlaceholderSize)));
}

Rect Sprite::UvRect() const {
    // Also avoids dividing by a zero width or height. Otherwise a 16 x 16 part at (32, 0) of a 64
    // x 64 texture gives (0.5, 0, 0.25, 0.25).
    if (!texture_ || texture_->Empty()) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

Color32 Sprite::PlaceholderColor() const { return PlaceholderColorFor(name_); }

Color32 PlaceholderColorFor(const std::string& name) {
    // FNV-1a of the name picks the hue; saturation and value stay in a calm, readable band.
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned so that non-ASCII names hash alike whether or not char is signed;
    // the 32-bit wrap-around is part of the hash.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    float hue = static_cast<float>(hash % 360u) / 360.f;
    // Shifting takes other bits than the hue uses. Saturation runs from 0.45 to 0.64 and value
    // from 0.62 to 0.79; an empty name, for instance, gives hue 61/360, saturation 0.59 and value
    // 0.64.
    float saturation = 0.45f + static_cast<float>((hash >> 9) % 20u) / 100.f;
    float value = 0.62f + static_cast<float>((hash >> 17) % 18u) / 100.f;
    return Color32(Color::HSVToRGB(hue, saturation, value));
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteCache& cache = Cache();
    auto it = cache.sprites.find(name);
    if (it != cache.sprites.end()) return it->second;
    auto sprite = Find(cache, name);
    cache.sprites.emplace(name, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::GetIfShipped(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteCache& cache = Cache();
    auto it = cache.sprites.find(name);
    // A placeholder kept by an earlier Get counts as no picture here.
    if (it != cache.sprites.end()) return it->second && !it->second->IsPlaceholder() ? it->second : nullptr;
    auto sprite = Lookup(cache, name);
    // A miss must not be stored: Get returns whatever the map holds, so a null entry would reach
    // its callers in place of a placeholder.
    if (sprite) cache.sprites.emplace(name, sprite);
    return sprite;
}

std::vector<std::shared_ptr<const Sprite>> SpriteLibrary::LoadAll(const std::string& path) {
    std::vector<std::shared_ptr<const Sprite>> out;
    if (!SafeName(path)) return out;
    const std::filesystem::path base = Cache().directory / path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base.string() + ".png", ec)) LoadSheet(base.string() + ".png", out);
    if (std::filesystem::is_directory(base, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            if (entry.is_regular_file(ec) && entry.path().extension() == ".png") files.push_back(entry.path());
        }
        // Directory order is unspecified, so sorting makes the result repeatable. The order is by
        // text: "walk10.png" comes before "walk2.png".
        std::sort(files.begin(), files.end());
        for (const auto& file : files) LoadSheet(file, out);
    }
    return out;
}

void SpriteLibrary::SetDirectory(std::filesystem::path directory) {
    SpriteCache& cache = Cache();
    cache.directory = std::move(directory);
    // Sprites already handed out stay valid, because their holders share ownership.
    cache.sprites.clear();
    // The keys are relative to the old directory, so their answers no longer apply.
    cache.folders.clear();
}

std::filesystem::path SpriteLibrary::Directory() { return Cache().directory; }

void SpriteLibrary::SetResolver(const std::string& key, SpriteResolver resolver) {
    SpriteCache& cache = Cache();
    auto it = std::find_if(cache.resolvers.begin(), cache.resolvers.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (!resolver) {
        if (it != cache.resolvers.end()) cache.resolvers.erase(it);
    } else if (it != cache.resolvers.end()) {
        // Replaced in place, so the resolver keeps its turn in the search order.
        it->second = std::move(resolver);
    } else {
        cache.resolvers.emplace_back(key, std::move(resolver));
    }
    cache.sprites.clear();
}

void SpriteLibrary::SetEmojiRasterizer(std::shared_ptr<EmojiRasterizer> rasterizer) {
    SpriteCache& cache = Cache();
    cache.rasterizer = std::move(rasterizer);
    cache.sprites.clear();
}

// The reference points into the cache and shows a later replacement; copy the pointer to hold on
// to the present one.
const std::shared_ptr<EmojiRasterizer>& SpriteLibrary::GetEmojiRasterizer() { return Cache().rasterizer; }

}  // namespace platform::ui
