/*
 * Shows the tile-match board as card objects and keeps them in step, by node id, with the
 * CoverBoard, which decides what can be picked. Initialize deals the board first and makes the
 * cards from the result; later a tap, undo, return or shuffle changes the board and the outcome is
 * copied onto the cards' faces, places and interactability. The map keeps a picked card's entry,
 * so a card on the tray can still be found by id.
 */
#include "minigames/tile_match/cards.h"

#include <algorithm>
#include <functional>

#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/tween/transform_tweens.h"

namespace Game {

namespace {

// How many layers of cards lie under each node: a card is drawn after everything it covers.
std::vector<int> CoverDepths(const LevelScriptableObject& level) {
    // -1 marks a depth not yet computed, so a node under several parents is worked out once. A
    // node with nothing below gets 0, one lying on it 1, one lying on both 2. Ids must be valid
    // indices into Nodes, and the covering must be free of cycles or the recursion would not end.
    std::vector<int> depth(level.Nodes.size(), -1);
    std::function<int(const Node&)> of = [&](const Node& node) {
        int& d = depth[static_cast<size_t>(node.Id)];
        if (d >= 0) return d;
        int below = -1;
        for (const auto& child : node.Childrens) below = std::max(below, of(*child));
        d = below + 1;
        return d;
    };
    for (const auto& node : level.Nodes) of(*node);
    return depth;
}

}  // namespace

void Cards::Awake() {
    if (!rectTransform) rectTransform = dynamic_cast<platform::ui::RectTransform*>(&transform());
}

void Cards::PassFunc(MoveAction move, std::function<void()> nextLevel) {
    onMove = std::move(move);
    onNextLevel = std::move(nextLevel);
}

void Cards::Initialize(LevelScriptableObject level, const std::vector<TypeCard>& lstTypeCard,
                       std::map<Type, std::string> faces) {
    dictCardClassification = std::move(faces);
    for (auto& [id, card] : map)
        if (card) platform::Destroy(&card->gameObject());
    map.clear();
    isGameOver = false;
    if (!cardPrefab) {
        platform::Log::Error("Cards: no card template; the board stays empty");
        return;
    }
    streams.Reseed(platform::Engine::Current().Random());
    // The reseed has to come first, as the deal draws from the rules stream. `level` is moved away
    // here, so everything below reads board.Level().
    board.Build(std::move(level), lstTypeCard, streams.rules);
    const LevelScriptableObject& built = board.Level();
    const std::vector<int> depth = CoverDepths(built);
    std::vector<int> drawOrder(built.Nodes.size());
    for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = static_cast<int>(i);
    // Later siblings draw on top, so the lowest layer is created first. The stable sort keeps
    // index order within a layer: depths 1, 0, 0 give the order 1, 2, 0.
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [&](int a, int b) {
        return depth[static_cast<size_t>(a)] < depth[static_cast<size_t>(b)];
    });
    cardPrefab->gameObject().SetActive(false);
    for (int id : drawOrder) {
        const Node& node = *built.Nodes[static_cast<size_t>(id)];
        platform::GameObject* made = platform::Instantiate(cardPrefab->gameObject(), &transform());
        made->SetName("Card_" + std::to_string(id));
        made->SetActive(true);
        Card* card = made->GetComponent<Card>();
        card->SetType(board.FaceOf(id));
        ShowFace(card);
        card->Initialize(id, node.Position,
                         [this](int tapped, Card* which) { OnCardClicked(tapped, which); });
        card->SetInteractable(false);
        map[id] = card;
    }
    // Needs the filled map, since it finds the cards through CardOf.
    ShowPickable();
}

void Cards::ShowFace(Card* card) {
    auto it = dictCardClassification.find(card->GetType());
    card->ChangeImage(it == dictCardClassification.end() ? std::string() : it->second);
}

void Cards::ShowPickable() {
    for (int id : board.PickableIds())
        if (Card* card = CardOf(id)) card->SetInteractable(true);
}

void Cards::OnCardClicked(int id, Card* card) {
    if (isGameOver || card == nullptr || !board.IsPickable(id)) return;
    // Asked before the board changes, so a refusal leaves the card in play. Without an onMove
    // handler the pick goes ahead.
    if (onMove && !onMove(card)) return;
    const CoverBoard::Pick pick = board.PickCard(id);
    // On the tray a card is no longer the board's to pick: taps pass through it.
    card->SetTapTarget(false);
    for (int uncovered : pick.uncovered)
        if (Card* freed = CardOf(uncovered)) freed->SetInteractable(true);
    ShowPickable();
    CheckCardOnScreen();
}

void Cards::CheckCardOnScreen() {
    if (board.Root().Childrens.empty() && onNextLevel) onNextLevel();
}

void Cards::ToolReturnCard(Card* card, platform::Vector2 position) {
    if (card == nullptr) return;
    // Reparented before the tweens, since LocalMove's target is in the board's own space; keeping
    // the world position lets the card glide from where it was.
    card->transform().SetParent(&transform(), true);
    card->transform().SetAsLastSibling();
    platform::Tweens::Scale(card->transform(), 1.0f, kBackSeconds);
    platform::Tweens::LocalMove(card->transform(), {position.x, position.y, 0}, kBackSeconds);
    board.ReturnCard(card->Id(), position);
    card->SetInteractable(true);
    card->SetTapTarget(true);
}

void Cards::ToolUndo(Card* card) {
    if (card == nullptr) return;
    // The flag is needed besides the list, because an empty list could also mean an undone card
    // that covers nothing. Without an undo, nothing on screen changes.
    bool undone = false;
    const std::vector<int> covered = board.Undo(card->Id(), &undone);
    if (!undone) return;
    for (int id : covered)
        if (Card* back = CardOf(id)) back->SetInteractable(false);
    card->SetInteractable(true);
    card->SetTapTarget(true);
    card->transform().SetParent(&transform(), true);
    card->transform().SetAsLastSibling();
    const platform::Vector2 to = board.PositionOf(card->Id());
    platform::Tweens::Scale(card->transform(), 1.0f, kBackSeconds);
    platform::Tweens::LocalMove(card->transform(), {to.x, to.y, 0}, kBackSeconds);
}

void Cards::Shuffle() {
    board.Shuffle(streams.rules);
    // Only ids still on the board are repainted; a card on the tray keeps its picture.
    for (int id : board.OnBoard()) {
        if (Card* card = CardOf(id)) {
            card->SetType(board.FaceOf(id));
            ShowFace(card);
        }
    }
}

void Cards::GetCardsForTutorial(int level) {
    if (level == 0) {
        // The draw can change faces, so all cards on the board are repainted before the scripted
        // taps start.
        const std::vector<int> picks = board.TutorialPicks(streams.rules);
        for (int id : board.OnBoard()) {
            if (Card* card = CardOf(id)) {
                card->SetType(board.FaceOf(id));
                ShowFace(card);
            }
        }
        for (int id : picks)
            if (Card* card = CardOf(id)) StartRoutine(OnClickCardTutorial(card));
    } else if (level == 1) {
        if (Card* card = CardOf(12); card && card->onClick) card->onClick(card->Id(), card);
    }
}

platform::Routine Cards::OnClickCardTutorial(platform::Ref<Card> card) {
    // The Ref reveals a card destroyed during the wait. The tap goes through onClick like a
    // player's, so OnCardClicked can still refuse it.
    co_yield platform::WaitForSeconds{kTutorialTapDelay};
    if (card && card->onClick) card->onClick(card->Id(), card.Get());
}

std::vector<Card*> Cards::lstCard() const {
    std::vector<Card*> cards;
    for (int id : board.OnBoard())
        if (Card* card = CardOf(id)) cards.push_back(card);
    return cards;
}

Card* Cards::CardOf(int id) const {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.Get();
}

void Cards::RemapReferences(const platform::CloneMap& clones) {
    clones.Remap(cardPrefab);
    clones.Remap(rectTransform);
}

}  // namespace Game
