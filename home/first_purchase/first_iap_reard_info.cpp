/*
 * Fills one popup for either gems or packs and runs its opening and closing animations. Show
 * activates the object and starts scale and fade together; Close reverses both and deactivates it
 * when the fade ends. Each of them first kills the tweens the other may have left running, so the
 * two can follow each other at any moment.
 */
#include "home/first_purchase/first_iap_reard_info.h"

#include "framework/dialog/dialog_manager.h"
#include "home/hub/home_ui.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "home/shop/shop_dialog.h"
#include "platform/engine.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

void FirstIAPReardInfo::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<FirstIAPReardInfo> self(this);
    if (_close) _close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    if (_shop) _shop->onClick.AddListener([self] {
        if (self) self->GoShop();
    });
}

void FirstIAPReardInfo::Show(RewardType kind) {
    // Every kind other than Gem gets the pack title, text and picture, the one at index 1.
    const bool gems = kind == RewardType::Gem;
    if (_title) _title->SetText(gems ? "GEM" : "PACK");
    if (_thumbnails && _thumbnaiSprite[gems ? 0 : 1]) _thumbnails->SetSprite(_thumbnaiSprite[gems ? 0 : 1]);
    if (_des) _des->SetText(gems ? kGemText : kPackText);
    gameObject().SetActive(true);
    if (content) {
        platform::Tweens::Kill(&content->transform());
        content->transform().SetLocalScale({0, 0, 0});
        platform::Tweens::Scale(content->transform(), 1.0f, kAnimSeconds).SetEase(platform::Ease::OutBack);
    }
    if (canvasGroup) {
        // A fade-out still running from Close would hide the popup again at its end, so it is
        // stopped before the fade-in starts.
        platform::Tweens::Kill(canvasGroup.Get());
        canvasGroup->alpha = 0;
        platform::Tweens::Alpha(*canvasGroup, 1, kAnimSeconds);
    }
}

void FirstIAPReardInfo::Close() {
    const platform::Ref<FirstIAPReardInfo> self(this);
    // The reference is tested when the fade ends, as the popup may be destroyed before then.
    auto hide = [self] {
        if (self) self->gameObject().SetActive(false);
    };
    if (content) {
        platform::Tweens::Kill(&content->transform());
        platform::Tweens::Scale(content->transform(), 0.0f, kAnimSeconds).SetEase(platform::Ease::InBack);
    }
    // Without a canvas group there is no fade to wait for, so the popup hides at once.
    if (!canvasGroup) return hide();
    platform::Tweens::Kill(canvasGroup.Get());
    platform::Tweens::Alpha(*canvasGroup, 0, kAnimSeconds).OnComplete(hide);
}

void FirstIAPReardInfo::GoShop() {
    Close();
    platform::Engine& engine = platform::Engine::Current();
    // The hub and the track are hidden before the shop is shown; either one is skipped when it is
    // not found.
    if (auto* hub = engine.FindObjectOfType<HomeUI>()) hub->Hide();
    if (auto* track = engine.FindObjectOfType<FirstIAPDialog>()) track->Hide();
    Tolm::DialogManager::Show<ShopDialog>();
}

void FirstIAPReardInfo::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_thumbnails);
    map.Remap(_des);
    map.Remap(_title);
    map.Remap(_close);
    map.Remap(_shop);
    map.Remap(content);
    map.Remap(canvasGroup);
}
