// ShopItemPackUI: the card store's shelf: six horizontal rows (Common .. Ultimate) of one special
// item and nine normal items each, in a vertical scroll view, with each row's "n/10" counter.
// Rows are built at the store's first showing (one item per frame, behind the waiting overlay) and
// kept; later showings re-activate them (five items per frame) and refill them when the collection
// changed (CurrentTheme differs from ThemeSelected). Scrolling brings the current row and its
// first unbought item into view. Every 2 s an unbought item of the current row shines.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "cards/store/item_pack_shop_data.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

class ItemPackShopUI;

class ShopItemPackUI : public platform::Component {
public:
    using Row = std::vector<platform::Ref<ItemPackShopUI>>;
    static constexpr float kScrollSeconds = 0.25f;
    static constexpr float kShineSeconds = 2.0f;

    // The collection the built rows show; another value rebuilds them at the next showing. -1 at
    // the start of every run, and when the shelf moves to the next collection.
    static inline int CurrentTheme = -1;

    // ---- template data ----
    platform::Ref<platform::ui::ScrollRect> _scrollRect;
    platform::Ref<ItemPackShopUI> itemTemplate, specialTemplate;
    // Makes an item under a row's content (the layout's item builder); without one the templates
    // are cloned.
    std::function<ItemPackShopUI*(platform::Transform* parent, bool special)> itemBuilder;
    std::array<platform::Ref<platform::ui::RectTransform>, 6> _contentItemPack;
    std::array<platform::Ref<platform::ui::Text>, 6> numCard;
    // Scales the design's scroll distances (1080 x 1920) to this layout's units.
    float designScale = 0.5f;

    // ---- state ----
    std::array<Row, 6> rows;  // listCardPackCommonUI .. listCardPackUltimateUI
    bool isStart = false;
    float timer = 0;
    Row _listCurrentPack;

    ShopItemPackUI() = default;
    ShopItemPackUI(const ShopItemPackUI& other) = default;

    platform::Routine Show();
    platform::Routine AddItemPackUI(std::vector<ItemPackShopData> data, int32_t indexContent,
                                    std::function<void(Row)> cb);
    platform::Routine RefreshItemPackUI(Row* list, std::vector<ItemPackShopData> data, int32_t indexContent);
    platform::Routine UpdateAllCardPack();
    void UpdateCardPackList(Row& list, int32_t rarity);
    bool IsOpenPackSpecial(int32_t rarity) const;
    void SetUnlockPackSpecial(int32_t rarity);
    void UpdateNumberCardBought(int32_t rarity);
    void ScrollToCardPack(bool isGoto);
    float CalculateTargetYPosition(int32_t cardUnlockCount) const;
    void ScrollToPack(int32_t cardUnlockCount);
    void ScrollToFirstUnboughtItem(int32_t cardPackIndex);
    Row& GetCurrentPack(int32_t rarity);
    // The show routine is running.
    bool Showing() const { return showing_ > 0; }

    void Awake() override { CurrentTheme = -1; }
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    ItemPackShopUI* MakeItem(bool special, int32_t rarity);
    int showing_ = 0;
    int buildTheme_ = 0;  // the collection the rows being made are for
};
