// QuestDialog: the older quest dialog, a ScrollQuest list with close and claim-all buttons. No
// screen opens it and it shows no quests (InitQuest is empty); its buttons still work.
//
// Show: the dialog, buttons on, the hub's native-ad switch off, the "quest_dialog" banner. Hide:
// the banner hidden, the dialog, the switch back on. Claim all: the buttons off and the second
// claim picture while the list claims, the buttons on again when it is done.
#pragma once

#include <array>
#include <memory>

#include "framework/dialog/dialog.h"
#include "home/quests/scroll_quest.h"
#include "home/quests/so_quest_data.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class QuestDialog : public Tolm::Dialog {
public:
    static constexpr const char* kBannerPlacement = "quest_dialog";

    platform::Ref<ScrollQuest> _scrollQuest;
    platform::Ref<platform::ui::Button> _buttonClose, _buttonClaimAll;
    platform::Ref<platform::GameObject> _buttonBlock;  // takes the taps while the buttons are off
    platform::Ref<platform::ui::Image> _imgClaimAll;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _sprClaim;

    QuestDialog() = default;
    QuestDialog(const QuestDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    // Close and claim-all interactable when `value`; the blocker up when not.
    void UpdateButtonStatus(bool value);
    // The claim-all picture: the first of _sprClaim when `value`, else the second.
    void SetSpriteClaim(bool value);
    void OnClaimAll();
    void InitQuest(const SO_QuestData&) {}

private:
    static void SetNativeAds(bool on);
    bool wired_ = false;
};
