// Folder cards/album: the album of a collection's cards, by rarity, with the detail view and the unlock
// panel of a missing card. Road: the collection room (FillCardCtrl) and the shelf screen
// (ShelfsDialog) show ShowCardDialog.
//
// ShowCardDialog: the album: a long vertical list of the shown collection's cards, one section per
// rarity (GroupCard) of rows of three cells; an owned card shows as its tile (tap: its detail), a
// missing card as an empty card that can be unlocked by rewarded ads or gems (WatchAdsPanel). It
// keeps today's caps on unlocks (below Epic together 3, Epic 2, Legendary 1; reset when the album
// is made on a later date), pages between the two collections, and keeps only a window of rows
// active while scrolling (eight at the start; rows swapped as they leave the viewport grown by 20 %
// of its height above and below, at most one swap per 0.2 s of game time).
//
// The fill runs behind the long waiting overlay in slices (a frame after the cards at positions 0,
// 5, 10... of each section and after each section). A collection holding two records of one id
// shows the first and counts the id once. The layout is built by CardLayouts::BuildShowCardDialog.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "framework/dialog/dialog.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/math/bounds.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

class CardDetail;
class EmptyCard;
class FillCardCtrl;
class GroupCard;
class AlbumCardInforUI;
class RowPref;
class TabCtrl;
class WatchAdsPanel;

class ShowCardDialog : public Tolm::Dialog {
public:
    static constexpr int kWindowRows = 8;
    static constexpr float kRecycleSeconds = 0.2f;

    // ---- scene data ----
    platform::Ref<platform::ui::Button> _btnBack, _btnCardStore;  // the bottom bar's back and special button
    platform::Ref<AlbumCardInforUI> AlbumCardInforUI_;
    platform::Ref<EmptyCard> cardEmpty;
    platform::Ref<RowPref> rowPref;
    // Builders of a row, an owned tile and a missing card (the layout's); without them the
    // templates above are cloned.
    std::function<RowPref*(platform::Transform*)> rowBuilder;
    std::function<AlbumCardInforUI*(platform::Transform*)> tileBuilder;
    std::function<EmptyCard*(platform::Transform*)> emptyBuilder;
    std::array<platform::Ref<GroupCard>, 6> cardGroup;
    platform::Ref<TabCtrl> tabCtrl;
    platform::Ref<WatchAdsPanel> watchAdsPanel;
    platform::Ref<platform::ParticleSystem> fxUnlock;
    platform::Ref<platform::ui::Button> nextBtn, prevBtn;
    platform::Ref<platform::ui::RectTransform> content;
    platform::Ref<platform::ui::ScrollRect> scroll;
    platform::Ref<platform::ui::Text> _txtCollection;
    platform::Ref<platform::ui::RectTransform> Viewport;
    platform::Ref<platform::GameObject> cardInfoPanel;  // an owned card's detail
    platform::Ref<CardDetail> cardInfoDetail;
    platform::Ref<platform::ui::Button> cardInfoClose;
    float RecyclingThreshold = 0.2f;

    // ---- state ----
    platform::Bounds _recyclableViewBounds;
    platform::Vector2 _prevAnchoredPos;
    int topMostCellIndex = 0;
    int bottomMostCellIndex = 0;
    int prevTheme = -1;
    bool isChangeValue = false;
    float timeChange = 0;
    std::vector<platform::Ref<AlbumCardInforUI>> listCardUI;
    std::vector<platform::Ref<EmptyCard>> listCardEmpty;
    std::vector<platform::Ref<platform::ui::RectTransform>> listRow;

    ShowCardDialog() = default;
    ShowCardDialog(const ShowCardDialog& other) = default;

    // ---- stored counters ----
    static int32_t CountUnlockCommon();
    static void SetCountUnlockCommon(int32_t value);
    static int32_t CountUnlockEpic();
    static void SetCountUnlockEpic(int32_t value);
    static int32_t CountUnlockLegend();
    static void SetCountUnlockLegend(int32_t value);
    static int32_t DaySaveUnlockCard();
    static void SetDaySaveUnlockCard(int32_t value);

    void Show(Action onShow = {}) override;
    // Starts the fill; `cb` runs when it ends.
    void FillData(std::function<void()> cb = {});
    void ShowWatchAdsDetail(std::shared_ptr<CardDataSO> cardDataSO, EmptyCard* emptyTf);
    bool CheckLimitCard(int32_t rarity) const;
    void GenCard(std::shared_ptr<CardDataSO> cardDataSO, EmptyCard* emptyTf);
    void SelectCollection(bool isNext);
    void CheckStatusBtn();
    void ClearAsset();
    void OnChangeValue();
    void SetRecyclingBounds();
    // An owned card's detail.
    void ShowCardInfo(std::shared_ptr<CardDataSO> card);
    // The fill routine is running.
    bool Filling() const { return filling_ > 0; }

    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine Fill(std::function<void()> cb);
    bool bound_ = false;
    int filling_ = 0;
    platform::Ref<FillCardCtrl> hiddenRoom_;
};
