// WatchAdsPanel: the album's unlock panel for a missing card: the card's masked view, the ads
// watched toward it ("1/2") with a button for the next rewarded ad, and a gem price that falls as
// ads are watched (the full price x ads still needed / ads needed: Epic 600 then 300; Legendary
// 750, 500, 250). Ads needed by final rarity: 1, 1, 1, 2, 3 from Common to Legendary (0 for
// Ultimate, which cannot be unlocked here). The first-purchase card and the cards of the VIP pack
// and the spin track offer the way to the shop instead.
//
// The ad group shows only while today's cap for the rarity is open (ShowCardDialog::CheckLimitCard);
// the gem unlock stays offered. The card is unlocked once the ads watched reach the ads needed,
// or for gems: the cell turns into an owned tile, the card joins the collection, the panel hides.
// Ads watched are stored per card ("count_ads_unlock_" + id) and survive runs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/utils/request_gate.h"
#include "cards/catalogue/card_data_so.h"
#include "cards/album/card_detail.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class EmptyCard;

class WatchAdsPanel : public platform::Component {
public:
    static constexpr const char* kNotEnoughGems = "You have not enough gems";
    static constexpr std::array<int32_t, 5> kRequireGems{150, 300, 450, 600, 750};
    static constexpr int32_t kMostAdsNeeded = 3;  // Legendary

    // ---- template data ----
    platform::Ref<CardDetail> _itemCardInforUI;
    platform::Ref<platform::ui::Button> _btnClose, _btnGetAds, _btnGoToShop, _btnGetGem;
    std::array<platform::Ref<platform::GameObject>, 2> objGoToShop;  // [0] go-to-shop group, [1] unlock group
    platform::Ref<platform::ui::Text> nameText, txtDesscription, statusAdsTxt, _txtGemRequire;
    platform::Ref<platform::GameObject> _adsGroup;

    // ---- state ----
    int32_t _currentGemRequire = 0;
    std::shared_ptr<CardDataSO> _cardData;
    platform::Ref<EmptyCard> _emptyTf;
    int32_t _requireAds = 0;

    WatchAdsPanel() = default;
    WatchAdsPanel(const WatchAdsPanel& other) = default;

    // The stored count, clamped to 0..kMostAdsNeeded.
    static int32_t GetCountWatchAdsUnlock(const std::string& id);
    static void SetCountWatchAdsUnlock(const std::string& id, int32_t value);
    // Ads needed by final rarity (1, 1, 1, 2, 3, 0).
    static int32_t GetRequire(int32_t rarity);
    // The gem price after `watched` of `required` ads for a card of `rarity`; 0 when nothing is
    // asked, never below 0.
    static int32_t GemPrice(int32_t rarity, int32_t required, int32_t watched);

    void SetInfo(std::shared_ptr<CardDataSO> cardData, EmptyCard* emptyTf, bool isLimitAds);
    // The ad button: a rewarded ad; taps while its request is open are ignored.
    void GetFreeAds();
    void UnLockWithGem();
    void OnGoShop();
    void ActionGetCard();
    void Close();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine AdUnlockStep();
    void Unlock();
    bool bound_ = false;
    Tolm::RequestGate freeAd_;  // the ad button's rewarded request, open until answered
};
