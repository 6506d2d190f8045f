/*
 * Keeps one centred index in step with a horizontal scroll view and shows it through item scale,
 * the Play button and the arrows. Control runs two ways: an arrow changes the index first and then
 * glides the view to it, while a drag moves the view first and the index is derived from the
 * position. Start binds the callbacks and then builds two parallel lists, which the index
 * addresses and which the scaling, paging and Play code depend on.
 */
#include "minigames/scroll_view_controller.h"

#include "minigames/carousel_rule.h"
#include "minigames/select_mini_game_button.h"
#include "platform/game_object.h"
#include "platform/math/mathf.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

// The running glide, tween_, is left out along with the lists, so a copy starts with an empty
// handle and its first GlideTo has no glide of the source to kill.
ScrollViewController::ScrollViewController(const ScrollViewController& other)
    : Component(other), scrollRect(other.scrollRect), content(other.content), previousButton(other.previousButton),
      nextButton(other.nextButton), currItemIndex(other.currItemIndex), playBtn(other.playBtn),
      _txtPlay(other._txtPlay), ImgPlay(other.ImgPlay), _imgBtnPlay(other._imgBtnPlay),
      _statusBtnPlay(other._statusBtnPlay) {}

void ScrollViewController::Start() {
    if (previousButton) {
        previousButton->onClick.AddListener([this] { ScrollToPreviousItem(); });
        SetArrow(previousButton, false);
    }
    if (nextButton) nextButton->onClick.AddListener([this] { ScrollToNextItem(); });
    if (playBtn) playBtn->onClick.AddListener([this] { ClickPlay(); });
    if (scrollRect) scrollRect->onValueChanged.AddListener([this](platform::Vector2 p) { OnScrollRectValueChanged(p); });
    ResetCurrIndex();
}

void ScrollViewController::ResetCurrIndex() {
    m_ListTransform.clear();
    selectMiniGameButtons.clear();
    if (content) {
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            platform::Transform& child = content->GetChild(i);
            if (!child.gameObject().ActiveSelf()) continue;
            m_ListTransform.emplace_back(&child);
            // Each active child adds one entry to both lists, even when it has no such component,
            // so that an index means the same item in both. Readers of this list therefore test
            // the entry before using it.
            selectMiniGameButtons.emplace_back(child.gameObject().GetComponent<SelectMiniGameButton>());
        }
    }
    // The view may have been moved before the lists existed (the hub's first-unlock jump).
    if (scrollRect) currItemIndex = GetCurrentItemIndex();
    // The upper bound comes first: with no items it gives -1, which the next line raises to 0.
    // Index 0 is then still outside the empty lists, so the helpers below check the range again.
    if (currItemIndex > Count() - 1) currItemIndex = Count() - 1;
    if (currItemIndex < 0) currItemIndex = 0;
    ScaleItem(currItemIndex, kCentredScale);
    RefreshPlayButton();
    RefreshArrows();
}

void ScrollViewController::RefreshArrows() {
    if (!previousButton || !nextButton) return;
    SetArrow(previousButton, currItemIndex > 0);
    SetArrow(nextButton, currItemIndex < Count() - 1);
}

void ScrollViewController::ScrollToNextItem() {
    if (currItemIndex >= Count() - 1) return;
    ScaleItem(currItemIndex, kSideScale);
    ++currItemIndex;
    // RefreshArrows does nothing unless both arrows exist, so a view with only this arrow relies
    // on this line to hide it at the end.
    if (currItemIndex >= Count() - 1) SetArrow(nextButton, false);
    ScaleItem(currItemIndex, kCentredScale);
    FollowPagedIndex();
    // With 5 items, paging from index 1 to 2 glides to 2 / 4 = 0.5.
    GlideTo(CarouselRule::PagePosition(currItemIndex, Count()));
}

void ScrollViewController::ScrollToPreviousItem() {
    if (currItemIndex <= 0) return;
    ScaleItem(currItemIndex, kSideScale);
    --currItemIndex;
    if (currItemIndex <= 0) SetArrow(previousButton, false);
    ScaleItem(currItemIndex, kCentredScale);
    FollowPagedIndex();
    GlideTo(CarouselRule::PagePosition(currItemIndex, Count()));
}

void ScrollViewController::FollowPagedIndex() {
    // The index is taken before the glide, so the glide's position changes find it already equal
    // and refresh nothing; when the glide shows no other index on the way (it ends within a frame
    // or two) Play would keep the old item's state and the arrows their old visibility.
    RefreshPlayButton();
    RefreshArrows();
}

int32_t ScrollViewController::GetCurrentItemIndex() {
    const float position = scrollRect ? scrollRect->HorizontalNormalizedPosition() : 0.0f;
    return CarouselRule::ItemIndex(position, Count());
}

void ScrollViewController::OnScrollRectValueChanged(platform::Vector2 position) {
    (void)position;
    const int32_t index = GetCurrentItemIndex();
    // Position changes arrive many times within one item; without this test each would kill and
    // restart the scale tween.
    if (index == currItemIndex) return;
    ScaleItem(currItemIndex, kSideScale);
    currItemIndex = index;
    RefreshPlayButton();
    ScaleItem(currItemIndex, kCentredScale);
    RefreshArrows();
}

float ScrollViewController::GetNormalizedPositionOfItem(const platform::ui::RectTransform& item) const {
    if (!content) return 0.0f;
    const platform::ui::RectTransform* view = scrollRect && scrollRect->viewport ? scrollRect->viewport.Get() : nullptr;
    if (view == nullptr && scrollRect) view = dynamic_cast<const platform::ui::RectTransform*>(&scrollRect->transform());
    const float viewWidth = view != nullptr ? view->GetRect().width : 0.0f;
    // The span is the distance the content can travel. Content 1000 wide in a 400 view gives 600,
    // so an item at x 200 with width 200 lies at 300 / 600 = 0.5. Content that fits the view has
    // no travel and returns 0 before the division.
    const float span = content->GetRect().width - viewWidth;
    if (span <= 0.0f) return 0.0f;
    return platform::Mathf::Clamp01((item.AnchoredPosition().x + item.GetRect().width / 2.0f) / span);
}

void ScrollViewController::ScrollToItem(int32_t idItem) {
    GlideTo(CarouselRule::PagePosition(idItem - 1, Count()));
    currItemIndex = idItem - 1;
}

void ScrollViewController::ClickPlay() {
    // Index 0 is kept even when there are no items, so the range test also covers empty lists. The
    // click is virtual: a SelectPvp entry runs its own checks.
    if (currItemIndex < 0 || currItemIndex >= static_cast<int32_t>(selectMiniGameButtons.size())) return;
    if (auto& button = selectMiniGameButtons[static_cast<size_t>(currItemIndex)]) button->OnClickMiniGame();
}

void ScrollViewController::RefreshPlayButton() {
    if (currItemIndex < 0 || currItemIndex >= static_cast<int32_t>(selectMiniGameButtons.size())) return;
    const auto& button = selectMiniGameButtons[static_cast<size_t>(currItemIndex)];
    // An item without a button component counts as locked.
    const bool unlocked = button && button->isUnlock;
    if (playBtn) playBtn->SetInteractable(unlocked);
    // One index picks both the sprite and the image, so at most one of the two images is left
    // active.
    const size_t look = unlocked ? 0 : 1;
    if (_imgBtnPlay && _statusBtnPlay[look]) _imgBtnPlay->SetSprite(_statusBtnPlay[look]);
    for (size_t i = 0; i < ImgPlay.size(); ++i) {
        if (ImgPlay[i]) ImgPlay[i]->gameObject().SetActive(i == look);
    }
    if (_txtPlay) _txtPlay->SetText(unlocked ? kPlayText : kLockedText);
}

void ScrollViewController::ScaleItem(int32_t index, float scale) {
    if (index < 0 || index >= Count() || !m_ListTransform[static_cast<size_t>(index)]) return;
    platform::Transform& item = *m_ListTransform[static_cast<size_t>(index)];
    if (item.ChildCount() == 0) return;
    platform::Transform& face = item.GetChild(0);
    const platform::Vector3 target{scale, scale, face.LocalScale().z};
    // A quick page back would otherwise leave a shrinking and a growing tween writing to the same
    // face.
    platform::Tweens::Kill(&face);
    platform::Tweens::Scale(face, target, kScaleSeconds)
        .SetEase(platform::Ease::Linear)
        .SetIgnoreTimeScale(true)
        .OnComplete([ref = platform::Ref<platform::Transform>(&face), target] {
            // Ends on the exact scale; the reference is tested because the face may be gone by
            // then.
            if (ref) ref->SetLocalScale(target);
        });
}

void ScrollViewController::GlideTo(float position) {
    // A page during a glide replaces it. The new glide reads the view's present position, so it
    // carries on from there.
    if (tween_.IsActive()) tween_.Kill();
    if (!scrollRect) return;
    platform::Ref<platform::ui::ScrollRect> view = scrollRect;
    tween_ = platform::Tweens::To<float>(
        [view] { return view ? view->HorizontalNormalizedPosition() : 0.0f; },
        [view](float value) {
            if (view) view->SetHorizontalNormalizedPosition(value);
        },
        position, kScrollSeconds, scrollRect.Get());
}

void ScrollViewController::SetArrow(const platform::Ref<platform::ui::Button>& arrow, bool shown) {
    if (arrow) arrow->gameObject().SetActive(shown);
}

// The lists are remapped too, in case they were filled before the call. The sprites are shared
// assets held by shared pointers and need no remapping.
void ScrollViewController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(scrollRect);
    map.Remap(content);
    map.Remap(previousButton);
    map.Remap(nextButton);
    map.Remap(playBtn);
    map.Remap(_txtPlay);
    for (auto& image : ImgPlay) map.Remap(image);
    map.Remap(_imgBtnPlay);
    for (auto& item : m_ListTransform) map.Remap(item);
    for (auto& button : selectMiniGameButtons) map.Remap(button);
}
