// ItemPackShopUI: one item of a card-store row: the pack picture over its rarity's background, its
// number, and either its gold price (shown x10), the rewarded-ad label (only while its row is open
// and the gold is below the price) or, once bought, the bought mark. The row's first item is its
// special item: free, opened only when the nine normal items of the row are bought.
//
// A tap buys: a special item for free, a normal one for a rewarded ad when the ad label shows,
// else for gold (a shortfall logs "card_store_buy_pack_failed" with "not_enough_gold" and nothing
// else). A purchase books the item (CardDataManager::AddCardBoughtItemShop), counts the daily and
// event tasks ("0", or "5" for the special item), opens the pack at once through the pack opening
// and shows the card box screen.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/utils/request_gate.h"
#include "cards/store/item_pack_shop_data.h"
#include "platform/anim/particle_system.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ShopItemPackUI;

class ItemPackShopUI : public platform::Component {
public:
    // Rich-text colours of Common .. Ultimate.
    static constexpr std::array<const char*, 6> kTxtColor{"ED9A61", "29AD73", "2AB6F7", "965CFE", "F7BD21", "F73021"};

    // ---- template data ----
    platform::Ref<platform::ui::Image> icon, iconCoin, _bgPack;
    platform::Ref<platform::ui::Text> numStarText, priceText, numOrder;
    platform::Ref<platform::GameObject> animBuyPack;  // the tutorial hand
    platform::Ref<platform::ui::Button> buyButton;
    bool isSpecial = false;
    std::array<platform::Ref<platform::GameObject>, 2> buyStatus;  // [0] the ad label, [1] the price label
    platform::Ref<platform::GameObject> unboughtLook;  // shown while not bought
    platform::Ref<platform::GameObject> boughtLook;    // shown once bought
    platform::Ref<platform::ui::Button> buttonCheckSpecial;  // the lock notice over the special item
    platform::Ref<platform::ParticleSystem> VfxGlass, VfxFillCoin, VfxSpecial;

    // ---- state ----
    std::optional<ItemPackShopData> isBought;
    ItemPackShopData itemPackShop;
    int32_t price = 0;
    platform::Ref<ShopItemPackUI> _shopItemPackUI;
    bool isShowWithAds = false;
    bool IsBought = false;
    int32_t index = 0;
    int32_t currentPrice = 0;

    ItemPackShopUI() = default;
    ItemPackShopUI(const ItemPackShopUI& other) = default;

    int32_t LevelUnLock() const { return _levelUnlock; }

    void SetData(int32_t index, const ItemPackShopData& itemPackShop, bool isSpecial, ShopItemPackUI* shopItemPackUI,
                 int32_t theme);
    void CheckStatusButton();
    void UpdateStatusUI(bool isUpdate);
    void ShowIconAds();
    void ShowIconPrice();
    std::string GetPackId() const;
    void OnBuyButtonClick();
    void OnClickPackNormal();
    void OnClickPackSpecial();
    void FillGold(platform::Transform* target, std::function<void()> cb);
    void Fill();
    bool UpdateStatusIsSpecial(int32_t rarity);
    void OnPlayVfXGlass();
    void ActiveVFXSpecial(bool value);
    void ActiveHandTut(bool value);

    void Awake() override;
    void OnEnable() override { CheckStatusButton(); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Log(const char* eventName, const std::string& type, const std::string* reason = nullptr) const;
    bool IsRowOpen() const;

    int32_t _levelUnlock = 0;
    bool bound_ = false;
    Tolm::RequestGate buyAd_;  // the buy button's rewarded request, open until answered
};
