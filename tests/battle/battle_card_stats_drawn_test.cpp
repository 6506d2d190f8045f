// The board cards' attack and health as drawn in a real tournament battle: the digits of the frame's
// draw list that lie on each card, read left to right, are its attack (left half) and its health
// (right half), upright, on every card of both sides, and the health follows the damage taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/headless_battle.h"

namespace {

using headless_battle::CardPtr;
using platform::render::GlyphBatch;
using platform::render::GlyphQuad;

struct DrawnStats {
    std::string attack, health;
    bool upright = true;
    platform::Rect digits;  // screen bounds of the card's digits
};

std::vector<GlyphQuad> FrameGlyphs() {
    platform::render::DrawList list;
    platform::render::Renderer::Current().BuildFrame(list);
    std::vector<GlyphQuad> glyphs;
    for (const auto& command : list.Commands())
        if (auto* batch = std::get_if<GlyphBatch>(&command))
            glyphs.insert(glyphs.end(), batch->glyphs.begin(), batch->glyphs.end());
    return glyphs;
}

// The digits drawn over `card`'s body on screen.
DrawnStats StatsOn(const CardBattle& card, const std::vector<GlyphQuad>& glyphs) {
    const platform::Camera& camera = *platform::Camera::Main();
    const platform::Transform& body = card.cardGraphic->transform();
    const float hx = BattleTemplates::kCardWidth / 2, hy = BattleTemplates::kCardHeight / 2;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const platform::Vector3 corner : {platform::Vector3(-hx, -hy, 0), platform::Vector3(-hx, hy, 0),
                                           platform::Vector3(hx, hy, 0), platform::Vector3(hx, -hy, 0)}) {
        const platform::Vector3 s = camera.WorldToScreenPoint(body.TransformPoint(corner));
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    const float midX = camera.WorldToScreenPoint(body.Position()).x;
    std::vector<GlyphQuad> on;
    for (const GlyphQuad& g : glyphs) {
        if (g.codepoint < U'0' || g.codepoint > U'9') continue;
        const float x = (g.corners[0].x + g.corners[2].x) / 2, y = (g.corners[0].y + g.corners[2].y) / 2;
        if (x > minX && x < maxX && y > minY && y < maxY) on.push_back(g);
    }
    std::sort(on.begin(), on.end(), [](const GlyphQuad& a, const GlyphQuad& b) { return a.corners[0].x < b.corners[0].x; });
    DrawnStats out;
    float dMinX = 1e9f, dMinY = 1e9f, dMaxX = -1e9f, dMaxY = -1e9f;
    for (const GlyphQuad& g : on) {
        const char digit = static_cast<char>(g.codepoint);
        ((g.corners[0].x + g.corners[2].x) / 2 < midX ? out.attack : out.health) += digit;
        // Bottom-left, top-left, top-right, bottom-right: upright when the top is above the
        // bottom and the right is right of the left.
        out.upright = out.upright && g.corners[1].y > g.corners[0].y && g.corners[2].x > g.corners[1].x;
        for (const auto& c : g.corners) {
            dMinX = std::min(dMinX, c.x), dMaxX = std::max(dMaxX, c.x);
            dMinY = std::min(dMinY, c.y), dMaxY = std::max(dMaxY, c.y);
        }
    }
    out.digits = platform::Rect(dMinX, dMinY, dMaxX - dMinX, dMaxY - dMinY);
    return out;
}

std::vector<CardBattle*> Live(const std::vector<GameBattle::CardRef>& list) {
    std::vector<CardBattle*> out;
    for (const auto& c : list)
        if (c && !platform::IsMissingOrDestroyed(c.Get())) out.push_back(c.Get());
    return out;
}

class BattleCardStatsDrawnTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Screen::SetSize(540, 960); }

    std::vector<CardPtr> Deck(int32_t rarity, size_t size) {
        std::vector<CardPtr> deck;
        for (const CardPtr& card : scene.Catalogue())
            if (card->Rarity == rarity && deck.size() < size) deck.push_back(card->Clone());
        return deck;
    }
    // Plays to the player's turn in play.
    GameBattle& PlayToPlayersTurn() {
        scene.SetCounters(3, 0);
        scene.Fight(Deck(3, 5));
        EXPECT_TRUE(scene.PlayUntil(
            [&] {
                GameBattle* b = scene.manager->gameBattle.Get();
                return b && b->isTurnPlayer && b->battleState == EBattleState::Playing;
            },
            60));
        scene.StepFor(3.0);  // the hand settles in its row; the new round's count-ups end
        return *scene.manager->gameBattle;
    }

    platform::Engine engine{headless_battle::Scene::Options(77)};
    headless_battle::Scene scene{engine, 77};
};

TEST_F(BattleCardStatsDrawnTest, EveryBoardAndHandCardShowsItsValuesUprightAndApart) {
    GameBattle& battle = PlayToPlayersTurn();
    struct Side {
        const char* name;
        std::vector<CardBattle*> cards;
    };
    // The opponent's holder is a stack: only its top card is seen (the others' numbers hide under it).
    std::vector<CardBattle*> stackTop;
    for (CardBattle* card : Live(battle.listCardEnemyOnHolder))
        if (stackTop.empty() || card->transform().Position().y > stackTop[0]->transform().Position().y) stackTop = {card};
    const Side sides[] = {{"player board", Live(battle.listCardUserOnBoard)},
                          {"player hand", Live(battle.listCardUserOnHolder)},
                          {"opponent board", Live(battle.listCardEnemyOnBoard)},
                          {"opponent holder top (seen from its back)", stackTop}};
    ASSERT_FALSE(sides[0].cards.empty());
    ASSERT_FALSE(sides[1].cards.empty()) << "a deck of five leaves a hand";
    ASSERT_FALSE(sides[2].cards.empty());
    const std::vector<GlyphQuad> glyphs = FrameGlyphs();
    std::vector<platform::Rect> drawn;
    for (const Side& side : sides) {
        for (CardBattle* card : side.cards) {
            SCOPED_TRACE(std::string(side.name) + " " + card->CardName);
            const DrawnStats stats = StatsOn(*card, glyphs);
            EXPECT_EQ(stats.attack, std::to_string(card->CurrentBattleData.Damage));
            EXPECT_EQ(stats.health, std::to_string(card->curentHp));
            EXPECT_TRUE(stats.upright);
            for (const platform::Rect& other : drawn) EXPECT_FALSE(stats.digits.Overlaps(other)) << "numbers of two cards overlap";
            drawn.push_back(stats.digits);
        }
    }
}

TEST_F(BattleCardStatsDrawnTest, TheDrawnHealthFollowsTheDamageTaken) {
    PlayToPlayersTurn();
    // Play on until a board card has lost health and lives.
    CardBattle* hurt = nullptr;
    ASSERT_TRUE(scene.PlayUntil(
        [&] {
            GameBattle* b = scene.manager->gameBattle.Get();
            if (!b) return false;
            for (const auto* list : {&b->listCardUserOnBoard, &b->listCardEnemyOnBoard}) {
                for (CardBattle* card : Live(*list)) {
                    if (card->curentHp > 0 && card->curentHp < card->BaseBattleData.Hp) hurt = card;
                }
            }
            return hurt != nullptr;
        },
        120));
    const platform::Ref<CardBattle> card(hurt);
    const std::string before = std::to_string(hurt->BaseBattleData.Hp);
    // The health counts down over 0.35 s; then the drawn number is the live health.
    bool shown = false;
    for (int frame = 0; frame < 60 && card && !shown; ++frame) {
        scene.StepFor(headless_battle::Scene::kFrame);
        if (!card || card->curentHp <= 0) break;
        const DrawnStats stats = StatsOn(*card, FrameGlyphs());
        shown = stats.health == std::to_string(card->curentHp) && stats.health != before;
    }
    EXPECT_TRUE(shown) << "the drawn health never showed the health after the damage";
}

}  // namespace
