// ItemDayLogin: one day tile of the login calendar: its picture, day number and amount, the
// claimed mark, the special-day frame, the objects shown while the day can be claimed, and the
// stretch of line that joins it to the previous tile (filled once the day is claimed).
//
//   tile->Setup(index, "icon_gold", 50, /*canClaim=*/true, /*isClaimed=*/false,
//               [](ItemDayLogin* t) { ... });    // the tile's button runs the callback
//
// The dialog clones tiles from its template; a clone binds its own button on its first Setup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ItemDayLogin : public platform::Component {
public:
    using ClickAction = std::function<void(ItemDayLogin*)>;

    // ---- scene data ----
    platform::Ref<platform::ui::Image> imgIcon;
    platform::Ref<platform::ui::Text> txtDay;
    platform::Ref<platform::ui::Text> txtAmount;
    platform::Ref<platform::GameObject> objClaimed;
    platform::Ref<platform::GameObject> objSpecial;
    std::vector<platform::Ref<platform::GameObject>> objCanClaim;
    platform::Ref<platform::GameObject> objBgLine;
    platform::Ref<platform::GameObject> objLine;
    platform::Ref<platform::ui::Button> button;  // the whole tile

    ItemDayLogin() = default;
    ItemDayLogin(const ItemDayLogin& other);

    // Shows day `day` (0-based index) with its picture and amount in the given state and makes
    // `onClick` the tile's callback.
    void Setup(int day, const std::string& icon, int amount, bool canClaim, bool isClaimed, ClickAction onClick);
    // Marks the tile claimed: nothing claimable shows, the claimed mark does.
    void UpdateUI();
    void Claimed(bool isClaimed);
    void CanClaim(bool canClaim);
    bool IsSpecial() const;
    // The tile's button handler: runs the callback with this tile, when there is one.
    void OnDayLoginClicked();

    int DayIndex() const { return dayIndex; }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    int dayIndex = 0;
    ClickAction onClickDayLogin;
    bool bound_ = false;
};
