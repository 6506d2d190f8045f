// FollowRect: keeps a UI rectangle over another one anywhere in the same canvas: every frame,
// late, its centre goes to the target's centre and its size to the target's plus `padding`. A
// tutorial's highlight sits on the real button this way, whatever row or layer holds the button.
#pragma once

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

class FollowRect : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> target;
    platform::Vector2 padding;

    FollowRect() = default;
    FollowRect(const FollowRect& other) = default;

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(target); }
};
