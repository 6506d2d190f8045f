/*
 * Computes small value conversions and applies changes to scene objects, keeping no state between
 * calls. The alpha setters end in WithA, so red, green and blue survive. Layer changes by number
 * pass ValidLayer and those by name pass LayerNamed before anything is written, so a refused layer
 * leaves the whole hierarchy untouched. Text conversion cleans its input first, then accepts it
 * only if the parser consumes all that remains.
 */
#include "framework/extensions/extensions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/layer_mask.h"
#include "platform/ui/text.h"

namespace {

// Distance at or below which DirectionTo treats two points as one.
constexpr float kSameSpot = 0.00001f;

bool ValidLayer(int layer) {
    if (layer >= 0 && layer < 32) return true;
    platform::Log::Error("SetLayer: layer " + std::to_string(layer) + " is outside 0..31; the layer is kept");
    return false;
}

// -1 with the engine's error line when no layer has that name.
int LayerNamed(std::string_view name) {
    int layer = platform::LayerMask::NameToLayer(name);
    if (layer < 0) platform::Log::Error("SetLayer: no layer is named '" + std::string(name) + "'; the layer is kept");
    return layer;
}

// Sets the parent before its children and does not check `layer`, so callers validate it once
// before the recursion starts.
void SetLayerRecursively(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(object.ChildAt(i), layer);
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed,
// independent of the locale.
bool IsIntegerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// `from1` and `to1` must differ, since their difference is the divisor. Remap(1, 0.5, 1.5, 0, 200)
// is 0.5 of the way, giving 100.
float Extensions::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float Extensions::WrapAngle(float angle) {
    // For 550 this leaves 190, which the next line turns into -170; exactly 180 stays 180.
    float r = std::fmod(angle, 360.0f);  // keeps the sign of `angle`
    return r > 180.0f ? r - 360.0f : r;
}

void Extensions::SetTextFade(platform::ui::Text& text, float value) { SetAlpha(text, value); }

void Extensions::AnulateRotationExceptY(platform::Transform& transform) {
    transform.SetEulerAngles({0.0f, transform.EulerAngles().y, 0.0f});
}

platform::Color Extensions::SetAlpha(platform::Color color, float alpha) { return WithA(color, alpha); }

void Extensions::SetAlpha(platform::ui::Graphic& graphic, float alpha) {
    graphic.SetColor(WithA(graphic.GetColor(), alpha));
}

void Extensions::SetColorMaterial(platform::render::Material& material, std::string_view nameID, platform::Color color) {
    material.SetColor(platform::render::Material::PropertyToID(nameID), color);
}

void Extensions::SetColorMaterials(std::span<const std::shared_ptr<platform::render::Material>> materials,
                                   std::string_view nameID, platform::Color color) {
    for (const std::shared_ptr<platform::render::Material>& material : materials) {
        if (material) SetColorMaterial(*material, nameID, color);
    }
}

void Extensions::SetLayerAllChildren(platform::GameObject& gameObject, std::string_view nameLayer) {
    // The name is resolved once for the whole tree, so an unknown one logs a single error.
    int layer = LayerNamed(nameLayer);
    if (layer >= 0) SetLayerRecursively(gameObject, layer);
}

void Extensions::SetLayer(platform::GameObject& gameObject, int layer, bool applyToChildren) {
    if (!ValidLayer(layer)) return;
    if (applyToChildren)
        SetLayerRecursively(gameObject, layer);
    else
        gameObject.SetLayer(layer);
}

void Extensions::SetLayer(platform::GameObject& gameObject, std::string_view nameLayer) {
    int layer = LayerNamed(nameLayer);
    if (layer >= 0) gameObject.SetLayer(layer);
}

void Extensions::GOList(const std::vector<platform::GameObject*>& list, bool isShow) {
    // The span only views the list's storage, so nothing is copied and GOArray does the null
    // check.
    GOArray(std::span<platform::GameObject* const>(list.data(), list.size()), isShow);
}

void Extensions::GOArray(std::span<platform::GameObject* const> array, bool isShow) {
    for (platform::GameObject* object : array)
        if (object) object->SetActive(isShow);
}

void Extensions::DestroyAllChildren(platform::Transform& parent) {
    // The index is unsigned, so it is tested before being decremented: three children give 2, 1,
    // 0, and no children skip the loop.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) platform::Destroy(&parent.GetChild(i).gameObject());
}

platform::Vector3 Extensions::With(platform::Vector3 vector3, std::optional<float> x, std::optional<float> y,
                                   std::optional<float> z) {
    // An absent component differs from a given zero: With(v, 0.0f) sets x to 0 and keeps y and z.
    return {x.value_or(vector3.x), y.value_or(vector3.y), z.value_or(vector3.z)};
}

platform::Vector3 Extensions::Add(platform::Vector3 vector3, std::optional<float> x, std::optional<float> y,
                                  std::optional<float> z) {
    return {vector3.x + x.value_or(0.0f), vector3.y + y.value_or(0.0f), vector3.z + z.value_or(0.0f)};
}

platform::Vector3 Extensions::DirectionTo(platform::Vector3 source, platform::Vector3 destination) {
    platform::Vector3 delta = destination - source;
    float distance = delta.magnitude();
    // Returning early keeps the division below from running on a zero or tiny length.
    if (distance <= kSameSpot) return {};
    return delta / distance;
}

std::int32_t Extensions::ConvertExcelToInt(std::string_view input) {
    std::string cleaned;
    cleaned.reserve(input.size());
    // Drops spaces inside the number too, but a tab between digits stays and makes the parse fail.
    for (char c : input)
        if (c != ' ') cleaned.push_back(c);
    // A decimal integer with an optional sign, other white space around it allowed.
    std::size_t begin = 0, end = cleaned.size();
    while (begin < end && IsIntegerSpace(cleaned[begin])) ++begin;
    while (end > begin && IsIntegerSpace(cleaned[end - 1])) --end;
    const char* first = cleaned.data() + begin;
    const char* last = cleaned.data() + end;
    // from_chars does not accept a leading plus, so it is skipped here.
    if (first != last && *first == '+') ++first;
    std::int32_t value = 0;
    auto [ptr, error] = std::from_chars(first, last, value);
    // from_chars takes a minus sign itself; a second sign ("+-1") is not a number.
    bool doubleSign = first != cleaned.data() + begin && first != last && *first == '-';
    // The tests reject, in order, text with no digits left, values such as 2147483648 that
    // overflow 32 bits or do not start as a number, trailing characters as in "12a", and a double
    // sign.
    if (first == last || error != std::errc() || ptr != last || doubleSign) {
        platform::Log::Warning("Unable to convert '" + cleaned + "' to an integer.");
        // The text "-1" also yields this value; only the warning tells the two apart.
        return -1;
    }
    return value;
}
