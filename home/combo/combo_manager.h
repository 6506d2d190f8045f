// ComboManager: the combo of the day, a scene manager reached as ComboManager::Instance(). The
// scene sets comboItems (the combo table, special combo last) before it wakes; Init rolls or
// reads today's combo and runs again whenever the shop tile sees a new day.
//
//   const ComboItem& combo = ComboManager::Instance()->GetCurrentCombo();
//   if (ComboManager::Instance()->ShowDialog()) ...   // the special combo's day, not yet taken
//   GlobalManager's combo lookup: ComboManager::Instance()->GetComboByPackId(EPackId::Combo3)
//
// Taking today's combo offer sets the day's taken flag, so the popup and the shop tile stop
// offering what the player already has. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/singleton_mono.h"
#include "home/combo/combo_item.h"
#include "services/core/sdk_event.h"

namespace _Games::KorScripts::Combo {

class ComboManager : public Tolm::SingletonMono<ComboManager> {
public:
    using ComboItem = Combo::ComboItem;
    using CardComboConfig = Combo::CardComboConfig;
    // The special combo's index, the one ShowDialog offers as a popup.
    static constexpr int32_t kSpecialComboId = 9;
    // The roll's special day in each cycle.
    static constexpr int32_t kForceSpecialDay = 2;

    // ---- scene data ----
    std::vector<ComboItem> comboItems;

    // ---- state ----
    ComboItem currentCombo;
    int32_t todayComboId = -1;

    ComboManager() = default;
    ComboManager(const ComboManager& other);

    void Awake() override;
    void OnDestroy() override;

    // Rolls or reads today's combo; an index outside the table (no roll) falls back to combo 0.
    void Init();
    const ComboItem& GetCurrentCombo() const { return currentCombo; }
    // Today is the special combo's day and it was not taken yet.
    bool ShowDialog() const;
    // Seconds to the next local midnight.
    float getResetTime() const;
    // The first combo sold as `offer`, or null.
    const ComboItem* GetComboByPackId(EPackId offer) const;
    // The (rarity, packs) lots of the combo sold as `offer`, as the offer grant reads them; none
    // when no combo is sold so.
    std::optional<std::vector<std::pair<int32_t, int32_t>>> PacksOf(EPackId offer) const;

private:
    SdkEvent<EPackId>::Token offerToken_ = 0;
};

}  // namespace _Games::KorScripts::Combo

using ComboManager = _Games::KorScripts::Combo::ComboManager;
