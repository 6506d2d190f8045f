// The hub's layout: its header and tournament preview, the runner's banner, the carousel of the
// tournament and the four card games with the arrows and the Play button, and the back bar.

#include <cctype>
#include <string>

#include "framework/ui/ui_factory.h"
#include "framework/utils/enum_utils.h"
#include "minigames/hub_back_bar.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_templates.h"
#include "minigames/scroll_view_controller.h"
#include "minigames/select_mini_game_button.h"
#include "minigames/select_pvp.h"
#include "minigames/tile_match/tile_match_hub_button.h"
#include "platform/anim/timeline.h"
#include "platform/ui/scroll_rect.h"

namespace MiniGameTemplates {

using namespace MiniGameScreenParts;
using platform::Vector2;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;

namespace {

constexpr float kViewWidth = 540;
constexpr float kViewHeight = 420;
constexpr float kItemSpacing = 360;  // item i is centred at position i / (count - 1)
constexpr Vector2 kItemSize{320, 400};
// The carousel's items, first to last: the tournament, then the card games in the hub's order.
// The first unlocks of SortPuzzle and MatchPair jump to 0.75 and 1, which centre them in this
// order of five.
constexpr int kItemCount = 5;

std::string LowerName(EMiniGame game) {
    std::string name(Tolm::Utils::EnumUtils::GetName(game).value_or(""));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Text* Caption(platform::Transform* parent, const std::string& text, Vector2 at, const std::string& style = "caption") {
    Text* label = Tolm::Ui::Label(parent, text, style, TextAnchor::MiddleCenter, text.empty() ? "Value" : text);
    Place(label->gameObject().GetComponent<RectTransform>(), at, {150, 34});
    return label;
}

// One item of the carousel: its root holds the button's behaviour, its first child (the face,
// the part that grows and shrinks) the button itself with the game's texts and the lock cover.
// The lock cover over a button's face: a padlock that opens (its animation and burst) on the
// first unlock.
void MakeLock(SelectMiniGameButton* behaviour, RectTransform* face, float padlockSize, Vector2 padlockAt, bool caption) {
    auto* lock = Tolm::Ui::Panel(face, "overlay", "Lock");
    Tolm::Ui::Stretch(lock->gameObject().GetComponent<RectTransform>());
    platform::ui::Image* padlock = Tolm::Ui::Icon(&lock->transform(), "icon_lock", padlockSize, "Padlock");
    padlock->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(padlockAt);
    if (caption) Caption(&lock->transform(), "LOCKED", {0, -70}, "heading");
    behaviour->_lockGame = &lock->gameObject();
    auto* opening = lock->gameObject().AddComponent<platform::Timeline>();
    opening->duration = 0.5f;
    opening->SetEnabled(false);
    behaviour->_animLock = opening;
    behaviour->_vfxUnlockLock = padlock->gameObject().AddComponent<platform::ParticleSystem>();
}

// One item of the carousel: its root holds the button's behaviour, its first child (the face,
// the part that grows and shrinks) the button itself with the game's texts and the lock cover.
template <class TButton>
TButton* MakeItem(RectTransform* content, int slot, const std::string& title, const std::string& icon, bool isPvp) {
    RectTransform* item = Tolm::Ui::Rect(content, title, kItemSize);
    Anchor(item, {0.0f, 0.5f}, {kViewWidth / 2 + static_cast<float>(slot) * kItemSpacing, 0});
    auto* behaviour = item->gameObject().AddComponent<TButton>();

    Tolm::Ui::ButtonView face = Tolm::Ui::MakeButton(item, title, "ghost", "Face");
    Tolm::Ui::Stretch(face.rect);
    face.rect->SetLocalScale({ScrollViewController::kSideScale, ScrollViewController::kSideScale, 1});
    Place(face.label->gameObject().GetComponent<RectTransform>(), {0, 160}, {300, 44});
    behaviour->_btnSelectGame = face.button;
    behaviour->_txtNameGame = face.label;
    platform::ui::Image* picture = Tolm::Ui::Icon(face.rect, icon, 140, "Icon");
    picture->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
    behaviour->iconMinigame = picture;

    if (isPvp) {
        Caption(face.rect, "WINS", {0, -60});
        behaviour->_txtSTT1 = Caption(face.rect, "0", {0, -100}, "heading");
    } else {
        Caption(face.rect, "LEVEL", {0, -40});
        behaviour->txtLevel = Caption(face.rect, "1", {0, -75}, "heading");
        Caption(face.rect, "DONE", {-75, -118});
        behaviour->_txtSTT1 = Caption(face.rect, "0", {-75, -150}, "number");
        Caption(face.rect, "SECONDS", {75, -118});
        behaviour->txtPoint = Caption(face.rect, "0", {75, -150}, "number");
    }
    MakeLock(behaviour, face.rect, 110, {0, 20}, true);
    return behaviour;
}

// The runner's banner above the carousel: its icon, name, levels done and lock.
SelectMiniGameButton* MakeRunnerBanner(RectTransform* root) {
    RectTransform* banner = Tolm::Ui::Rect(root, "CardEvolution", {500, 96});
    Anchor(banner, {0.5f, 1.0f}, {0, -250});
    auto* behaviour = banner->gameObject().AddComponent<SelectMiniGameButton>();
    Tolm::Ui::ButtonView face = Tolm::Ui::MakeButton(banner, "CardEvolution", "secondary", "Face");
    Tolm::Ui::Stretch(face.rect);
    Place(face.label->gameObject().GetComponent<RectTransform>(), {20, 14}, {300, 40});
    face.label->alignment = TextAnchor::MiddleLeft;
    behaviour->_btnSelectGame = face.button;
    behaviour->_txtNameGame = face.label;
    platform::ui::Image* picture = Tolm::Ui::Icon(face.rect, "icon_minigame_" + LowerName(EMiniGame::CardEvolution), 72, "Icon");
    picture->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-200, 0});
    behaviour->iconMinigame = picture;
    Text* done = Caption(face.rect, "LEVELS DONE", {-60, -20}, "small");
    done->alignment = TextAnchor::MiddleLeft;
    behaviour->_txtSTT1 = Caption(face.rect, "0", {60, -20}, "number");
    MakeLock(behaviour, face.rect, 56, {200, 0}, false);
    return behaviour;
}

}  // namespace

platform::GameObject* BuildMiniGameDialog() {
    RectTransform* root = DialogRoot("MiniGameDialog");
    auto* hub = root->gameObject().AddComponent<MiniGameDialog>();
    Tolm::Ui::Background(root);
    Text* title = Tolm::Ui::Label(root, "MINI GAMES", "title", TextAnchor::MiddleCenter, "Title");
    Anchor(title->gameObject().GetComponent<RectTransform>(), {0.5f, 1.0f}, {0, -60});

    // The tournament preview: what a win pays at the current score.
    auto* preview = Tolm::Ui::Panel(root, "dark", "BattlePreview")->gameObject().GetComponent<RectTransform>();
    Anchor(preview, {0.5f, 1.0f}, {0, -150});
    preview->SetSizeDelta({500, 80});
    Caption(preview, "WIN", {-200, 0}, "body_muted");
    const char* icons[] = {"icon_gold", "icon_gem", "icon_ticket"};
    platform::Ref<Text>* values[] = {&hub->_gold, &hub->_gem, &hub->_ticket};
    for (int i = 0; i < 3; ++i) {
        const float x = -120 + 95.0f * static_cast<float>(i);
        Tolm::Ui::Icon(preview, icons[i], 36, icons[i])->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        *values[i] = Tolm::Ui::Label(preview, "0", i == 1 ? "gem" : "gold", TextAnchor::MiddleLeft, "Value");
        Place((*values[i])->gameObject().GetComponent<RectTransform>(), {x + 62, 0}, {80, 34});
    }
    Caption(preview, "SCORE", {170, 16}, "small");
    hub->_point = Caption(preview, "0", {170, -14}, "number");
    hub->_battleUI = &preview->gameObject();

    hub->_btnSelectMiniGame = MakeRunnerBanner(root);

    // The carousel: the content is as wide as the view plus one spacing per further item, so the
    // scroll position i / (count - 1) centres item i.
    RectTransform* view = Tolm::Ui::Rect(root, "Carousel", {kViewWidth, kViewHeight});
    view->SetAnchoredPosition({0, -50});
    // The track behind the cards also takes drags that start between two cards.
    Tolm::Ui::Stretch(Tolm::Ui::Panel(view, "dark", "Track")->gameObject().GetComponent<RectTransform>(), 0);
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    RectTransform* content = Tolm::Ui::Rect(view, "Content", {kViewWidth + (kItemCount - 1) * kItemSpacing, kViewHeight});
    content->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    content->SetPivot({0.0f, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    hub->_scrollRectEx = scroll;

    hub->_selectPvpButtons = MakeItem<SelectPvp>(content, 0, "TOURNAMENT", "icon_tournament", true);
    for (size_t i = 0; i < MiniGameDialog::kGameOrder.size(); ++i) {
        const EMiniGame game = MiniGameDialog::kGameOrder[i];
        hub->_selectMiniGameButtons[i] = MakeItem<SelectMiniGameButton>(
            content, static_cast<int>(i) + 1, std::string(Tolm::Utils::EnumUtils::GetName(game).value_or("")),
            "icon_minigame_" + LowerName(game), false);
    }

    auto* carousel = view->gameObject().AddComponent<ScrollViewController>();
    carousel->scrollRect = scroll;
    carousel->content = content;
    Tolm::Ui::ButtonView previous = Tolm::Ui::MakeButton(root, "<", "icon", "Previous");
    Place(previous.rect, {-210, -330}, {72, 72});
    Tolm::Ui::ButtonView next = Tolm::Ui::MakeButton(root, ">", "icon", "Next");
    Place(next.rect, {210, -330}, {72, 72});
    Tolm::Ui::ButtonView play = Tolm::Ui::MakeButton(root, "PLAY", "primary", "Play");
    Place(play.rect, {0, -330}, {260, 84});
    Place(play.label->gameObject().GetComponent<RectTransform>(), {20, 0}, {180, 60});
    for (int i = 0; i < 2; ++i) {
        platform::ui::Image* mark = Tolm::Ui::Icon(play.rect, i == 0 ? "icon_play" : "icon_lock", 40, i == 0 ? "PlayMark" : "LockMark");
        mark->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-85, 0});
        carousel->ImgPlay[static_cast<size_t>(i)] = mark;
    }
    carousel->previousButton = previous.button;
    carousel->nextButton = next.button;
    carousel->playBtn = play.button;
    carousel->_txtPlay = play.label;
    hub->_carousel = carousel;

    RectTransform* barRect = Tolm::Ui::Rect(root, "BottomBar", {540, 100});
    Anchor(barRect, {0.5f, 0.0f}, {0, 60});
    auto* bar = barRect->gameObject().AddComponent<HubBackBar>();
    Tolm::Ui::ButtonView back = Tolm::Ui::MakeButton(barRect, "BACK", "ghost", "Back");
    Place(back.rect, {-170, 0}, {150, 64});
    bar->backButton = back.button;
    hub->_bottomControls = bar;

    // The tile-match puzzle, in a scene of its own.
    Tolm::Ui::ButtonView tiles = Tolm::Ui::MakeButton(root, "TILE MATCH", "secondary", "TileMatchMiniGame");
    Anchor(tiles.rect, {0.5f, 0.0f}, {110, 60});
    tiles.rect->SetSizeDelta({270, 64});
    tiles.rect->gameObject().AddComponent<TileMatchHubButton>()->button = tiles.button;
    return &root->gameObject();
}

}  // namespace MiniGameTemplates
