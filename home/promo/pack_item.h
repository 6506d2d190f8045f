// PackItem: one content tile of an offer popup: an icon, a value text and an optional detail
// panel that a tap on the tile shows for 2 s.
#pragma once

#include <memory>
#include <string>

#include "home/promo/bind_guard.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class PackItem : public platform::Component {
public:
    static constexpr float kDetailSeconds = 2.0f;

    platform::Ref<platform::ui::Button> _btnItem;  // optional
    platform::Ref<platform::ui::Image> _iconItem;
    platform::Ref<platform::ui::Text> _txtValueItem;
    platform::Ref<platform::GameObject> _objDetailItem;  // optional

    PackItem() = default;
    PackItem(const PackItem& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Replaces the icon only when one is given; always sets the text.
    void InitItem(std::shared_ptr<const platform::ui::Sprite> icon, const std::string& text);
    // Shows the hidden detail panel, and hides it again after kDetailSeconds.
    void OnClickItem();

private:
    BindGuard bound_;
};
