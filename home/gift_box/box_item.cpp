/*
 * Runs a gift box from closed to claimed: Init, Open, then Pay and Claim. canOpen, paid_ and
 * claimed_ guard the steps, so a repeated or early call does nothing. Open fixes the currency and
 * amount, which Pay and Claim reuse; a separate Pay lets the balance be stored before the counters
 * animate.
 */
#include "home/gift_box/box_item.h"

#include <string>

#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/gift_box/gift_box_rules.h"
#include "home/hud/gold_ui.h"
#include "platform/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {
// Stays silent when no AudioManager is found.
void PlaySound(const char* name) {
    if (auto* audio = platform::Engine::Current().FindObjectOfType<AudioManager>()) audio->PlayOneShot(name);
}
}  // namespace

void BoxItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(clickBtn);
    map.Remap(closedLook);
    for (auto& icon : icons) map.Remap(icon);
    map.Remap(numTxt);
    map.Remap(pickedMark);
}

void BoxItem::Init() {
    gameObject().SetActive(true);
    canOpen = true;
    claimed_ = false;
    paid_ = false;
    numReward = 0;
    // A punch still running would keep changing the scale, so it is killed before the scale is
    // reset.
    platform::Tweens::Kill(&transform());
    transform().SetLocalScale({1, 1, 1});
    if (closedLook) closedLook->SetActive(true);
    for (auto& icon : icons)
        if (icon) icon->SetActive(false);
    if (numTxt) numTxt->gameObject().SetActive(false);
    if (pickedMark) pickedMark->SetActive(false);
}

void BoxItem::Open(int type, bool isMyOpen) {
    if (!canOpen) return;
    PlaySound("pack_open");
    canOpen = false;
    if (closedLook) closedLook->SetActive(false);
    platform::Random& random = platform::Engine::Current().Random();
    // Range excludes its upper bound, so this draws 0 or 1. The amount below depends on the
    // result, so the currency is drawn first.
    isGold = random.Range(0, 2) == 1;
    if (icons[0]) icons[0]->SetActive(isGold);
    if (icons[1]) icons[1]->SetActive(!isGold);
    // The player's own box bursts; the others only open.
    if (isMyOpen) platform::Tweens::PunchScale(transform(), {0.25f, 0.25f, 0.25f}, 0.4f, 6, 1.0f);
    if (pickedMark) pickedMark->SetActive(isMyOpen);
    numReward = GiftBoxRules::DrawAmount(random, type, isGold);
    if (numTxt) {
        // Gold is displayed multiplied but stored as is: with a multiplier of 10, say, 5 units
        // would read x50 while the balance gains 5.
        numTxt->SetText("x" + std::to_string(isGold ? numReward * ResData::MulNumVisualGold : numReward));
        numTxt->gameObject().SetActive(true);
    }
}

void BoxItem::Pay() {
    // canOpen still true means the box has not been opened since Init and holds no amount.
    if (canOpen || paid_) return;
    paid_ = true;
    if (isGold) {
        ResData::SetGold(ResData::Gold() + numReward);
    } else {
        ResData::SetGem(ResData::Gem() + numReward);
    }
}

void BoxItem::Claim() {
    if (canOpen || claimed_) return;
    claimed_ = true;
    // Does nothing when Pay already ran, so the balance grows once either way.
    Pay();
    gameObject().SetActive(false);
    PlaySound("pack_buy");
    // Paid already: the counters only count up to the stored balance.
    if (isGold) {
        GoldUI* gold = Tolm::DialogManager::Show<GoldUI>();
        Tolm::DialogManager::Show<GemUI>();
        if (gold) gold->AddGold(numReward, 0.0f, {}, false);
    } else {
        GemUI* gem = Tolm::DialogManager::Show<GemUI>();
        Tolm::DialogManager::Show<GoldUI>();
        if (gem) gem->AddGem(numReward, 0.0f, false);
    }
}
