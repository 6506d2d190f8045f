// GemUI: the HUD's gem counter, a dialog shown and fetched by type. Gems are shown as stored
// (ResData::Gem); there is no coin flight and no completion action.
//
//   Tolm::DialogManager::Get<GemUI>()->AddGem(20, 0.2f);          // +20, stored at once
//   Tolm::DialogManager::Get<GemUI>()->AddGem(20, 0.2f, false);   // the caller already stored it
//
// The counter holds no balance (see home/internal/currency_counter.h for one add). Its text is
// refreshed from the stored balance when it is shown and whenever it is deactivated.
#pragma once

#include <cstdint>

#include "framework/dialog/dialog.h"
#include "framework/tween/fill_text.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

class GemUI : public Tolm::Dialog {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Text> gemText;
    // Played `delay` seconds (real time) after a change.
    platform::Ref<platform::ParticleSystem> gemEffect;
    platform::Ref<Tolm::FillText> fillText;
    // Template of the floating change label (a text inside).
    platform::Ref<platform::GameObject> _uiUpdate;
    // The counter's icon: where other screens fly gems to.
    platform::Ref<platform::Transform> posIcon;

    GemUI() = default;
    GemUI(const GemUI& other) = default;

    // The dialog's show, then Refresh.
    void Show(Action onShow = {}) override;
    // Text = stored gems.
    void Refresh();
    // Text = `gem` as given.
    void SetGem(int32_t gem);
    // Adds `gem` (negative spends; never below 0) when isAddData, else only animates a change the
    // caller already stored.
    void AddGem(int32_t gem, float delay = 0.0f, bool isAddData = true);
    platform::Transform* GetPosIcon() const { return posIcon.Get(); }

    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
