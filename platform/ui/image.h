#pragma once
// Image: draws a sprite (tinted by its colour) in its rectangle, whole, nine-sliced or filled by a
// fraction (progress bars, radial timers).
//
// Without a sprite it draws a plain rectangle of its colour. A placeholder sprite (no art for
// its name yet) draws as a rounded panel in the name's colour with the name in small text, so
// buttons, panels and cards stay apart before their art exists. Its natural size (for
// SetNativeSize and layouts) is the sprite's size in pixels.
//
//     auto* image = RectTransform::Create("Icon", parent)->gameObject().AddComponent<Image>();
//     image->SetSprite("icon_gold");
//     image->type = Image::Type::Filled;
//     image->SetFillAmount(0.25f);

#include <memory>
#include <string>

#include "platform/render/ui_geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = render::FillMethod;

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see render::FillSpec
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Nine-slice borders in sprite pixels (left, bottom, right, top), for Type::Sliced.
    float border[4] = {0, 0, 0, 0};

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // The sprite of that name from the sprite library (an empty name clears it).
    void SetSprite(const std::string& name);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Makes the rectangle the sprite's natural size.
    void SetNativeSize();

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return sprite_ ? sprite_->Size().x : 0; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return sprite_ ? sprite_->Size().y : 0; }

    void Draw(UiDrawContext& context) override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    void DrawPlaceholder(UiDrawContext& context, const Rect& rect, Color32 color);

    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1;
    // The placeholder's label, laid out again only when the name or the size changes.
    struct Label {
        std::string name;
        Rect rect;
        std::uint64_t metricsGeneration = 0;
        TextLayout layout;
    };
    Label label_;
};

}  // namespace platform::ui
