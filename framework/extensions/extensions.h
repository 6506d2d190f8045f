// Extensions: small operations on vectors, colours, UI graphics, transforms and scene objects,
// called as helpers on their first argument.
//
//   Vector3 p = Extensions::WithY(transform.Position(), 0.0f);      // a changed copy
//   Extensions::SetLayer(*card, LayerMask::NameToLayer("Card"));     // the object only
//   Extensions::DestroyAllChildren(content->transform());            // removed at the frame's end
//   float x = Extensions::Remap(v.x, 0.5f, 1.5f, 0.0f, width);        // not clamped
//
// Vectors and colours are values: the operations that return them return changed copies.
// Layer names that do not exist and layer numbers outside 0..31 are refused the way the engine
// refuses them: an error line is logged and the layer stays as it was. Main thread only for
// the scene-object operations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/transform.h"
#include "platform/ui/graphic.h"

namespace platform::ui {
class Text;
}

class Extensions {
public:
    // The object's component of type T, or a new one added to it when it has none.
    template <class T>
    static T* GetOrAdd(platform::GameObject& gameObject);

    // (value - from1) / (to1 - from1) * (to2 - from2) + from2, not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // The remainder of angle / 360 (sign of `angle`), minus 360 when above 180: results lie in
    // (-360, 180], so 190 gives -170 and -190 stays -190.
    static float WrapAngle(float angle);

    // Sets the alpha of the graphic's colour (red, green and blue kept); returns `g` for chaining.
    template <class T>
        requires std::is_base_of_v<platform::ui::Graphic, T>
    static T* ChangeAlpha(T* g, float newAlpha);
    // Sets the alpha of the label's colour.
    static void SetTextFade(platform::ui::Text& text, float value);
    // World rotation angles become (0, y, 0): only the turn around the vertical axis is kept.
    static void AnulateRotationExceptY(platform::Transform& transform);
    // The colour with its alpha replaced.
    static platform::Color SetAlpha(platform::Color color, float alpha);
    // Sets the alpha of the graphic's colour.
    static void SetAlpha(platform::ui::Graphic& graphic, float alpha);

    // Sets the material's colour property named `nameID` (its id is looked up on every call).
    static void SetColorMaterial(platform::render::Material& material, std::string_view nameID, platform::Color color);
    // SetColorMaterial on each material in order; missing entries are skipped.
    static void SetColorMaterials(std::span<const std::shared_ptr<platform::render::Material>> materials,
                                  std::string_view nameID, platform::Color color);

    // The layer named `nameLayer` on the object and every object below it.
    static void SetLayerAllChildren(platform::GameObject& gameObject, std::string_view nameLayer);
    // The object's layer; with `applyToChildren` also every descendant, depth first in child order.
    static void SetLayer(platform::GameObject& gameObject, int layer, bool applyToChildren = false);
    // The object's layer by name; children are not touched.
    static void SetLayer(platform::GameObject& gameObject, std::string_view nameLayer);

    // Activates (true) or deactivates (false) every object in order; missing entries are skipped.
    static void GOList(const std::vector<platform::GameObject*>& list, bool isShow = false);
    static void GOArray(std::span<platform::GameObject* const> array, bool isShow = false);

    // Destroys every child object, from the last child index down to the first; the engine
    // removes them at the end of the frame.
    static void DestroyAllChildren(platform::Transform& parent);

    // The vector with each given component replaced.
    static platform::Vector3 With(platform::Vector3 vector3, std::optional<float> x = std::nullopt,
                                  std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    static platform::Vector3 WithX(platform::Vector3 vector3, float x) { return {x, vector3.y, vector3.z}; }
    static platform::Vector3 WithY(platform::Vector3 vector3, float y) { return {vector3.x, y, vector3.z}; }
    static platform::Vector3 WithZ(platform::Vector3 vector3, float z) { return {vector3.x, vector3.y, z}; }
    // The vector plus the given components (an absent one adds 0).
    static platform::Vector3 Add(platform::Vector3 vector3, std::optional<float> x = std::nullopt,
                                 std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    // The colour with its alpha replaced.
    static platform::Color WithA(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // The unit direction from `source` toward `destination`; zero when they are at most 0.00001 apart.
    static platform::Vector3 DirectionTo(platform::Vector3 source, platform::Vector3 destination);

    // A spreadsheet cell as a decimal integer, every space removed first ("1 234" gives 1234).
    // Text that is not an integer logs the warning "Unable to convert '<cleaned>' to an integer."
    // and gives -1; never throws.
    static std::int32_t ConvertExcelToInt(std::string_view input);
};

// ---- inline templates ----

template <class T>
T* Extensions::GetOrAdd(platform::GameObject& gameObject) {
    if (T* existing = gameObject.GetComponent<T>()) return existing;
    return gameObject.AddComponent<T>();
}

template <class T>
    requires std::is_base_of_v<platform::ui::Graphic, T>
T* Extensions::ChangeAlpha(T* g, float newAlpha) {
    if (g) SetAlpha(*g, newAlpha);
    return g;
}
