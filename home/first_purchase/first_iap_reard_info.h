// FirstIAPReardInfo: what a reward of the first-purchase track is: gems or packs, with a picture,
// a title and a line of text; its shop button leaves for the shop. It pops in (scale 0 to 1, out
// back ease, 0.25 s, fading in) and out (in back ease, fading out, then hidden).
#pragma once

#include <array>
#include <memory>

#include "home/rewards/reward_type.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class FirstIAPReardInfo : public platform::Component {
public:
    static constexpr float kAnimSeconds = 0.25f;
    static constexpr const char* kGemText = "Receive Gems to boost your progress and stay ahead.";
    static constexpr const char* kPackText = "Open SSR packs to discover high-tier cards and unlock stronger strategies.";

    platform::Ref<platform::ui::Image> _thumbnails;
    platform::Ref<platform::ui::Text> _des, _title;
    platform::Ref<platform::ui::Button> _close, _shop;
    // First for gems, second for packs.
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _thumbnaiSprite;
    platform::Ref<platform::ui::RectTransform> content;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void Show(RewardType kind);
    void Close();
    void GoShop();

private:
    bool bound_ = false;
};
