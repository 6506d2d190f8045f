// ScrollViewController: the hub's carousel. It keeps track of the item in the centre of the
// horizontal scroll view, enlarges it, pages with optional arrows, and drives one Play button
// whose look and state follow the centred item's lock; Play clicks the centred button.
//
//   carousel->ScrollToNextItem();        // the next item grows, the view glides over 0.5 s
//   carousel->GetCurrentItemIndex();     // from the scroll position, halves to the even index
//
// Before the first frame: the arrows are bound (the previous one hidden), the Play button bound to
// ClickPlay, every change of the scroll position goes to OnScrollRectValueChanged, and the item
// lists are built (ResetCurrIndex) from the content's active children. An item's first child has
// scale 1 while centred and 0.8 otherwise, reached linearly over 0.25 s of real time.
//
// The Play button: interactable exactly while the centred item is unlocked; the first sprite and
// image and "PLAY" for an unlocked item, the second ones and "LOCKED" for a locked one. It follows
// a change of the centred index (an arrow's page at once, with the arrows) and every
// RefreshPlayButton (the hub calls it after every show and unlock, so a game unlocked while
// centred does not stay "LOCKED"). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class SelectMiniGameButton;

class ScrollViewController : public platform::Component {
public:
    static constexpr float kCentredScale = 1.0f;
    static constexpr float kSideScale = 0.8f;
    static constexpr float kScaleSeconds = 0.25f;  // real time
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr const char* kPlayText = "PLAY";
    static constexpr const char* kLockedText = "LOCKED";

    // ---- template references and editor data ----
    platform::Ref<platform::ui::ScrollRect> scrollRect;
    platform::Ref<platform::ui::RectTransform> content;
    platform::Ref<platform::ui::Button> previousButton, nextButton;  // optional
    int32_t currItemIndex = 0;
    platform::Ref<platform::ui::Button> playBtn;
    platform::Ref<platform::ui::Text> _txtPlay;
    std::array<platform::Ref<platform::ui::Image>, 2> ImgPlay;  // shown for unlocked / locked
    platform::Ref<platform::ui::Image> _imgBtnPlay;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _statusBtnPlay;  // unlocked / locked

    // ---- built at start ----
    std::vector<platform::Ref<platform::Transform>> m_ListTransform;
    std::vector<platform::Ref<SelectMiniGameButton>> selectMiniGameButtons;

    ScrollViewController() = default;
    // A copy takes the references and editor data; the lists are rebuilt at its start.
    ScrollViewController(const ScrollViewController& other);

    void Start() override;

    // Rebuilds the lists; the index taken from the scroll position (and kept within the lists); the
    // centred item at full size; Play and, when both exist, the arrows refreshed.
    void ResetCurrIndex();
    void ScrollToNextItem();
    void ScrollToPreviousItem();
    // The centred index by the scroll position (CarouselRule::ItemIndex).
    int32_t GetCurrentItemIndex();
    void OnScrollRectValueChanged(platform::Vector2 position);
    // (the item's anchored x + half its width) / (content width - viewport width), within 0..1.
    float GetNormalizedPositionOfItem(const platform::ui::RectTransform& item) const;
    // Glides to item number `idItem` counted from 1: position (idItem - 1) / (count - 1); the
    // index becomes idItem - 1.
    void ScrollToItem(int32_t idItem);
    // OnClickMiniGame of the centred item's button.
    void ClickPlay();
    // The Play button for the centred item (see above).
    void RefreshPlayButton();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    int32_t Count() const { return static_cast<int32_t>(m_ListTransform.size()); }
    void ScaleItem(int32_t index, float scale);
    void GlideTo(float position);
    void SetArrow(const platform::Ref<platform::ui::Button>& arrow, bool shown);
    // With both arrows: the previous one while the index is above 0, the next one below the last.
    void RefreshArrows();
    // After an arrow's page: Play and the arrows for the new index at once.
    void FollowPagedIndex();

    platform::Tween tween_;
};
