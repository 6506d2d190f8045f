// ComboDialogOld: an earlier popup of the daily combo that no screen opens. Its buy button grants
// today's combo at once (no offer is taken): each lot becomes its rarity's pack reward (a Common
// pack for a rarity outside the table), both lots' counts added when they are the same kind, sent
// to the reward queue with no title and a 1 s popup delay; the day's taken flag is set and the
// popup hides. Its close button hides it.
//
// On show the content slides down from local height kContentFromY to kContentY in 0.65 s (in-out
// back, on real time), the hub's showcase model hides and a countdown runs to local midnight;
// the hide shows the model again.
#pragma once

#include "framework/dialog/dialog.h"
#include "home/combo/combo_item.h"
#include "home/rewards/reward_bundle.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class ComboDialogOld : public Tolm::Dialog {
public:
    // The content's local heights, for a 1920-high reference screen scaled to this 960-high canvas.
    static constexpr float kContentFromY = 1900 * 0.5f, kContentY = 280 * 0.5f;
    static constexpr float kSlideSeconds = 0.65f;
    static constexpr float kPopupDelay = 1.0f;

    platform::Ref<platform::ui::RectTransform> _content;
    platform::Ref<platform::ui::Button> _btnClose, _btnBuy;
    platform::Ref<platform::ui::Text> _remainText;
    platform::Ref<platform::ui::Text> _descriptionText;  // optional: what the combo holds
    float timeRemain = 0.0f;

    ComboDialogOld() = default;
    ComboDialogOld(const ComboDialogOld& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void Update() override;

    void OnClickBuy();
    // The packs `combo` grants: one pack kind per lot, counts of one kind added.
    static RewardBundle Rewards(const _Games::KorScripts::Combo::ComboItem& combo);

private:
    void ShowRemain();
    bool wired_ = false;
};
