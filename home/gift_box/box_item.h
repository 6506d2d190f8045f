// BoxItem: one of the gift box's three boxes. Init closes it; Open shows what it holds (gold or
// gems, an amount of the gift's size); Pay stores that amount in the player's currencies; Claim
// shows it arriving on the counters (storing it first when it was not paid) and hides the box.
// A box opens at most once, is paid at most once and claimed at most once per opening of the panel.
#pragma once

#include <array>
#include <cstdint>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class BoxItem : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Button> clickBtn;
    platform::Ref<platform::GameObject> closedLook;  // the closed box, hidden once it opens
    // 0: the gold picture, 1: the gem picture.
    std::array<platform::Ref<platform::GameObject>, 2> icons;
    platform::Ref<platform::ui::Text> numTxt;
    platform::Ref<platform::GameObject> pickedMark;  // marks the player's own box once open

    // ---- state ----
    int32_t numReward = 0;  // stored units
    bool isGold = false;
    bool canOpen = true;

    void Init();
    // Opens the box with a gift of `type`; `isMyOpen` for the player's own pick (it bursts).
    void Open(int type, bool isMyOpen);
    // Stores the amount in the gold or gems; only an opened box, once.
    void Pay();
    // Pays (when not yet paid), counts the amount up on its counter and hides the box; only an
    // opened box, once.
    void Claim();
    bool Claimed() const { return claimed_; }
    bool Paid() const { return paid_; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool claimed_ = false;
    bool paid_ = false;
};
