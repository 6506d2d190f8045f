#include "home/layouts/home_ui_layout.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/follow_rect.h"
#include "home/gacha/gacha_notify.h"
#include "home/layouts/first_iap_layout.h"
#include "home/gift_box/gift_box_notify.h"
#include "home/spin/spin_notify.h"
#include "home/profile/player_infor_dialog.h"
#include "home/hub/power_group.h"
#include "home/quests/event_quest_notify.h"
#include "home/promo/promo_layouts.h"
#include "home/hud/time_notify.h"
#include "home/hub/tutorial_home_ui.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace HomeLayouts {
namespace {

using namespace Tolm::Ui;
using platform::ui::RectTransform;

constexpr float kWidth = 540, kHeight = 960;
constexpr float kHudHeight = 84;  // the gold and gem counters sit above the hub

// A square feature button: an icon over a caption, with a badge corner for countdowns.
struct Feature {
    ButtonView view;
    RectTransform* badgeCorner = nullptr;
};

Feature FeatureButton(platform::Transform* parent, const std::string& icon, const std::string& caption, float size,
                      float width = 0) {
    if (width <= 0) width = size;
    Feature f;
    f.view = MakeButton(parent, "", "secondary", caption);
    f.view.label->gameObject().SetActive(false);
    f.view.rect->SetSizeDelta({width, size + 22});
    platform::ui::Image* image = Icon(f.view.rect, icon, size * 0.56f);
    PlaceAt(RectOf(image), {(width - size * 0.56f) / 2, 8});
    Text* text = Label(f.view.rect, caption, "feature_caption");
    PlaceAt(RectOf(text), {2, size * 0.62f}, {width - 4, 30});
    f.badgeCorner = Rect(f.view.rect, "BadgeCorner", {0, 0});
    PlaceAt(f.badgeCorner, {width - 14, 4});
    return f;
}

// Where a countdown pill goes on its feature button: at most `maxWidth` wide (a longer time is
// set smaller), and its right edge `rightEdge` from the button's left (centred when 0).
struct PillPlace {
    float maxWidth = 0;
    float rightEdge = 0;
};
constexpr float kPillHeight = 28;

// A countdown badge of a feature button: the time left straddles the button's foot, under its
// icon and caption, within its place; then a dot in the button's corner. `sample` sizes the pill.
template <class Badge = TimeNotify>
Badge* AddBadge(Feature& feature, ENotifyType kind, int seconds, PillPlace place, const char* sample = "00:00:00") {
    const platform::Vector2 button = feature.view.rect->SizeDelta();
    BadgeView countdown = MakeBadge(feature.view.rect, sample, "muted", "Countdown");
    float width = countdown.rect->SizeDelta().x;
    if (width > place.maxWidth) {
        // The pill's margins stay; the text shrinks with the room left for it.
        const float margins = width - countdown.label->PreferredWidth();
        const float ratio = (place.maxWidth - margins) / (width - margins);
        countdown.label->SetFontSize(static_cast<int>(static_cast<float>(countdown.label->FontSize()) * ratio));
        width = place.maxWidth;
    }
    const float x = place.rightEdge > 0 ? place.rightEdge - width : (button.x - width) / 2;
    PlaceAt(countdown.rect, {x, button.y - kPillHeight / 2}, {width, kPillHeight});
    BadgeView dot = MakeBadge(feature.badgeCorner, "!", "gold", "Dot");
    PlaceAt(dot.rect, {-12, -10});
    dot.rect->gameObject().SetActive(false);
    auto* badge = feature.view.rect->gameObject().AddComponent<Badge>();
    badge->eNotify = kind;
    badge->_hour = seconds;
    badge->countdownText = countdown.label;
    badge->notifyObject = &dot.rect->gameObject();
    // Badges that hide their time left hide its pill with it.
    if constexpr (requires { badge->countdownBox; }) badge->countdownBox = &countdown.rect->gameObject();
    return badge;
}

ButtonView RoadButton(platform::Transform* parent, const std::string& text, std::string_view variation, float y) {
    ButtonView b = MakeButton(parent, text, variation, text);
    PlaceAt(b.rect, {60, y}, {kWidth - 120, Constant("button_height")});
    return b;
}

// The home tutorial overlay: a dim layer and one highlighted copy of each hub button it can point
// at, placed over the real one.
platform::GameObject* BuildTutorialOverlay(platform::Transform* parent, HomeUI& hub) {
    RectTransform* root = Rect(parent, "TutorialHomeUI", {kWidth, kHeight});
    Stretch(root);
    auto* group = root->gameObject().AddComponent<platform::ui::CanvasGroup>();
    StyleBoxGraphic* dim = Panel(root, "overlay", "Dim");
    Stretch(RectOf(dim));
    auto* tut = root->gameObject().AddComponent<TutorialHomeUI>();
    tut->cgTut = group;
    auto highlight = [&](platform::ui::Button* real, platform::Ref<platform::ui::Button>& button,
                         platform::Ref<platform::GameObject>& rootRef, const char* text) {
        RectTransform* spot = Rect(root, std::string("Highlight ") + text, {0, 0});
        if (real) {
            // Over the real button wherever its row puts it.
            auto* from = static_cast<RectTransform*>(&real->transform());
            spot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            spot->SetPivot({0.5f, 0.5f});
            spot->SetSizeDelta(from->SizeDelta() + platform::Vector2(16, 16));
            auto* follow = spot->gameObject().AddComponent<FollowRect>();
            follow->target = from;
            follow->padding = {16, 16};
        }
        StyleBoxGraphic* ring = Box(spot, "button", "primary", "Ring");
        Stretch(RectOf(ring));
        // The real button's word, on one line, shrunk to fit rather than broken.
        Text* label = Label(spot, text, "button");
        Stretch(RectOf(label), 6);
        FitOnOneLine(label);
        button = ring->gameObject().AddComponent<platform::ui::Button>();
        Text* hint = Label(spot, "Tap here!", "heading");
        PlaceAt(RectOf(hint), {-40, -48}, {spot->SizeDelta().x + 80, 40});
        rootRef = &spot->gameObject();
    };
    highlight(hub._btnShop.Get(), tut->btnShop, tut->rootShop, "Shop");
    highlight(hub._btnGacha.Get(), tut->btnGacha, tut->rootGacha, "Recruit");
    highlight(hub._btnListCardCollection.Get(), tut->btnCollection, tut->rootCollection, "Album");
    highlight(hub._btnSpin.Get(), tut->btnSpin, tut->rootSpin, "Spin");
    highlight(hub._btnDailyLogin.Get(), tut->dailyLoginBtn, tut->rootDailyLogin, "Daily");
    highlight(hub._btnDailyQuest.Get(), tut->dailyTaskBtn, tut->rootDailyTask, "Quests");
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

}  // namespace

HomeUI* BuildHomeUI(platform::Transform* parent) {
    RectTransform* root = Rect(parent, "HomeUI", {kWidth, kHeight});
    Stretch(root);
    auto* hub = root->gameObject().AddComponent<HomeUI>();
    Background(root);

    // Backdrop: the showcase in the middle, paged left and right.
    constexpr float kStageHeight = 240;
    RectTransform* stage = Rect(root, "Stage", {kWidth - 48, kStageHeight});
    PlaceAt(stage, {24, kHudHeight + 100});
    StyleBoxGraphic* stageBox = Panel(stage, "dark", "StageBox");
    Stretch(RectOf(stageBox));
    platform::ui::Image* backdrop = Icon(stage, "home_backdrop_0", 170, "Backdrop");
    PlaceAt(RectOf(backdrop), {(kWidth - 48 - 170) / 2, 14});
    hub->background = backdrop;
    for (const char* name : {"home_backdrop_-1", "home_backdrop_0", "home_backdrop_1"})
        hub->backgrounds.push_back(platform::ui::SpriteLibrary::Get(name));
    ButtonView prev = MakeButton(stage, "<", "icon", "PreviousBackdrop");
    PlaceAt(prev.rect, {8, (kStageHeight - 60) / 2}, {52, 60});
    ButtonView next = MakeButton(stage, ">", "icon", "NextBackdrop");
    PlaceAt(next.rect, {kWidth - 48 - 60, (kStageHeight - 60) / 2}, {52, 60});
    hub->preBG = prev.button;
    hub->nextBG = next.button;
    ButtonView soon1 = MakeButton(stage, "Coming soon", "ghost", "ComingSoonLeft");
    PlaceAt(soon1.rect, {120, kStageHeight - 60}, {kWidth - 288, 48});
    ButtonView soon2 = MakeButton(stage, "Coming soon", "ghost", "ComingSoonRight");
    PlaceAt(soon2.rect, {120, kStageHeight - 60}, {kWidth - 288, 48});
    hub->comingsoon1Btn = soon1.button;
    hub->comingsoon2Btn = soon2.button;
    RectTransform* offer = Rect(stage, "PackIapHome", {0, 0});
    hub->packIapHome = &offer->gameObject();
    Stretch(offer);
    PromoLayouts::BuildPromoButtons(offer, kWidth - 48, *hub);
    RectTransform* model = Rect(stage, "ShowcaseModel", {0, 0});
    hub->modelAnimalPreview = &model->gameObject();
    // Above the paging arrow, clear of the offer column beside it.
    BuildFirstIAPPromoButton(stage, {4, 4}, {58, 82});

    // Player panel and settings, under the HUD counters.
    ButtonView player = MakeButton(root, "", "ghost", "PlayerPanel");
    player.label->gameObject().SetActive(false);
    PlaceAt(player.rect, {24, kHudHeight + 8}, {300, 80});
    auto* power = player.rect->gameObject().AddComponent<PowerGroup>();
    // The avatar opens the player's profile; the rest of the panel the player-info popup.
    ButtonView avatar = MakeButton(player.rect, "", "icon", "AvatarButton");
    avatar.label->gameObject().SetActive(false);
    PlaceAt(avatar.rect, {6, 4}, {72, 72});
    avatar.button->onClick.AddListener([] { Tolm::DialogManager::Show<PlayerInforDialog>(); });
    power->avartar = Icon(avatar.rect, "Avartar/1", 64, "Avatar");
    PlaceAt(RectOf(power->avartar.Get()), {4, 4});
    power->nameTxt = Label(player.rect, "You", "heading", TextAnchor::MiddleLeft, "Name");
    PlaceAt(RectOf(power->nameTxt.Get()), {90, 4}, {200, 38});
    Text* powerCaption = Label(player.rect, "Power", "caption", TextAnchor::MiddleLeft, "PowerCaption");
    PlaceAt(RectOf(powerCaption), {90, 44}, {80, 30});
    power->powerTxt = Label(player.rect, "0", "gold", TextAnchor::MiddleLeft, "Power");
    PlaceAt(RectOf(power->powerTxt.Get()), {170, 42}, {120, 32});
    hub->_btnClickShowInfo = player.button;
    ButtonView settings = MakeButton(root, "", "icon", "Settings");
    settings.label->gameObject().SetActive(false);
    PlaceAt(settings.rect, {kWidth - 24 - 64, kHudHeight + 16}, {64, 64});
    platform::ui::Image* gear = Icon(settings.rect, "icon_settings", 40);
    PlaceAt(RectOf(gear), {12, 12});
    hub->_btnSetting = settings.button;

    // Daily features down the sides of the stage's foot.
    const float featureSize = 84, featureY = kHudHeight + 100 + kStageHeight + 20;
    const float gap = (kWidth - 48 - 5 * featureSize) / 4;
    Feature daily = FeatureButton(root, "icon_calendar", "Daily", featureSize);
    Feature quests = FeatureButton(root, "icon_quests", "Quests", featureSize);
    Feature spin = FeatureButton(root, "icon_spin", "Spin", featureSize);
    Feature gift = FeatureButton(root, "icon_gift", "Gift", featureSize);
    Feature event = FeatureButton(root, "icon_event", "Event", featureSize);
    Feature* row1[] = {&daily, &quests, &spin, &gift, &event};
    for (int i = 0; i < 5; ++i) PlaceAt(row1[i]->view.rect, {24 + i * (featureSize + gap), featureY});
    hub->_btnDailyLogin = daily.view.button;
    hub->_btnDailyQuest = quests.view.button;
    hub->_btnSpin = spin.view.button;
    hub->_btnGiftBox = gift.view.button;
    hub->_btnEventNoel = event.view.button;
    // Each pill keeps to its button's column, clear of its neighbours' pills.
    const PillPlace column{featureSize + gap - 6};
    auto* giftBadge = AddBadge<GiftBoxNotify>(gift, ENotifyType::GiftBox, 3600, column);
    giftBadge->_button = gift.view.button;
    hub->_timeNotifies.emplace_back(giftBadge);
    hub->_timeNotifies.emplace_back(
        AddBadge<DailyQuestNotify>(quests, ENotifyType::Daily, DailyQuestNotify::kSetSeconds, column));
    // Its countdown runs to days: it also takes the screen's margin beside the row's last button.
    const float margin = 24 - 4;
    const PillPlace last{column.maxWidth / 2 + featureSize / 2 + margin, featureSize + margin};
    hub->_timeNotifies.emplace_back(
        AddBadge<NoelQuestNotify>(event, ENotifyType::Noel, NoelQuestNotify::kSetSeconds, last, "00:00:00:00"));
    auto* spinBadge = AddBadge<SpinNotify>(spin, ENotifyType::Spin, 0, column);
    spinBadge->hubBadge = true;
    hub->_timeNotifies.emplace_back(spinBadge);

    // The three roads.
    const float roadY = featureY + featureSize + 22 + 22, roadStep = Constant("button_height") + 8;
    ButtonView pvp = RoadButton(root, "Tournament", "primary", roadY);
    ButtonView modes = RoadButton(root, "Mini-games", "success", roadY + roadStep);
    ButtonView store = RoadButton(root, "Card Store", "secondary", roadY + 2 * roadStep);
    hub->_btnPvp = pvp.button;
    hub->_btnSelectMode = modes.button;
    hub->_btnCollect = store.button;
    hub->_btnArena = nullptr;

    // The bottom row.
    const float bottomY = kHeight - 24 - featureSize - 22;
    RectTransform* bottom = Rect(root, "Bottom", {kWidth, featureSize + 22});
    PlaceAt(bottom, {0, bottomY});
    hub->_bottom = &bottom->gameObject();
    // Children of the screen itself, so the tutorial's highlights can copy their placement.
    const float gap2 = Constant("spacing"), wide = (kWidth - 48 - 3 * gap2) / 4;
    Feature shop = FeatureButton(root, "icon_shop", "Shop", featureSize, wide);
    Feature collection = FeatureButton(root, "icon_album", "Album", featureSize, wide);
    Feature gacha = FeatureButton(root, "icon_gacha", "Recruit", featureSize, wide);
    Feature rank = FeatureButton(root, "icon_leaderboard", "Ranking", featureSize, wide);
    Feature* row2[] = {&shop, &collection, &gacha, &rank};
    for (int i = 0; i < 4; ++i) PlaceAt(row2[i]->view.rect, {24 + i * (wide + gap2), bottomY});
    hub->_btnShop = shop.view.button;
    hub->_btnListCardCollection = collection.view.button;
    hub->_btnGacha = gacha.view.button;
    hub->_timeNotifies.emplace_back(
        AddBadge<GachaNotify>(gacha, ENotifyType::Gacha, GachaNotify::kDefaultSetSeconds, PillPlace{wide + gap2 - 6}));
    hub->_btnRank = rank.view.button;

    // Hints and blockers over everything.
    // Keeps the stage from taking taps while the collection hint is pending; the buttons stay usable.
    RectTransform* block = Rect(root, "CollectionHintBlock", {kWidth - 48 - 140, kStageHeight});
    PlaceAt(block, {24 + 70, kHudHeight + 100});
    block->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    hub->_objBlock = &block->gameObject();
    RectTransform* hand = Rect(collection.view.rect, "CollectionHand", {56, 56});
    PlaceAt(hand, {wide / 2 - 10, 26});  // over the album button's picture, pointing at it
    Icon(hand, "icon_hand", 56);
    hand->gameObject().SetActive(false);
    hub->_handTutorialBuyPack = &hand->gameObject();
    RectTransform* pvpHand = Rect(pvp.rect, "PvpHand", {56, 56});
    PlaceAt(pvpHand, {kWidth - 120 - 70, 8});
    Icon(pvpHand, "icon_hand", 56);
    pvpHand->gameObject().SetActive(false);
    hub->_handTutorial = &pvpHand->gameObject();
    StyleBoxGraphic* blockAll = Panel(root, "overlay", "BlockAll");
    Stretch(RectOf(blockAll));
    blockAll->gameObject().SetActive(false);
    hub->_objBlockAll = &blockAll->gameObject();

    hub->tutHomeUI = BuildTutorialOverlay(root, *hub);
    root->gameObject().SetActive(false);
    return hub;
}

}  // namespace HomeLayouts
