// ShopDialog: the shop, one vertically scrolling page: the real-money offers (title row, starter
// pack, VIP pack, weekly subscription, remove ads), the daily combo's tile, the card packs sold for
// gems with the one-time free pack, and the gem section with the daily gem and gold tiles and the
// gem and gold packs. The bottom bar's back button returns home.
//
// Activation, in this order: the "shop" banner, ShowData, listening for taken offers, the
// subscription's daily check, the combo tile told, the gem and gold counters shown over the page.
// ShowData hides the sections of offers the player holds (ShopRules::VisibleSections) and lays
// the page out again at once; 0.5 s after one of the shop's own offers is taken it runs again. GotoFreePack and GotoGemPack scroll the page to the
// card pack and the gem section. The layout is built by HomeLayouts::BuildShopDialog.
#pragma once

#include "cards/progress/e_pack_id.h"
#include "framework/dialog/dialog.h"
#include "home/hub/bottom_controls.h"
#include "home/combo/combo_shop_item.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/rect_transform.h"
#include "services/core/sdk_event.h"

class ShopDialog : public Tolm::Dialog {
public:
    static constexpr const char* kBannerPlacement = "shop";
    static constexpr float kRefreshAfterOfferSeconds = 0.5f;
    static constexpr float kScrollSeconds = 0.25f;

    // ---- scene data (wired by the layout) ----
    platform::Ref<BottomControls> _bottomControls;
    platform::Ref<platform::ui::RectTransform> _shopContent;  // carries a content-size fitter
    platform::Ref<platform::GameObject> _titlePacks, _starterPack, _vipPack, _subscriptionPack, _removeAdPack;
    platform::Ref<platform::GameObject> _comboShopItem;  // the combo tile's slot
    platform::Ref<ComboShopItem> _comboTile;              // the daily combo's tile, in that slot
    platform::Ref<platform::ui::RectTransform> _tfPack, _tfGem;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Shows the offer sections the player does not hold yet and lays the page out at once.
    void ShowData();
    // Whether a taken offer is one of the shop's own (ShopRules::IsShopOffer).
    bool IsShowData(EPackId id) const;
    // Scrolls to the card packs at once / to the gem section in 0.25 s.
    void GotoFreePack();
    void GotoGemPack();

private:
    void OnOfferTaken(EPackId id);
    // Lays the page out now; the vertical anchored position of `anchor` in the content.
    float AnchorY(platform::ui::RectTransform* anchor);

    SdkEvent<EPackId>::Token offerToken_ = 0;
    bool bound_ = false;
};
