#include "home/shop/free_pack.h"

#include "home/app/global_manager.h"
#include "platform/prefs.h"

void FreePack::Awake() {
    if (bound_ || !_buyButton) return;
    bound_ = true;
    _buyButton->onClick.AddListener([self = platform::Ref<FreePack>(this)] {
        if (self) self->OnBuyButtonClicked();
    });
}

void FreePack::OnBuyButtonClicked() {
    // A second tap in the same frame finds the pack taken.
    if (GemPack::isBuyGemPack()) return;
    const int rarity = static_cast<int>(_ePackCardId);
    const RewardType kind = rarity >= 0 && rarity <= 5 ? RewardKinds::PackOf(_ePackCardId) : RewardType::PackCommon;
    {
        platform::PrefsTransaction take;  // the kept pack and the taken flag in one commit
        GlobalManager::ShowAndSaveRewardClaimPopup({{kind, 1}}, "", 1);
        GemPack::SetIsBuyGemPack(true);
        platform::Prefs::Save();
    }
    if (gemPack) gemPack->Init();
}

void FreePack::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_buyButton);
    map.Remap(_txtPrice);
    map.Remap(_txtQuantity);
    map.Remap(_imageIcon);
    map.Remap(gemPack);
}
