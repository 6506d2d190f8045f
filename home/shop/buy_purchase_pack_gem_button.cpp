/*
 * Pays a daily reward in one of two modes, held in isClaimFree: a free claim or a rewarded ad.
 * Start picks the mode from the stored claim time, UpdateUI draws the amount and artwork for it,
 * and a tap acts on it. A free claim stores its time and switches the tile to ad mode; a watched
 * ad leaves the stored time alone, so it doesn't delay the next free claim.
 */
#include "home/shop/buy_purchase_pack_gem_button.h"

#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/shop/shop_rules.h"
#include "platform/engine.h"
#include "platform/prefs.h"

int BuyPurchasePackGemButton::Amount() const { return ShopRules::ClaimAmount(isClaimFree); }

void BuyPurchasePackGemButton::Awake() {
    if (bound_ || !_buyButton) return;
    bound_ = true;
    _buyButton->onClick.AddListener([self = platform::Ref<BuyPurchasePackGemButton>(this)] {
        if (self) self->OnBuyButtonClicked();
    });
}

void BuyPurchasePackGemButton::Start() {
    isClaimFree = !IsNewDayFree();
    UpdateUI();
}

// Const for the tile, but it may write the prefs: a stored time ahead of the clock is replaced by
// now and the claim counts as taken. With a stored time three days ahead, the free claim returns
// 24 hours from this call instead of after four days.
bool BuyPurchasePackGemButton::IsNewDayFree() const {
    const platform::DateTime now = platform::Engine::Current().Clock().LocalNow();
    const std::string stored = platform::Prefs::GetString(StoredKey(), "");
    if (std::optional<std::string> kept = ShopRules::ClaimTimeToKeep(stored, now)) {
        platform::Prefs::SetString(StoredKey(), *kept);
        return false;
    }
    return ShopRules::IsNewDayFree(stored, now);
}

void BuyPurchasePackGemButton::UpdateUI() {
    // Only the shown number is scaled: 5 gold units read as 50, while Give receives the 5.
    const int shown = isPackGold ? Amount() * ResData::MulNumVisualGold : Amount();
    if (_countGem) _countGem->SetText(std::to_string(shown));
    const std::size_t mode = isClaimFree ? 1 : 0;
    for (std::size_t i = 0; i < objFreeOrAds.size(); ++i)
        if (objFreeOrAds[i]) objFreeOrAds[i]->SetActive(i == mode);
    if (imgBgFreeOrAds && bgFreeOrAds[mode]) imgBgFreeOrAds->SetSprite(bgFreeOrAds[mode]);
}

void BuyPurchasePackGemButton::OnBuyButtonClicked() {
    if (isClaimFree) {
        // One ad at a time, each answer paid once.
        std::optional<Tolm::RequestGate::Ticket> ticket = claimAd_.Open();
        if (!ticket) return;
        GlobalManager::Ads().ShowRewarded(kAdPlacement, true, [self = platform::Ref<BuyPurchasePackGemButton>(this),
                                                               ticket = *ticket](Vexlo::Data::AdShowStatus status,
                                                                                 bool isEarned) mutable {
            // Answer is called before the tile is tested, so the ticket is answered even when the
            // tile is gone by the time the ad ends.
            if (!ticket.Answer() || !self) return;
            if (status == Vexlo::Data::AdShowStatus::ShowOk && isEarned) {
                // Uses the ad constant, not Amount(), so the payout doesn't depend on the tile's
                // mode when the answer arrives.
                self->Give(ShopRules::kAdClaimAmount);
                self->UpdateUI();
            } else {
                GlobalManager::ShowNotiRewardAd(status);
            }
        });
        return;
    }
    {
        // The reward and the claim's time in one commit: a stop between them offered it again.
        platform::PrefsTransaction claim;
        Give(Amount());
        platform::Prefs::SetString(StoredKey(),
                                   ShopRules::FormatClaimTime(platform::Engine::Current().Clock().LocalNow()));
        platform::Prefs::Save();
    }
    isClaimFree = true;
    UpdateUI();
}

// Takes units, never the shown gold number. The counter does the adding when it can be shown; the
// direct write to ResData is the fallback, so an amount is added by one path, not both.
void BuyPurchasePackGemButton::Give(int amount) {
    if (isPackGold) {
        if (GoldUI* gold = Tolm::DialogManager::Show<GoldUI>()) return gold->AddGold(amount, 0, {}, true);
        ResData::SetGold(ResData::Gold() + amount);
    } else {
        if (GemUI* gems = Tolm::DialogManager::Show<GemUI>()) return gems->AddGem(amount, 0, true);
        ResData::SetGem(ResData::Gem() + amount);
    }
}

void BuyPurchasePackGemButton::RemapReferences(const platform::CloneMap& map) {
    map.Remap(imgBgFreeOrAds);
    map.Remap(_buyButton);
    map.Remap(_countGem);
    for (auto& object : objFreeOrAds) map.Remap(object);
}
