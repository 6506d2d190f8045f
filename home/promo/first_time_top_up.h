// FirstTimeTopUp: the first top-up reward: a limited card given once to a player who has made a
// purchase. Before any purchase its button opens the shop instead (the reward needs a top-up).
// Claiming adds the card to the collection and shows it in a reward popup.
#pragma once

#include "home/promo/base_promo.h"
#include "platform/ui/text.h"

class FirstTimeTopUp : public BasePromo {
public:
    static constexpr const char* kDescription = "Make your first top-up and get this limited card for free!";
    static constexpr const char* kClaimedDescription = "Thank you for your top-up! Your limited card is waiting.";
    static constexpr const char* kCaptionTopUp = "Top up";
    static constexpr const char* kCaptionClaim = "Claim";

    platform::Ref<platform::ui::Text> _txtDescription;
    platform::Ref<platform::ui::Text> _txtBuy;

    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void OnBuyPack() override;
    void OnBuyPackSuccess() override;
};
