// BGRankItemUI: one row of the PvP leaderboard: avatar, name and power.
#pragma once

#include <string>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BGRankItemUI : public platform::Component {
public:
    platform::Ref<platform::ui::Image> _iconMedal, _iconAvatar;
    platform::Ref<platform::ui::Text> _nameText, _powerText;

    BGRankItemUI() = default;
    BGRankItemUI(const BGRankItemUI& other) = default;

    // Sets the avatar picture, the name and the power text.
    void SetupData(const std::string& avatarSprite, const std::string& name, const std::string& power);
    void RemapReferences(const platform::CloneMap& map) override;
};
