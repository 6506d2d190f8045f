// GoldUI: the HUD's gold counter, a dialog shown and fetched by type.
//
//   Tolm::DialogManager::Get<GoldUI>()->AddGold(5, 0.2f);            // +50 shown, 5 units stored
//   Tolm::DialogManager::Get<GoldUI>()->AddGold(-price);               // spend (never below 0)
//   Tolm::DialogManager::Get<GoldUI>()->AddGold2(gold, 0, false, done); // no effect
//
// Gold is stored in units (ResData::Gold) and shown multiplied by ResData::MulNumVisualGold. The
// counter holds no balance: every add writes ResData (unless the caller already did) and animates
// the text (see home/internal/currency_counter.h). Its text is refreshed from the stored balance
// when it is shown and whenever it is deactivated. The coin burst (VFXCoin) flies to targetCoin;
// its events, bound in the scene, call PlayFillCoinSfx and OnAction.
#pragma once

#include <cstdint>

#include "framework/dialog/dialog.h"
#include "framework/tween/fill_text.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

class GoldUI : public Tolm::Dialog {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Text> goldText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> goldEffect;
    platform::Ref<Tolm::FillText> fillText;
    // The counter's icon: where other screens fly gold to.
    platform::Ref<platform::Transform> posIcon;
    // Template of the floating change label (a text inside).
    platform::Ref<platform::GameObject> _uiUpdate;
    // UI particle burst of coins, and the point it flies to.
    platform::Ref<platform::ParticleSystem> VFXCoin;
    platform::Ref<platform::Transform> targetCoin;
    // The current burst's callbacks (set by OnFillCoin).
    Action cb_Complete;
    Action cb_Fill;

    GoldUI() = default;
    // A clone takes the scene data; the burst's callbacks stay behind.
    GoldUI(const GoldUI& other);

    // The dialog's show, then Refresh; the coin burst moves to posIcon.
    void Show(Action onShow = {}) override;
    // Text = stored gold x 10.
    void Refresh();
    // Text = `gold` as given (no factor).
    void UpdateUI(int32_t gold);
    // Adds `gold` units (negative spends; the balance never goes below 0) when isAddData, else only
    // animates a change the caller already stored; onCompleted runs when the count ends (at once
    // on an inactive counter).
    void AddGold(int32_t gold, float delay = 0.0f, Action onCompleted = {}, bool isAddData = true);
    // AddGold that always stores, with the effect only when playVFX.
    void AddGold2(int32_t gold, float delay = 0.0f, bool playVFX = true, Action onCompleted = {});
    platform::Transform* GetPosIcon() const { return posIcon.Get(); }

    // Stores the burst's callbacks (dropping the previous ones), aims targetCoin at `position` and
    // plays the coin burst.
    void OnFillCoin(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Aims targetCoin at `position` and flies 10 coins to it; cbComplete runs 1 s after the last
    // coin is spawned (cbFill is not used).
    void OnFillCoin2(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Burst event: runs cb_Fill when set, then plays "coin_collect_appear".
    void PlayFillCoinSfx();
    // Burst event: runs cb_Complete when set.
    void OnAction();

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Add(int32_t gold, float delay, bool playEffect, Action onCompleted, bool isAddData);
};
