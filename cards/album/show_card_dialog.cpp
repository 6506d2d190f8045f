/*
 * Lays out the album for one collection and keeps its long list cheap to scroll. Fill, a routine
 * spread over frames, stacks a section per rarity, builds or reuses rows of three cells, and
 * leaves the rows hidden until a window of them is switched on. OnChangeValue then moves that
 * window, held in topMostCellIndex and bottomMostCellIndex, along listRow as the content scrolls.
 * Separately, Awake renews the daily unlock counters kept in Prefs, GenCard raises them and
 * CheckLimitCard reads them.
 */
#include "cards/album/show_card_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/album/card_detail.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/data_manager.h"
#include "cards/album/empty_card.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/album/group_card.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/internal/scoped_count.h"
#include "cards/internal/scoped_waiting.h"
#include "cards/album/item_card_infor.h"
#include "cards/album/album_card_infor_ui.h"
#include "cards/album/row_pref.h"
#include "cards/room/shelfs_dialog.h"
#include "cards/album/tab_ctrl.h"
#include "cards/album/watch_ads_panel.h"
#include "platform/calendar.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/time.h"

namespace {

// Compares by pointer. Reused cells hand back the same EmptyCard on a refill, and listCardEmpty is
// not emptied between fills, so a plain append would pile up duplicates.
template <class T>
void AddOnce(std::vector<platform::Ref<T>>& list, T* item) {
    if (std::find_if(list.begin(), list.end(), [item](const platform::Ref<T>& e) { return e.Get() == item; }) == list.end()) {
        list.emplace_back(item);
    }
}

}  // namespace

// These counters live in Prefs with no cached copy, so they outlast a restart; a missing key reads
// as 0.
int32_t ShowCardDialog::CountUnlockCommon() { return platform::Prefs::GetInt("count_unlock_common", 0); }
void ShowCardDialog::SetCountUnlockCommon(int32_t value) { platform::Prefs::SetInt("count_unlock_common", value); }
int32_t ShowCardDialog::CountUnlockEpic() { return platform::Prefs::GetInt("count_unlock_Epic", 0); }
void ShowCardDialog::SetCountUnlockEpic(int32_t value) { platform::Prefs::SetInt("count_unlock_Epic", value); }
int32_t ShowCardDialog::CountUnlockLegend() { return platform::Prefs::GetInt("count_unlock_legend", 0); }
void ShowCardDialog::SetCountUnlockLegend(int32_t value) { platform::Prefs::SetInt("count_unlock_legend", value); }
int32_t ShowCardDialog::DaySaveUnlockCard() { return platform::Prefs::GetInt("day_save_unlock_card", 0); }
void ShowCardDialog::SetDaySaveUnlockCard(int32_t value) { platform::Prefs::SetInt("day_save_unlock_card", value); }

void ShowCardDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<ShowCardDialog> self(this);
    if (_btnBack) _btnBack->onClick.AddListener([self] {
        if (!self) return;
        cards_internal::LogEvent("collection_screen_click", {{"ui_name", std::string("back")}});
        self->Hide();
        cards_internal::ShowDialog<ShelfsDialog>(false);
    });
    if (_btnCardStore) _btnCardStore->onClick.AddListener([] {
        cards_internal::LogEvent("collection_screen_click", {{"ui_name", std::string("card_store")}});
        cards_internal::ShowDialog<CardStoreDialog>(true);
    });
    if (nextBtn) nextBtn->onClick.AddListener([self] {
        if (self) self->SelectCollection(true);
    });
    if (prevBtn) prevBtn->onClick.AddListener([self] {
        if (self) self->SelectCollection(false);
    });
    if (cardInfoClose) cardInfoClose->onClick.AddListener([self] {
        if (self && self->cardInfoPanel) self->cardInfoPanel->SetActive(false);
    });
    if (scroll) scroll->onValueChanged.AddListener([self](platform::Vector2) {
        if (!self) return;
        self->OnChangeValue();
        if (self->tabCtrl) self->tabCtrl->OnChangeValue();
    });
    // Today's caps start again on a later local date; only here, so a run past midnight keeps them.
    // A stored date later than today (the clock went back) counts as today: the caps stay used.
    const platform::DateTime today = cards_internal::LocalNow().Date();
    const std::optional<platform::DateTime> last = platform::calendar::FromDateNumber(DaySaveUnlockCard());
    // A stored number that yields no date also resets the counters.
    if (!last || platform::calendar::IsNewDay(*last, today)) {
        SetCountUnlockCommon(0);
        SetCountUnlockEpic(0);
        SetCountUnlockLegend(0);
    }
    // Written even when nothing was reset. After the clock went back from the 10th to the 8th, the
    // 8th is stored, and the caps renew on the 9th.
    SetDaySaveUnlockCard(platform::calendar::DateNumber(today));
}

void ShowCardDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    CardScreenServices::Ads().ShowBanner("show_card_dialog");
    if (FillCardCtrl* room = FillCardCtrl::Find()) {
        // Remembered so that OnDisable can switch back on the room hidden here; with no room found
        // it has nothing to restore.
        hiddenRoom_ = room;
        room->gameObject().SetActive(false);
    }
    CardScreenServices::Shell().ShowCurrencyBars(true);
}

void ShowCardDialog::OnDisable() {
    // Must run before ClearAsset, which empties listCardUI and would leave this loop nothing to
    // hide.
    for (const auto& tile : listCardUI) {
        if (tile) tile->gameObject().SetActive(false);
    }
    ClearAsset();
    if (hiddenRoom_) hiddenRoom_->gameObject().SetActive(true);
    hiddenRoom_ = {};
    for (const auto& empty : listCardEmpty) {
        if (empty) empty->gameObject().SetActive(false);
    }
    if (cardInfoPanel) cardInfoPanel->SetActive(false);
    if (watchAdsPanel) watchAdsPanel->gameObject().SetActive(false);
}

void ShowCardDialog::FillData(std::function<void()> cb) {
    if (gameObject().ActiveInHierarchy()) {
        StartRoutine(Fill(std::move(cb)));
    } else if (cb) {
        // The routine needs an active dialog. Without one nothing is filled, but the callback
        // still runs, so a caller waiting on it goes on.
        cb();
    }
}

void ShowCardDialog::ClearAsset() {
    for (const auto& tile : listCardUI) {
        if (tile) tile->ClearAsset();
    }
    // The tiles stay in their cells; Fill lists again those it uses.
    listCardUI.clear();
}

platform::Routine ShowCardDialog::Fill(std::function<void()> cb) {
    // This and the waiting object below live in the routine's frame, so they last across its
    // yields until it ends or is destroyed.
    const cards_internal::ScopedCount running(filling_);
    // Turns scroll handling off, since OnChangeValue indexes listRow, which is emptied and rebuilt
    // over several frames below.
    isChangeValue = false;
    cards_internal::ScopedWaiting waiting(true);
    ClearAsset();
    CheckStatusBtn();
    CardDataManager& cards = CardCatalogue::Get();
    // currTheme counts from 0 and themeCard from 1, so 0 gives collection 1, and 1 or more gives
    // collection 2.
    const int32_t theme = std::clamp(cards.currTheme() + 1, 1, 2);
    float height = 0;
    // With ThemeSelected at 0, collection 2 is locked (0 + 1 < 2); at 1 it is open.
    const bool locked = DataManager::Instance()->ThemeSelected() + 1 < theme;
    // Cut to a whole number, so a row 210.7 high is spaced at 210.
    const float rowHeight = rowPref ? std::trunc(static_cast<platform::ui::RectTransform&>(rowPref->transform()).Size().y) : 0;
    // Only a change of collection jumps back to the top; refilling the same one keeps the scroll
    // position.
    if (prevTheme != theme && content) {
        content->SetAnchoredPosition({0, 0});
        _recyclableViewBounds = platform::Bounds();
        _prevAnchoredPos = content->AnchoredPosition();
        SetRecyclingBounds();
    }
    listRow.clear();
    std::array<int, 6> sectionTops{};
    for (std::size_t i = 0; i < cardGroup.size(); ++i) {
        GroupCard* group = cardGroup[i].Get();
        if (!group) continue;
        const int32_t rarity = static_cast<int32_t>(i);
        std::vector<std::shared_ptr<CardDataSO>> list;
        for (const auto& card : cards.GetAllCardWithRarityBase(rarity)) {
            if (card->themeCard == theme) list.push_back(card);
        }
        // The collection's entries by id; a second record of an id is left out.
        std::map<std::string, std::shared_ptr<CardDataSO>> owned;
        for (const auto& entry : cards.ListCardsUnlock) {
            if (entry && entry->GetRarityFinal() == rarity && entry->themeCard == theme) owned.emplace(entry->ID, entry);
        }
        // Hides rows left from an earlier fill: if a section had four rows and now needs two, the
        // other two stay off.
        group->Clear();
        RowPref* row = nullptr;
        for (std::size_t j = 0; j < list.size(); ++j) {
            // A new row begins at each third card: j = 7 falls in row k = 2, cell 1. rowPref must
            // be set even when rowBuilder makes the rows.
            if (j % 3 == 0 && rowPref && group->content) {
                const std::size_t k = j / 3;
                platform::ui::RectTransform& sectionContent = *group->content;
                // The content's last child is not a row, so it is never offered for reuse: with 3
                // children, k = 0 and 1 are reused and k = 2 makes a new row.
                platform::Transform* reuse = k + 1 < sectionContent.ChildCount() ? &sectionContent.GetChild(k) : nullptr;
                row = reuse ? reuse->GetComponent<RowPref>() : nullptr;
                if (!row) row = rowBuilder ? rowBuilder(&sectionContent) : platform::Instantiate(*rowPref, &sectionContent);
                // Hidden before its tiles are filled, because SetInfo would start the portrait
                // load at once on an active tile. Hidden tiles fetch theirs when the row is shown.
                row->gameObject().SetActive(false);
                // Puts a new row ahead of the content's closing child, keeping that child last for
                // the next fill.
                row->transform().SetSiblingIndex(k);
                // Switches the three cells off, and those with a card are switched on below, so 7
                // cards leave one cell showing in the third row.
                row->Clear();
                auto& rect = static_cast<platform::ui::RectTransform&>(row->transform());
                // Rows go downward from a 20 unit margin: with rowHeight 210, row 2 sits at -440.
                rect.SetAnchoredPosition({0, -static_cast<float>(k) * rowHeight - 20});
                listRow.emplace_back(&rect);
            }
            if (!row) continue;
            ItemCardInfor* cell = row->itemCard[j % 3].Get();
            if (!cell) continue;
            cell->gameObject().SetActive(true);
            if (cell->txtIndexCard) {
                char number[16];
                std::snprintf(number, sizeof number, "%02zu", j + 1);
                cell->txtIndexCard->SetText(number);
            }
            const std::shared_ptr<CardDataSO>& card = list[j];
            auto mine = owned.find(card->ID);
            if (mine != owned.end() && (tileBuilder || AlbumCardInforUI_)) {
                AlbumCardInforUI* tile = tileBuilder ? cell->GetItemCard(tileBuilder) : cell->GetItemCard(*AlbumCardInforUI_);
                // The tile gets the player's own record, with its final rarity, stars and stats,
                // while a missing card gets the catalogue's entry.
                tile->SetInfo(mine->second, false, true);
                AddOnce(listCardUI, tile);
            } else if (emptyBuilder || cardEmpty) {
                EmptyCard* empty = emptyBuilder ? cell->GetEmptyCard(emptyBuilder) : cell->GetEmptyCard(*cardEmpty);
                empty->Init(card, locked);
                AddOnce(listCardEmpty, empty);
            }
            // Spreads the work over frames: a section of 12 cards pauses after the 1st, 6th and
            // 11th.
            if (j % 5 == 0) co_yield platform::NextFrame{};
        }
        if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&group->transform())) {
            rect->SetAnchoredPosition({0, -height});
        }
        // Kept as a positive distance from the top, for the tabs.
        sectionTops[i] = static_cast<int>(height);
        // 7 cards need 3 rows, so with rowHeight 210 the content is 660 high; an empty section
        // still takes 30.
        const float rows = std::ceil(static_cast<float>(list.size()) / 3.0f);
        height += group->FillData(static_cast<int>(owned.size()), static_cast<int>(list.size()), rowHeight * rows + 30);
        co_yield platform::NextFrame{};
    }
    if (tabCtrl) {
        (theme == 2 ? tabCtrl->posCollection_2 : tabCtrl->posCollection_1) = sectionTops;
        tabCtrl->ChangeCollection(cards.currTheme());
    }
    if (prevTheme != theme) {
        // Updated only now because the test near the start compares against the collection laid
        // out before. The window goes back to the first rows.
        prevTheme = theme;
        topMostCellIndex = 0;
        bottomMostCellIndex = kWindowRows - 1;
    }
    const int last = static_cast<int>(listRow.size()) - 1;
    // Fits the window to the rows there are: with 2 rows bottom is at most 1; with none it is -1
    // and the loop below does not run.
    bottomMostCellIndex = std::min(bottomMostCellIndex, last);
    topMostCellIndex = std::clamp(topMostCellIndex, 0, std::max(0, last));
    // Showing a row sets off the portrait loads its tiles still owe, so rows come on one per
    // frame.
    for (int k = topMostCellIndex; k <= bottomMostCellIndex && k <= last; ++k) {
        if (listRow[static_cast<std::size_t>(k)]) listRow[static_cast<std::size_t>(k)]->gameObject().SetActive(true);
        co_yield platform::NextFrame{};
    }
    if (content) content->SetSizeDelta({content->SizeDelta().x, height});
    waiting.Done([] { CardScreenServices::Ads().ShowBanner("card_list"); });
    isChangeValue = true;
    if (cb) cb();
}

void ShowCardDialog::SetRecyclingBounds() {
    if (!Viewport) return;
    const auto corners = Viewport->GetWorldCorners();
    // The view is widened by this share of its height at both ends, so rows switch on before they
    // scroll into sight. At 0.2, a view 1000 high gains 200 above and 200 below.
    const float threshold = RecyclingThreshold * (corners[2].y - corners[0].y);
    _recyclableViewBounds.SetMinMax({corners[0].x, corners[0].y - threshold, 0},
                                    {corners[2].x, corners[2].y + threshold, 0});
}

void ShowCardDialog::OnChangeValue() {
    if (!isChangeValue || !content) return;
    // Soon after a shift the event is skipped, and _prevAnchoredPos is left alone, so the skipped
    // movement still counts in the next dy.
    if (platform::Time::TimeSinceStart() - timeChange < kRecycleSeconds) return;
    const float dy = content->AnchoredPosition().y - _prevAnchoredPos.y;
    SetRecyclingBounds();
    const int last = static_cast<int>(listRow.size()) - 1;
    auto row = [this](int k) -> platform::ui::RectTransform* { return listRow[static_cast<std::size_t>(k)].Get(); };
    // Loops because one event can cross several rows. Both indices move together, so the window
    // keeps its size: rows 0 to 4 become 1 to 5.
    while (last >= 0 && bottomMostCellIndex <= last && topMostCellIndex >= 0) {
        platform::ui::RectTransform* bottom = row(bottomMostCellIndex);
        platform::ui::RectTransform* top = row(topMostCellIndex);
        if (!bottom || !top) break;
        // Content moving up: once the last shown row has risen past the widened view's lower edge,
        // the next row is needed.
        if (dy > 0 && bottom->GetWorldCorners()[1].y > _recyclableViewBounds.min().y) {
            // The last row is already shown; going on would index past listRow.
            if (bottomMostCellIndex >= last) break;
            top->gameObject().SetActive(false);
            ++topMostCellIndex;
            ++bottomMostCellIndex;
            row(bottomMostCellIndex)->gameObject().SetActive(true);
            timeChange = platform::Time::TimeSinceStart();
        } else if (dy < 0 && top->GetWorldCorners()[0].y < _recyclableViewBounds.max().y && topMostCellIndex >= 1) {
            bottom->gameObject().SetActive(false);
            --topMostCellIndex;
            --bottomMostCellIndex;
            row(topMostCellIndex)->gameObject().SetActive(true);
            timeChange = platform::Time::TimeSinceStart();
        } else {
            break;
        }
    }
    _prevAnchoredPos = content->AnchoredPosition();
}

void ShowCardDialog::SelectCollection(bool isNext) {
    CardDataManager& cards = CardCatalogue::Get();
    // Set before FillData, because Fill and CheckStatusBtn read currTheme to choose what they
    // show.
    cards.SetCurrTheme(std::clamp(cards.currTheme() + (isNext ? 1 : -1), 0, 1));
    FillData();
    cards_internal::LogEvent("collection_screen_click", {{"ui_name", std::string("collection_") + (isNext ? "next" : "prev")}});
}

void ShowCardDialog::CheckStatusBtn() {
    const int32_t theme = CardCatalogue::Get().currTheme();
    // There are two collections, so exactly one arrow applies: index 0 offers next, index 1 offers
    // previous and is labelled "Collection 02".
    if (nextBtn) nextBtn->gameObject().SetActive(theme <= 0);
    if (prevBtn) prevBtn->gameObject().SetActive(theme > 0);
    if (_txtCollection) _txtCollection->SetText("Collection 0" + std::to_string(theme + 1));
    if (tabCtrl) tabCtrl->ChangeCollection(theme);
}

// True means the day's allowance is used up: three cards for rarities below 3 together, two of
// rarity 3, one of rarity 4. Rarity 5 has no cap here.
bool ShowCardDialog::CheckLimitCard(int32_t rarity) const {
    if (rarity < 3) return CountUnlockCommon() > 2;
    if (rarity == 3) return CountUnlockEpic() > 1;
    if (rarity == 4) return CountUnlockLegend() > 0;
    return false;
}

void ShowCardDialog::ShowWatchAdsDetail(std::shared_ptr<CardDataSO> cardDataSO, EmptyCard* emptyTf) {
    if (!watchAdsPanel || !cardDataSO) return;
    // Worked out before the call below, which moves cardDataSO away; among its arguments the order
    // would not be fixed.
    const bool limit = CheckLimitCard(cardDataSO->GetRarityFinal());
    watchAdsPanel->SetInfo(std::move(cardDataSO), emptyTf, limit);
}

// Swaps the missing card for an owned tile in its own cell, without a refill. With a null emptyTf
// no tile is made, but the sound plays and the counter still rises.
void ShowCardDialog::GenCard(std::shared_ptr<CardDataSO> cardDataSO, EmptyCard* emptyTf) {
    if (!cardDataSO) return;
    ItemCardInfor* cell = emptyTf ? emptyTf->GetComponentInParent<ItemCardInfor>(true) : nullptr;
    if (cell && (tileBuilder || AlbumCardInforUI_)) {
        AlbumCardInforUI* tile = tileBuilder ? cell->GetItemCard(tileBuilder) : cell->GetItemCard(*AlbumCardInforUI_);
        // The portrait is asked for right away, unlike in Fill, where it waits for the row to be
        // shown.
        tile->SetInfo(cardDataSO, false, false);
        AddOnce(listCardUI, tile);
        if (fxUnlock) {
            fxUnlock->transform().SetPosition(tile->transform().Position());
            fxUnlock->Play();
        }
    }
    cards_internal::PlayOneShot("pack_buy");
    const int32_t rarity = cardDataSO->GetRarityFinal();
    // These rarity groups must match those in CheckLimitCard, or an unlock would use up the wrong
    // cap.
    if (rarity < 3) SetCountUnlockCommon(CountUnlockCommon() + 1);
    else if (rarity == 3) SetCountUnlockEpic(CountUnlockEpic() + 1);
    else if (rarity == 4) SetCountUnlockLegend(CountUnlockLegend() + 1);
}

void ShowCardDialog::ShowCardInfo(std::shared_ptr<CardDataSO> card) {
    if (!cardInfoPanel || !card) return;
    // Activated first, because CardDetail fetches its portrait only while active.
    cardInfoPanel->SetActive(true);
    if (cardInfoDetail) cardInfoDetail->FillData(std::move(card));
}

void ShowCardDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBack);
    map.Remap(_btnCardStore);
    map.Remap(AlbumCardInforUI_);
    map.Remap(cardEmpty);
    map.Remap(rowPref);
    for (auto& group : cardGroup) map.Remap(group);
    map.Remap(tabCtrl);
    map.Remap(watchAdsPanel);
    map.Remap(fxUnlock);
    map.Remap(nextBtn);
    map.Remap(prevBtn);
    map.Remap(content);
    map.Remap(scroll);
    map.Remap(_txtCollection);
    map.Remap(Viewport);
    map.Remap(cardInfoPanel);
    map.Remap(cardInfoDetail);
    map.Remap(cardInfoClose);
}
