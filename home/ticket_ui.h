// TicketUI: the HUD's gacha-ticket counter, a dialog shown and fetched by type; the gold counter's
// twin for ResData::Ticket, shown as stored (no display factor).
//
//   Tolm::DialogManager::Get<TicketUI>()->AddTicket(1, 0.2f);     // +1, stored at once
//   Tolm::DialogManager::Get<TicketUI>()->AddTicket(-cost);        // spend (never below 0)
//
// The counter holds no balance (see home/internal/currency_counter.h for one add). Its text is
// refreshed from the stored balance when it is shown and whenever it is deactivated. The ticket
// burst (VFXTicket) flies to targetTicket; its events, bound in the scene, call PlayFillCoinSfx
// and OnAction.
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

class TicketUI : public Tolm::Dialog {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Text> ticketText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> ticketEffect;
    platform::Ref<Tolm::FillText> fillText;
    // The counter's icon: where other screens fly tickets to.
    platform::Ref<platform::Transform> posIcon;
    // Template of the floating change label (a text inside).
    platform::Ref<platform::GameObject> _uiUpdate;
    // UI particle burst of tickets, and the point it flies to.
    platform::Ref<platform::ParticleSystem> VFXTicket;
    platform::Ref<platform::Transform> targetTicket;
    // The current burst's callbacks (set by OnFillCoin).
    Action cb_Complete;
    Action cb_Fill;

    TicketUI() = default;
    // A clone takes the scene data; the burst's callbacks stay behind.
    TicketUI(const TicketUI& other);

    // The dialog's show, then Refresh; the ticket burst moves to posIcon.
    void Show(Action onShow = {}) override;
    // Text = stored tickets.
    void Refresh();
    // Text = `ticket` as given.
    void UpdateUI(int32_t ticket);
    // Adds `ticket` (negative spends; never below 0) when isAddData, else only animates a change
    // the caller already stored; onCompleted runs when the count ends (at once when inactive).
    void AddTicket(int32_t ticket, float delay = 0.0f, Action onCompleted = {}, bool isAddData = true);
    // AddTicket that always stores, with the effect only when playVFX.
    void AddGold2(int32_t ticket, float delay = 0.0f, bool playVFX = true, Action onCompleted = {});
    platform::Transform* GetPosIcon() const { return posIcon.Get(); }

    // Stores the burst's callbacks (dropping the previous ones), aims targetTicket at `position`
    // and plays the ticket burst.
    void OnFillCoin(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Aims targetTicket at `position` and flies 10 icons to it; cbComplete runs 1 s after the last
    // icon is spawned (cbFill is not used).
    void OnFillCoin2(platform::Vector3 position, Action cbFill = {}, Action cbComplete = {});
    // Burst event: runs cb_Fill when set, then plays "coin_collect_appear".
    void PlayFillCoinSfx();
    // Burst event: runs cb_Complete when set.
    void OnAction();

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Add(int32_t ticket, float delay, bool playEffect, Action onCompleted, bool isAddData);
};
