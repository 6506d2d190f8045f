#pragma once
// Material: how a world renderer draws its quad: a main colour (the tint, "_Color"), a main texture
// ("_MainTex" unless the material names another slot), and named colour, float and texture
// properties with texture offsets and scales, plus shader keywords. The world pass reads the main
// colour, the main texture and its offset and scale; the other values are kept for the effects
// that write them (a timer ring's arc, a shine position, a frame's rarity glow) and for tests.
//
//     auto mat = std::make_shared<Material>();
//     mat->SetTexture("_MainTex", art);                 // a shared_ptr<const Texture>
//     mat->SetColor(Material::kColor, {1, 1, 1, 0.5f}); // half transparent
//     mat->SetFloat("_Arc2", 90);
//     static const int arc = Material::PropertyToID("_Arc2");   // the same id for the whole run
//
// Values never set read as: colours white (the neutral tint), floats 0, textures none, offsets
// (0, 0), scales (1, 1). A material is a plain value: copying it copies every property (textures
// stay shared). Main thread only, apart from PropertyToID.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/texture.h"

namespace platform::render {

class Material {
public:
    using TexturePtr = std::shared_ptr<const Texture>;

    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";

    Material();
    // A material whose main texture is the slot `mainTextureName` (a card frame draws "_Fontcard").
    explicit Material(std::string_view mainTextureName);

    // The id of a property name: the same name gives the same id for the whole run (thread-safe).
    static int PropertyToID(std::string_view name);

    // ---- colours ----
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    void SetColor(int id, Color color) { colors_[id] = color; }
    void SetColor(std::string_view name, Color color) { SetColor(PropertyToID(name), color); }
    // The main colour ("_Color"), the tint the world pass draws with.
    Color MainColor() const { return GetColor(colorId_); }
    void SetMainColor(Color color) { SetColor(colorId_, color); }

    // ---- floats ----
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }

    // ---- textures ----
    TexturePtr GetTexture(int id) const;
    TexturePtr GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    void SetTexture(int id, TexturePtr texture);
    void SetTexture(std::string_view name, TexturePtr texture) { SetTexture(PropertyToID(name), std::move(texture)); }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
    void SetTextureOffset(int id, Vector2 offset) { slots_[id].offset = offset; }
    void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(PropertyToID(name), offset); }
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(PropertyToID(name)); }
    void SetTextureScale(int id, Vector2 scale) { slots_[id].scale = scale; }
    void SetTextureScale(std::string_view name, Vector2 scale) { SetTextureScale(PropertyToID(name), scale); }
    // The slot drawn as the main texture.
    int MainTextureId() const { return mainTextureId_; }
    TexturePtr MainTexture() const { return GetTexture(mainTextureId_); }

    // ---- shader keywords ----
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

private:
    struct Slot {
        TexturePtr texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    int colorId_;
    int mainTextureId_;
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, Slot> slots_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace platform::render
