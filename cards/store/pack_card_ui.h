// PackCardUI: the lock over a card-store row that is not open yet (SaveCurrentPackCardUnlock below
// the row's rarity). It covers the row and takes its taps: a tap says "You need to open all the
// packs above before opening this pack.!".
#pragma once

#include "cards/catalogue/e_card_rarity.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class PackCardUI : public platform::Component {
public:
    static constexpr const char* kLockedToast = "You need to open all the packs above before opening this pack.!";

    platform::Ref<platform::GameObject> _blockImageTutorial;  // the lock, with a button
    ECardRarity _rarityPack = ECardRarity::Common;

    // Shows the lock while the row is locked.
    void Refresh();
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_blockImageTutorial); }

private:
    bool bound_ = false;
};
