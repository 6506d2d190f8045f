// ShopOfferCell: one content cell of an offer tile: an optional icon over a value text.
#pragma once

#include <memory>
#include <string>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class ShopOfferCell : public platform::Component {
public:
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Text> _value;

    // The icon is kept when `icon` is none.
    void InitItem(std::shared_ptr<const platform::ui::Sprite> icon, const std::string& text);
    void RemapReferences(const platform::CloneMap& map) override;
};
