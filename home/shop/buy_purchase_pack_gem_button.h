// BuyPurchasePackGemButton: a daily tile of the shop's gem section that gives gems (or gold, for a
// gold tile). Once per 24 hours, counted from the last free claim, a tap gives 5 units for free;
// after that each tap shows a rewarded ad that gives 20 units when it is watched, without limit.
// The mode is chosen when the tile starts: a tile that stays up past the 24 hours keeps its ad
// mode until it starts again. Gold is stored in units and shown x10 (50 and 200).
//
// Stored: "LastBuyTime_" + key word ("LastBuyTime_ gem", with the space, and "LastBuyTime_gold"),
// the local time of the last free claim.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/utils/request_gate.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class BuyPurchasePackGemButton : public platform::Component {
public:
    static constexpr const char* kAdPlacement = "shop_pack_gem_free";

    bool isPackGold = false;
    // Element 0 for the free claim, 1 for the advertisement claim.
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> bgFreeOrAds;
    std::array<platform::Ref<platform::GameObject>, 2> objFreeOrAds;
    platform::Ref<platform::ui::Image> imgBgFreeOrAds;
    platform::Ref<platform::ui::Button> _buyButton;
    platform::Ref<platform::ui::Text> _countGem;
    // The day's free claim was taken: the tile is in advertisement mode.
    bool isClaimFree = false;

    // "gold" or " gem" (the stored key keeps the leading space).
    std::string packId() const { return isPackGold ? "gold" : " gem"; }
    std::string StoredKey() const { return "LastBuyTime_" + packId(); }
    int Amount() const;

    void Awake() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

    bool IsNewDayFree() const;
    void UpdateUI();
    void OnBuyButtonClicked();

private:
    void Give(int amount);

    bool bound_ = false;
    // A rewarded ad is on its way: further taps wait for its answer.
    Tolm::RequestGate claimAd_;  // the claim ad asked for and not answered yet
};
