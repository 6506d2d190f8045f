/*
 * Builds, refills and scrolls the shelf through routines that spread their work over frames. Show
 * is the entry: it takes each row's data from RowData, has AddItemPackUI or RefreshItemPackUI turn
 * it into items, then updates the counters, the special items and last the scroll position. Those
 * later steps read what the earlier ones stored in rows, so the order matters. The catalogue's
 * unlock progress picks the current row for both the scrolling and the shine in Update, while its
 * bought list drives the counters. OnDisable hides the items that the next Show brings back.
 */
#include "cards/store/shop_item_pack_ui.h"

#include <algorithm>
#include <string>

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_shelf.h"
#include "cards/progress/data_manager.h"
#include "cards/internal/scoped_count.h"
#include "cards/internal/scoped_waiting.h"
#include "cards/store/item_pack_shop_ui.h"
#include "framework/extensions/extensions.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/tween/ui_tweens.h"

namespace {

// The shelf layout of a row (element 0 of dataItemPack serves every collection).
std::vector<ItemPackShopData> RowData(int32_t rarity) {
    CardDataManager& cards = CardCatalogue::Get();
    // Without shelf data the row comes from the card manager's own list, so the store can still be
    // filled.
    if (cards.dataItemPack.empty()) return CardDataManager::GetItemPackShopList(rarity);
    const DataItemPack& pack = cards.dataItemPack[0];
    const DataItemPack::Row* rows[] = {&pack.itemPackCommonsSO, &pack.itemPackRaresSO,       &pack.itemPackUniquesSO,
                                       &pack.itemPackEpicsSO,   &pack.itemPackLegendariesSO, &pack.itemPackUltimatesSO};
    const DataItemPack::Row& row = *rows[std::clamp(rarity, 0, 5)];
    return {row.begin(), row.end()};
}

}  // namespace

// Rarity indexes the contents unclamped, so it must be 0 to 5. Callers must accept null, which
// comes back when the row has no content or no template is set. A builder takes precedence over
// the templates, and its item is returned without being activated here.
ItemPackShopUI* ShopItemPackUI::MakeItem(bool special, int32_t rarity) {
    platform::ui::RectTransform* content = _contentItemPack[static_cast<std::size_t>(rarity)].Get();
    if (!content) return nullptr;
    if (itemBuilder) return itemBuilder(content, special);
    const ItemPackShopUI* original = special ? specialTemplate.Get() : itemTemplate.Get();
    if (!original) return nullptr;
    ItemPackShopUI* item = platform::Instantiate(*original, content);
    item->gameObject().SetActive(true);
    return item;
}

platform::Routine ShopItemPackUI::Show() {
    const cards_internal::ScopedCount running(showing_);
    cards_internal::ScopedWaiting waiting(false);
    if (isStart) {
        for (Row& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (row[i]) row[i]->gameObject().SetActive(true);
                // Pausing after indexes 0 and 5 gives five items per frame: 6 to 9 of a ten-item
                // row share a frame with index 0 of the next row.
                if (i % 5 == 0) co_yield platform::NextFrame{};
            }
        }
    }
    const int32_t theme = DataManager::Instance()->ThemeSelected();
    if (CurrentTheme != theme) {
        // The rows' collection is taken only once they are all made: a showing cut short (the
        // store hidden at once) builds them again next time, from empty rows.
        buildTheme_ = theme;
        // While isStart is false, a build that was cut short may have left items under the
        // contents. They are destroyed first, or they would stand beside the new ones.
        if (!isStart) {
            for (const auto& content : _contentItemPack) {
                if (content) Extensions::DestroyAllChildren(*content);
            }
        }
        for (int32_t r = 0; r < 6; ++r) {
            if (isStart) {
                platform::Routine refresh = RefreshItemPackUI(&rows[static_cast<std::size_t>(r)], RowData(r), r);
                co_yield std::move(refresh);
            } else {
                platform::Routine add = AddItemPackUI(RowData(r), r, [this, r](Row built) {
                    rows[static_cast<std::size_t>(r)] = std::move(built);
                });
                co_yield std::move(add);
            }
        }
        CurrentTheme = theme;
        isStart = true;
    }
    for (int32_t r = 0; r < 6; ++r) {
        UpdateNumberCardBought(r);
        co_yield platform::NextFrame{};
    }
    platform::Routine update = UpdateAllCardPack();
    co_yield std::move(update);
    // Restarting the timer here keeps the first shine more than kShineSeconds away from the end of
    // the showing.
    timer = platform::Time::TimeSinceStart();
    waiting.Done();
}

platform::Routine ShopItemPackUI::AddItemPackUI(std::vector<ItemPackShopData> data, int32_t indexContent,
                                                std::function<void(Row)> cb) {
    Row list;
    for (int32_t i = 0; i < 10 && i < static_cast<int32_t>(data.size()); ++i) {
        ItemPackShopUI* item = MakeItem(i == 0, indexContent);
        if (item) {
            if (i == 0) {
                // Element 0 is the special item and is numbered 10; the normal items keep their
                // own index, 1 to 9, as their number.
                item->SetData(10, data[0], true, this, buildTheme_);
                item->transform().SetAsFirstSibling();
            } else {
                item->SetData(i, data[static_cast<std::size_t>(i)], false, this, buildTheme_);
                // The hand appears on one item only: the first normal one of the first row, in
                // collection 0.
                item->ActiveHandTut(i == 1 && indexContent == 0 && buildTheme_ == 0);
            }
            list.emplace_back(item);
        }
        co_yield platform::NextFrame{};
    }
    // The row is handed over only when complete, so a build stopped midway leaves the stored row
    // as it was.
    if (cb) cb(std::move(list));
}

// Works on the stored row in place, so the list must outlive the routine. The special item is
// destroyed and made anew, while normal items keep their objects and only take new data. The
// shorter of row and data sets the end.
platform::Routine ShopItemPackUI::RefreshItemPackUI(Row* list, std::vector<ItemPackShopData> data, int32_t indexContent) {
    for (std::size_t i = 0; i < list->size() && i < data.size(); ++i) {
        if (i == 0) {
            if ((*list)[0]) platform::Destroy(&(*list)[0]->gameObject());
            ItemPackShopUI* item = MakeItem(true, indexContent);
            if (item) {
                item->SetData(10, data[0], true, this, buildTheme_);
                // The replacement is made after the normal items already exist, so it has to be
                // moved in front of them.
                item->transform().SetAsFirstSibling();
            }
            (*list)[0] = item;
        } else if ((*list)[i]) {
            (*list)[i]->SetData(static_cast<int32_t>(i), data[i], false, this, buildTheme_);
        }
        co_yield platform::NextFrame{};
    }
}

platform::Routine ShopItemPackUI::UpdateAllCardPack() {
    for (int32_t r = 0; r < 6; ++r) {
        UpdateCardPackList(rows[static_cast<std::size_t>(r)], r);
        co_yield platform::NextFrame{};
    }
    ScrollToCardPack(false);
}

// Items are asked in order until one reports true. A row whose special button can already be
// pressed needs no further work, so it ends the loop at once.
void ShopItemPackUI::UpdateCardPackList(Row& list, int32_t rarity) {
    for (const platform::Ref<ItemPackShopUI>& item : list) {
        if (!list.empty() && list[0] && list[0]->buyButton && list[0]->buyButton->Interactable()) return;
        if (item && item->UpdateStatusIsSpecial(rarity)) return;
    }
}

bool ShopItemPackUI::IsOpenPackSpecial(int32_t rarity) const {
    const std::vector<ItemPackShopData> bought = CardCatalogue::Get().GetListCardBoughtItemShop();
    return std::count_if(bought.begin(), bought.end(), [rarity](const ItemPackShopData& item) {
               // Eight bought items of this rarity give false, nine give true.
               return static_cast<int32_t>(item.RarityCard()) == rarity;
           }) > 8;
}

void ShopItemPackUI::SetUnlockPackSpecial(int32_t rarity) {
    // Clamping keeps the index valid: rarity 6 would address row 5. A row not built yet is left
    // alone.
    Row& row = rows[static_cast<std::size_t>(std::clamp(rarity, 0, 5))];
    if (row.empty() || !row[0]) return;
    if (row[0]->buyButton) row[0]->buyButton->SetInteractable(true);
    row[0]->ActiveVFXSpecial(true);
    ScrollToCardPack(true);
}

void ShopItemPackUI::UpdateNumberCardBought(int32_t rarity) {
    const std::vector<ItemPackShopData> bought = CardCatalogue::Get().GetListCardBoughtItemShop();
    const auto count = std::count_if(bought.begin(), bought.end(), [rarity](const ItemPackShopData& item) {
        return static_cast<int32_t>(item.RarityCard()) == rarity;
    });
    if (const auto& label = numCard[static_cast<std::size_t>(std::clamp(rarity, 0, 5))]) {
        label->SetText(std::to_string(count) + "/" + std::to_string(CardStoreShelf::kItemsPerRow));
    }
}

float ShopItemPackUI::CalculateTargetYPosition(int32_t n) const {
    if (n < 2) return 0;
    if (n <= 4) return static_cast<float>(n) * 550.0f;
    return 1765.0f;
}

void ShopItemPackUI::ScrollToCardPack(bool isGoto) {
    const int32_t n = CardCatalogue::Get().SaveCurrentPackCardUnlock();
    if (!_scrollRect || !_scrollRect->content) return;
    const platform::Ref<ShopItemPackUI> self(this);
    // The distance is in design units: progress 2 gives 2 * 550 = 1100, which a designScale of 0.5
    // turns into 550. The sideways scroll starts only when this one completes, and uses the
    // progress read at the start. The shelf may be gone by then, hence the check of self.
    platform::Tweens::AnchorPosY(*_scrollRect->content, CalculateTargetYPosition(n) * designScale, kScrollSeconds)
        .OnComplete([self, isGoto, n] {
            if (!self) return;
            if (isGoto) self->ScrollToPack(n);
            else self->ScrollToFirstUnboughtItem(n);
        });
}

void ShopItemPackUI::ScrollToPack(int32_t n) {
    if (const auto& content = _contentItemPack[static_cast<std::size_t>(std::clamp(n, 0, 5))]) {
        platform::Tweens::AnchorPosX(*content, 0, kScrollSeconds);
    }
}

void ShopItemPackUI::ScrollToFirstUnboughtItem(int32_t r) {
    platform::ui::RectTransform* content = _contentItemPack[static_cast<std::size_t>(std::clamp(r, 0, 5))].Get();
    if (!content) return;
    platform::Transform* parent = content->Parent();
    std::vector<ItemPackShopUI*> items = (parent ? parent->gameObject() : content->gameObject())
                                             .GetComponentsInChildren<ItemPackShopUI>(true);
    DataManager* store = DataManager::Instance();
    const int32_t rowCounter = CardCatalogue::Get().SaveCurrentPackCardUnlock();
    for (std::size_t position = 0; position < items.size(); ++position) {
        ItemPackShopUI* item = items[position];
        // The loop returns at the first normal item not bought, so position 4 is reached only once
        // the normal items before it are bought. This must stand before the skip below, which
        // passes over bought items.
        if (rowCounter == 0 && position == 4 && item->isBought && store->IndexItemBought() == 0) {
            store->SetIndexItemBought(1);
        }
        // isBought is an optional, so holding a record at all counts as bought; it is a different
        // member from the flag IsBought that Update reads.
        if (item->isSpecial || item->isBought) continue;
        // Position 0 is normally the special item, so position 1 needs no shift. Position 3 gives
        // (3 - 1) * -250 * 0.5 = -250 at a designScale of 0.5. If nothing is left to buy, the row
        // stays where it is.
        const float x = position == 0 ? 0.0f : (static_cast<float>(position) - 1.0f) * -250.0f * designScale;
        platform::Tweens::AnchorPosX(*content, x, kScrollSeconds);
        return;
    }
}

ShopItemPackUI::Row& ShopItemPackUI::GetCurrentPack(int32_t rarity) {
    // Any rarity outside 1 to 5 falls back to the first row, so the index is valid for every
    // input.
    return rows[static_cast<std::size_t>(rarity >= 1 && rarity <= 5 ? rarity : 0)];
}

void ShopItemPackUI::Update() {
    if (platform::Time::TimeSinceStart() - timer <= kShineSeconds) return;
    // Reset before the row is examined, so a row with nothing left to shine is looked at again
    // only after the next interval, not every frame.
    timer = platform::Time::TimeSinceStart();
    _listCurrentPack.clear();
    for (const auto& item : GetCurrentPack(CardCatalogue::Get().SaveCurrentPackCardUnlock())) {
        if (item && !item->IsBought) _listCurrentPack.push_back(item);
    }
    if (_listCurrentPack.empty()) return;
    // The pick is used directly as an index, so the upper bound must be exclusive; the empty check
    // above guarantees at least one candidate.
    const int pick = platform::Engine::Current().Random().Range(0, static_cast<int>(_listCurrentPack.size()));
    _listCurrentPack[static_cast<std::size_t>(pick)]->OnPlayVfXGlass();
}

void ShopItemPackUI::OnDisable() {
    for (Row& row : rows) {
        for (const auto& item : row) {
            // Hidden one by one, so that Show can bring them back in small groups instead of all
            // in one frame.
            if (item) item->gameObject().SetActive(false);
        }
    }
}

void ShopItemPackUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_scrollRect);
    map.Remap(itemTemplate);
    map.Remap(specialTemplate);
    for (auto& content : _contentItemPack) map.Remap(content);
    for (auto& label : numCard) map.Remap(label);
}
