// CurrencyCounterUI: one HUD currency counter, the behaviour GoldUI, GemUI and TicketUI share.
// Each of them is its own type (dialogs are shown and fetched by type), gives its currency (a
// CurrencyBalance: the stored balance and its display factor) and keeps its scene fields under
// the names the scene gives them, handing them over through Named().
//
// The counter holds no balance: every add writes ResData (unless the caller already did) and
// animates the text (see home/internal/currency_counter.h). Its text is refreshed from the stored
// balance when it is shown and whenever it is deactivated. Counters that fly coins derive from
// CoinFlightCounterUI.
#pragma once

#include <cstdint>

#include "framework/dialog/dialog.h"
#include "framework/tween/fill_text.h"
#include "home/internal/currency_counter.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

class CurrencyCounterUI : public Tolm::Dialog {
public:
    // ---- scene data (the currency's own fields are in the derived counter) ----
    platform::Ref<Tolm::FillText> fillText;
    // The counter's icon: where other screens fly the currency to.
    platform::Ref<platform::Transform> posIcon;
    // Template of the floating change label (a text inside).
    platform::Ref<platform::GameObject> _uiUpdate;

    // The derived counter's own scene fields; burst and burstTarget are null for a counter that
    // flies nothing.
    struct NamedParts {
        platform::Ref<platform::ui::Text>* text = nullptr;
        // Played `delay` seconds (real time) after a change.
        platform::Ref<platform::ParticleSystem>* effect = nullptr;
        // UI particle burst, and the point it flies to.
        platform::Ref<platform::ParticleSystem>* burst = nullptr;
        platform::Ref<platform::Transform>* burstTarget = nullptr;
    };
    virtual NamedParts Named() = 0;

    // The dialog's show, then Refresh; a burst moves to posIcon.
    void Show(Action onShow = {}) override;
    // Text = stored balance x display factor.
    void Refresh();
    platform::Transform* GetPosIcon() const { return posIcon.Get(); }

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    explicit CurrencyCounterUI(home::internal::CurrencyBalance balance) : balance_(balance) {}
    CurrencyCounterUI(const CurrencyCounterUI& other) = default;

    // Text = `value` as given (no factor).
    void ShowAmount(int64_t value);
    // One add of `amount` stored units (negative spends; the balance never goes below 0) when
    // isAddData, else only the animation of a change the caller already stored; onCompleted runs
    // when the count ends (at once on an inactive counter).
    void Add(int32_t amount, float delay, bool playEffect, Action onCompleted, bool isAddData);

private:
    home::internal::CurrencyBalance balance_;
};
