/*
 * Turns picks and booster presses into tray decisions and tweens. A picked card comes in through
 * the callback given to Cards, `rule` takes it at once, and the tweens then bring the cards to
 * where `rule` already has them. The tray's cards are therefore read afresh from `rule` whenever
 * they are laid out, and may still be in flight at that moment. isClicked and isGameOver gate the
 * picks, isGameOver and isCleared the boosters. Delayed steps such as scoring and the result
 * dialog run as routines.
 */
#include "minigames/tile_match/game_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/ui_factory.h"
#include "platform/clone_map.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {

// Goes into the star ranges only; the board itself is the first tutorial level whatever this
// number is.
constexpr int kStartLevel = 2;
// What the cleared board waits before its tweens are completed, beyond a move and a shrink.
constexpr float kClearedExtraSeconds = 0.1f;
// The tray's widest scale on the screen: its places, in the tray's units, fit this width.
constexpr float kTrayMaxWidth = 500.0f;

}  // namespace

void GameController::Awake() {
    const std::array<void (GameController::*)(), kBoosterCount> handlers{
        &GameController::ButtonSlot, &GameController::ButtonRemove, &GameController::ButtonUndo,
        &GameController::ButtonShuffle};
    // A button and its handler share the index b, so boosterButtons must be filled in the order of
    // this table. The handler is copied into the lambda because the table is gone when Awake
    // returns.
    for (size_t b = 0; b < kBoosterCount; ++b)
        if (boosterButtons[b])
            boosterButtons[b]->onClick.AddListener([this, handler = handlers[b]] { (this->*handler)(); });
}

void GameController::Start() {
    // The three references tested here are used without a check further on; the other scene
    // references are optional and tested where they are used.
    if (!model || !cards || !firstSlot) {
        platform::Log::Error("GameController: the scene lacks its model, board or tray; no game starts");
        return;
    }
    cards->PassFunc([this](Card* card) { return MoveCardToBar(card); },
                    [this] { StartRoutine(ClearedBoard()); });
    // The card size has to be known before StartGame, since SetupMapOnLevel adds it to the level's
    // size and places the return spots with it.
    SetupSlotOnTheTray();
    currentLevel = kStartLevel;
    StartGame();
}

void GameController::StartGame() {
    currentBooster = "Idle";
    SetAnimBooster("Idle");
    model->dictCardClassification = model->FaceMap();
    LoadLevel(0);
}

void GameController::LoadLevel(int /*levelLoad*/) {
    isClicked = true;
    // Without this test LevelTutorial(0) would throw std::out_of_range on an empty list.
    if (model->levelsTutorial.empty()) {
        platform::Log::Error("GameController: the model has no tutorial level to play");
        return;
    }
    level = model->LevelTutorial(0);
    ranges = TileMatchGeometry::MilestoneScore(static_cast<int>(level.Nodes.size()), currentLevel);
    rule.levelType = model->eLevelType;
    // The capacity must be set before LayoutTray, which takes the visible frames and the tray's
    // width from it. The cap keeps a larger value in the model from asking for places the tray
    // does not have.
    rule.maxCardOnBar = std::min(model->maxCardOnBar, TrayRule::kTraySlots);
    LayoutTray();
    ShowScoreAndStars();
    SetupMapOnLevel();
}

void GameController::SetupSlotOnTheTray() {
    if (cardRect) {
        widthCard = cardRect->Size().x;
        heightCard = cardRect->Size().y;
    }
}

platform::Vector2 GameController::AdditionalCardPositionOnBar(int index) const {
    return TileMatchGeometry::SlotPosition(firstSlot->GetRect(), index);
}

void GameController::LayoutTray() {
    for (size_t i = 0; i < slotFrames.size(); ++i)
        if (slotFrames[i]) slotFrames[i]->SetActive(static_cast<int>(i) < rule.maxCardOnBar);
    if (!trayRoot) return;
    // The places in use, centred on the tray and scaled down when they would not fit the screen.
    const platform::Rect slot = firstSlot->GetRect();
    // Neighbouring places are 3 units closer than a slot is wide. Example: 7 places of width 80
    // take 6 x 77 + 80 = 542, so the scale is 500 / 542, about 0.92, and the first slot goes to x
    // = -231, as far left as the last one is right.
    const float width = static_cast<float>(rule.maxCardOnBar - 1) * (slot.width - 3.0f) + slot.width;
    const float scale = std::min(1.0f, kTrayMaxWidth / width);
    trayRoot->SetLocalScale({scale, scale, 1});
    firstSlot->SetAnchoredPosition({-(width - slot.width) / 2, firstSlot->AnchoredPosition().y});
}

void GameController::SetupMapOnLevel() {
    Cards& board = *cards;
    board.transform().SetLocalPosition({0, 0, 0});
    const platform::Vector2 m{level.rect.x + level.rect.width / 2, level.rect.y + level.rect.height / 2};
    const platform::Vector2 area = showMap ? showMap->Size() : platform::Vector2{540, 480};
    // The level's rectangle is enlarged by one card in each direction, so the fit allows for the
    // cards' own size.
    const float s =
        TileMatchGeometry::FitFactor(area, {level.rect.width + widthCard, level.rect.height + heightCard},
                                     static_cast<float>(platform::Screen::Width()));
    if (s != 1.0f) board.transform().SetLocalScale({s, s, 1});
    // The level's centre is brought to the area's centre, scaled or not.
    const platform::Vector2 o{m.x * s, m.y * s};
    if (cardsRectTransform) {
        if (std::fabs(m.x) < 0.00001f && std::fabs(m.y) < 0.00001f) {
            cardsRectTransform->SetAnchoredPosition({0, 0});
        } else {
            const platform::Vector2 at = cardsRectTransform->AnchoredPosition();
            // Each axis is handled alone: one whose centre is 0 is set to 0, the other is shifted
            // by the scaled centre. With m = (100, 0) and s = 0.8, x moves left by 80 and y
            // becomes 0.
            cardsRectTransform->SetAnchoredPosition({m.x == 0 ? 0 : at.x - o.x, m.y == 0 ? 0 : at.y - o.y});
        }
    }
    model->returnPosition =
        TileMatchGeometry::ReturnSpots(model->eLevelType, m.x, level.rect.y - heightCard, widthCard);
    model->dictCardClassification = model->FaceMap();
    board.Initialize(level, model->listAllTypeCard, model->dictCardClassification);
}

bool GameController::MoveCardToBar(Card* card) {
    if (!isClicked || isGameOver || card == nullptr) return false;
    CheckListBar(card);
    return true;
}

void GameController::CheckListBar(Card* card) {
    // Place changes the tray before anything moves. After a triple the three cards are no longer
    // in rule.tray, so they are kept in tempCard for CloseUpTriple to shrink.
    const TrayRule::Placed placed = rule.Place({card->Id(), card->GetType()});
    if (placed.kind == TrayRule::Placement::Triple) {
        for (const TrayRule::TrayCard& gone : placed.triple)
            if (Card* vanishing = cards->CardOf(gone.id)) tempCard.emplace_back(vanishing);
    }
    MoveCard(placed.index, card, placed.kind);
}

void GameController::MoveCard(int indexList, Card* card, TrayRule::Placement kind) {
    const GameModel& tuning = *model;
    // The slot positions are in the first slot's space, so the card must be its child before the
    // local move starts.
    card->transform().SetParent(firstSlot.Get(), true);
    card->transform().SetAsLastSibling();
    platform::Tweens::Scale(card->transform(), 1.0f, tuning.timeMovingCard);
    auto toSlot = [&](Card* moving, int slot, float seconds) {
        const platform::Vector2 at = AdditionalCardPositionOnBar(slot);
        return platform::Tweens::LocalMove(moving->transform(), {at.x, at.y, 0}, seconds);
    };
    const std::vector<Card*> tray = listCardOnTheTray();
    // At least 1, because a triple can leave the tray empty and the count is a divisor below.
    const float count = static_cast<float>(std::max<size_t>(tray.size(), 1));
    if (kind == TrayRule::Placement::Triple) {
        // indexList is the card's place before the three left: the cards after them first step
        // one place right of where they were, making room for the incoming card.
        const int from = indexList - 2;
        // Example: the tray A A B takes a third A at index 2, so `from` is 0 and only B is left in
        // the list. B moves from place 2 to 3, the new card lands on 2, and CloseUpTriple(0) then
        // brings B to place 0.
        for (size_t k = static_cast<size_t>(std::max(from, 0)); k < tray.size(); ++k)
            toSlot(tray[k], static_cast<int>(k) + 3, tuning.timeBackCard / count);
        toSlot(card, indexList, tuning.timeMovingCard).OnComplete([this, from] { CloseUpTriple(from); });
        return;
    }
    // The list already holds the new card at indexList, so the cards it pushed aside start one
    // place later.
    if (kind == TrayRule::Placement::Middle) BackCardOnBar(indexList + 1, tuning.timeBackCard);
    toSlot(card, indexList, tuning.timeMovingCard);
    CheckGameOver();
}

void GameController::CloseUpTriple(int from) {
    const std::vector<Card*> tray = listCardOnTheTray();
    BackCardOnBar(std::max(from, 0),
                  model->timeBackCard / static_cast<float>(std::max<size_t>(tray.size(), 1)));
    for (const platform::Ref<Card>& gone : tempCard) {
        // tempCard also holds the cards of earlier triples; those that are gone or already shrunk
        // to 0 are passed over.
        if (!gone || gone->transform().LocalScale().x == 0.0f) continue;
        platform::Tweens::Scale(gone->transform(), 0.0f, model->timeDestroyCard);
    }
    StartRoutine(ScoreTriple());
    CheckGameOver();
}

void GameController::BackCardOnBar(int index, float seconds) {
    const std::vector<Card*> tray = listCardOnTheTray();
    // Each target comes from the card's index, not from where it is now, so a repeated call does
    // no harm and an index past the end moves nothing.
    for (size_t k = static_cast<size_t>(std::max(index, 0)); k < tray.size(); ++k) {
        const platform::Vector2 at = AdditionalCardPositionOnBar(static_cast<int>(k));
        platform::Tweens::LocalMove(tray[k]->transform(), {at.x, at.y, 0}, seconds);
    }
}

platform::Routine GameController::ScoreTriple() {
    // The score changes only after the shrink, so whatever reads rule.score during this wait still
    // gets the old value.
    co_yield platform::WaitForSeconds{model->timeDestroyCard};
    rule.ScoreTriple();
    ShowScoreAndStars();
}

void GameController::ShowScoreAndStars() {
    // A maximum of 0 would divide by zero, so the bar stays empty then. Example: 30 points of 120
    // fill 0.25.
    fillScore = ranges.maxScore > 0 ? static_cast<float>(rule.score) / ranges.maxScore : 0.0f;
    if (scoreText) scoreText->SetText(std::to_string(rule.score));
    if (scoreFill) {
        Tolm::Ui::ProgressBarView bar;
        bar.fill = scoreFill.Get();
        bar.SetValue(fillScore);
    }
    const std::array<float, 3> marks{ranges.fillone, ranges.filltwo, ranges.fillthree};
    for (size_t i = 0; i < starMarks.size(); ++i) {
        if (!starMarks[i]) continue;
        starMarks[i]->SetAnchorMin({marks[i], 0.5f});
        starMarks[i]->SetAnchorMax({marks[i], 0.5f});
    }
}

void GameController::CheckGameOver() {
    isClicked = false;
    if (!rule.IsFull()) {
        isClicked = true;
        return;
    }
    isGameOver = true;
    cards->GameOver(true);
    StartRoutine(LoseGame());
}

platform::Routine GameController::LoseGame() {
    for (Card* card : listCardOnTheTray())
        platform::Tweens::Scale(card->transform(), 0.0f, model->timeDestroyCard);
    // With the model's defaults the popup waits 0.65 s and the shrink takes 0.3 s, so the cards
    // are gone before the dialog shows.
    co_yield platform::WaitForSeconds{model->timeShowPopup};
    if (resultDialog) resultDialog->ShowResult(false, Stars(), rule.score);
}

platform::Routine GameController::ClearedBoard() {
    isClicked = false;
    isCleared = true;
    // Covers one card's flight and one triple's shrink plus a margin, so that the last triple can
    // score before the dialog reads rule.score.
    co_yield platform::WaitForSeconds{model->timeMovingCard + model->timeDestroyCard + kClearedExtraSeconds};
    for (const auto& [id, card] : cards->map)
        if (card) platform::Tweens::Kill(&card->transform(), true);
    if (resultDialog) resultDialog->ShowResult(true, Stars(), rule.score);
}

void GameController::SetAnimBooster(const std::string& anim) {
    currentBooster = anim;
    // The lambda captures nothing: it is a temporary destroyed at the end of this statement, while
    // its coroutine is still waiting.
    StartRoutine([]() -> platform::Routine { co_yield platform::WaitForSeconds{0.3f}; }());
}

void GameController::FocusBooster() {
    if (!model || !cards) return;
    if (currentLevel < static_cast<int>(model->levelsTutorial.size()) - 1) cards->GetCardsForTutorial(currentLevel);
}

platform::Routine GameController::CompleteLevel() { co_yield platform::NextFrame{}; }

void GameController::ControlBooster(Booster booster) {
    if (isGameOver || isCleared || !rule.MayUse(booster)) return;
    // The callback spends the booster. For remove and undo it runs only once the rule has given a
    // card back, so a press that finds nothing costs nothing.
    UseBooster(booster, [this, booster] {
        SetAnimBooster(boosterName[Index(booster)]);
        rule.Consume(booster);
    });
}

void GameController::ButtonClaim(Booster booster) {
    if (booster == Booster::slot) {
        UseBooster(Booster::slot, {});
        return;
    }
    rule.Claim(booster);
}

void GameController::UseBooster(Booster booster, const std::function<void()>& isUsed) {
    switch (booster) {
        case Booster::slot:
            if (rule.AddSlot()) {
                // The new width moves the first slot and rescales the tray, so the layout comes
                // before the cards are sent to their places.
                LayoutTray();
                BackCardOnBar(0, model->timeBackCard);
            }
            return;
        case Booster::remove: {
            const TrayRule::Removed removed = rule.Remove();
            if (removed.cards.empty()) return;
            if (isUsed) isUsed();
            // cards and spots run in parallel: spots[k] is the index in returnPosition where the
            // k-th removed card goes.
            for (size_t k = 0; k < removed.cards.size(); ++k)
                cards->ToolReturnCard(cards->CardOf(removed.cards[k].id),
                                      model->returnPosition[static_cast<size_t>(removed.spots[k])]);
            BackCardOnBar(0, model->timeBackCard);
            return;
        }
        case Booster::undo: {
            TrayRule::TrayCard back;
            if (!rule.Undo(back)) return;
            if (isUsed) isUsed();
            cards->ToolUndo(cards->CardOf(back.id));
            BackCardOnBar(rule.indexUndo, model->timeBackCard);
            return;
        }
        case Booster::shuffle:
            rule.CountShuffle();
            if (isUsed) isUsed();
            cards->Shuffle();
            return;
    }
}

std::vector<Card*> GameController::listCardOnTheTray() const {
    std::vector<Card*> tray;
    // An entry without a Card is left out, so an index in this list equals the tray place only
    // while every entry has its card.
    for (const TrayRule::TrayCard& entry : rule.tray)
        if (Card* card = cards->CardOf(entry.id)) tray.push_back(card);
    return tray;
}

// The copy constructor copies the references as they are, so a new scene reference in the header
// needs a line here too, or a clone keeps pointing at the source's object.
void GameController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(model);
    map.Remap(firstSlot);
    map.Remap(showMap);
    map.Remap(cardsRectTransform);
    map.Remap(bgShowMap);
    map.Remap(cardRect);
    map.Remap(cards);
    map.Remap(trayRoot);
    for (auto& frame : slotFrames) map.Remap(frame);
    map.Remap(scoreText);
    map.Remap(scoreFill);
    for (auto& mark : starMarks) map.Remap(mark);
    for (auto& button : boosterButtons) map.Remap(button);
    map.Remap(resultDialog);
}

}  // namespace Game
