// The battle's effect and sound tables, the show-up model, the hit-effect manager and the board
// slots, with effect templates registered at test addresses.
#include "battle/effects/battle_vfx.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/board/boad_card_battle.h"
#include "battle/board/card_battle.h"
#include "battle/effects/model_showup.h"
#include "battle/effects/vfx_manager.h"
#include "platform/anim/particle_system.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/templates.h"

namespace {

// Compares each component with a tolerance of 0.001, because poses that pass through rotations
// come back with rounding error. The comparison is strict, so a NaN component counts as different.
bool Near(platform::Vector3 a, platform::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

// Builds a small set of templates, some of them deliberately unsuitable, and tables that point at
// them, so that lookup, spawning and failure can each be provoked by choosing a class and a
// number.
class BattleVfxTest : public ::testing::Test {
protected:
    BattleVfxTest() {
        platform::Engine::ConstructionScope scope(engine_);
        for (const char* address : {"Fx/Buff", "Fx/Shield", "Fx/Hit"}) {
            // The lambda runs later, when the template is instantiated. It keeps a copy of the
            // pointer, which stays valid because the addresses are string literals.
            engine_.Templates().Register(address, [address] {
                platform::GameObject* root = platform::GameObject::Create(address);
                root->AddComponent<platform::ParticleSystem>();
                return root;
            });
        }
        for (const char* address : {"Model/Metal0", "Model/Metal1"}) {
            // These roots carry no particle system, which also makes them the wrong kind of
            // template for the particle effect test.
            engine_.Templates().Register(address, [address] {
                platform::GameObject* root = platform::GameObject::Create(address);
                root->AddComponent<ModelShowup>();
                return root;
            });
        }
        vfx = platform::GameObject::Create("BattleVFX")->AddComponent<BattleVFX>();
        // The Fire row stands between the two Metal rows on purpose: Metal number 1 is table row
        // 2, so a lookup that used the number as a plain row index would return the Fire entry.
        // The Fire model address is never registered, which gives the missing-template case.
        vfx->vFXClasses = {
            {ECardClass::Metal, "Model/Metal0", {"Fx/Shield", ""}},
            {ECardClass::Fire, "Model/Missing", {"", "Fx/Hit"}},
            {ECardClass::Metal, "Model/Metal1", {"", "Fx/Buff"}},
        };
        // Two Fire rows show that the first match wins, and Metal has none, which gives the class
        // without sounds.
        vfx->sFXClasses = {{ECardClass::Fire, "fire_melee", "fire_range", "fire_impact", "fire_show"},
                           {ECardClass::Fire, "other", "other", "other", "other"}};
        card = platform::GameObject::Create("Card")->AddComponent<CardBattle>();
        // Effects are parented to this holder and not to the card itself, so the tests can count
        // them apart from show-up models.
        platform::GameObject* contain = platform::GameObject::Create("Vfx");
        contain->transform().SetParent(&card->transform());
        card->_vfxContain = &contain->transform();
    }

    platform::Engine engine_;
    BattleVFX* vfx = nullptr;
    CardBattle* card = nullptr;
};

TEST_F(BattleVfxTest, TablesPickTheClassEntryByItsNumberAmongTheClass) {
    EXPECT_EQ(vfx->GetVFXShowup(ECardClass::Metal, 0), "Model/Metal0");
    EXPECT_EQ(vfx->GetVFXShowup(ECardClass::Metal, 1), "Model/Metal1");
    EXPECT_EQ(vfx->GetVFXAbilityWithClass(ECardClass::Fire, 0), (EffectPair{"", "Fx/Hit"}));
    EXPECT_EQ(vfx->GetSFXWithClass(ECardClass::Fire).SFX_Impact, "fire_impact");  // the first entry
    EXPECT_EQ(vfx->GetSfxRangeAttack(static_cast<int32_t>(ECardClass::Fire)), "fire_range");

    platform::CapturingLogSink log;
    // Metal has numbers 0 and 1, so 2 is one past the end. A failed lookup gives an empty address
    // or an empty pair, which callers can compare against.
    EXPECT_EQ(vfx->GetVFXShowup(ECardClass::Metal, 2), "");
    EXPECT_EQ(vfx->GetVFXAbilityWithClass(ECardClass::Dark, 0), EffectPair{});
    EXPECT_EQ(vfx->GetSfxImpact(static_cast<int32_t>(ECardClass::Metal)), "") << "a class without sounds plays none";
    EXPECT_EQ(vfx->GetSFXWithClass(ECardClass::Metal).SFX_ShowUp, "");
}

TEST_F(BattleVfxTest, SpawnVfxTakesTheRecordsLocalPoseAndMissingTemplatesMakeNothing) {
    // The fields are the template address, local position, local Euler angles and local scale, in
    // that order, as the checks below read them back.
    const VFXInfor buff{"Fx/Buff", {0, 2, 0}, {0, 90, 0}, {2, 2, 2}};
    platform::ParticleSystem* fx = vfx->SpawnVFX(card->_vfxContain.Get(), buff);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().Parent(), card->_vfxContain.Get());
    EXPECT_TRUE(Near(fx->transform().LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(fx->transform().LocalEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(fx->transform().LocalScale(), {2, 2, 2}));

    platform::CapturingLogSink log;
    VFXInfor missing, notParticles;
    missing.Vfx = "Fx/Nowhere";
    // This template exists and can be built, but its root has no particle system, so the call must
    // still give null.
    notParticles.Vfx = "Model/Metal0";
    EXPECT_EQ(vfx->SpawnVFX(card->_vfxContain.Get(), missing), nullptr);
    EXPECT_EQ(vfx->SpawnVFX(card->_vfxContain.Get(), notParticles), nullptr) << "not a particle effect";
    // The two refusals differ: Fire has a table row whose template is not registered, while Water
    // has no row at all.
    EXPECT_FALSE(vfx->SpawnShowUpModel(*card, static_cast<int32_t>(ECardClass::Fire), 0));
    EXPECT_FALSE(vfx->SpawnShowUpModel(*card, static_cast<int32_t>(ECardClass::Water), 0));
    // Four calls failed above, and each is expected to leave at least one line in the log.
    EXPECT_GE(log.Lines().size(), 4u);
    // Objects may wait until the end of the frame to be destroyed, so one step runs before the
    // children are counted. Without it a rejected object could still be under the holder.
    engine_.Step(0.01);
    EXPECT_EQ(card->_vfxContain->ChildCount(), 1u) << "only the buff effect is left";
}

TEST_F(BattleVfxTest, AbilityEffectsGoUnderTheCardsEffectHolder) {
    // The flag chooses the half of the pair: true takes the first address, false the second. Metal
    // number 0 with true gives "Fx/Shield"; Metal number 1 with false gives "Fx/Buff". The other
    // half of both rows is empty, so a swapped flag would spawn nothing.
    vfx->SpawnAbilityEffect(*card, static_cast<int32_t>(ECardClass::Metal), 0, true);
    vfx->SpawnAbilityEffect(*card, static_cast<int32_t>(ECardClass::Metal), 1, false);
    ASSERT_EQ(card->_vfxContain->ChildCount(), 2u);
    EXPECT_EQ(card->_vfxContain->GetChild(0).gameObject().Name(), "Fx/Shield");
    EXPECT_EQ(card->_vfxContain->GetChild(1).gameObject().Name(), "Fx/Buff");
}

TEST_F(BattleVfxTest, ShowUpModelOfTheOpponentIsTurnedOverAndScaledUp) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "opponent");
        card->isCardUser = isPlayer;
        ASSERT_TRUE(vfx->SpawnShowUpModel(*card, static_cast<int32_t>(ECardClass::Metal), 1));
        // The new model is looked up as the last child, because the card already has the effect
        // holder as a child.
        ModelShowup* model = card->transform().GetChild(card->transform().ChildCount() - 1).GetComponent<ModelShowup>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject().Name(), "Model/Metal1");
        EXPECT_TRUE(Near(model->transform().LocalScale(), {1.5f, 1.5f, 1.5f}));
        // The rotation is checked by where it sends two axes, since the same half turn can be
        // written as different Euler angles. For the opponent forward stays and up is reversed,
        // which is a 180 degree turn about z. The scale of 1.5 is the same for both sides.
        const platform::Vector3 forward = model->transform().LocalRotation() * platform::Vector3(0, 0, 1);
        const platform::Vector3 up = model->transform().LocalRotation() * platform::Vector3(0, 1, 0);
        EXPECT_TRUE(Near(forward, {0, 0, 1}));
        EXPECT_TRUE(Near(up, isPlayer ? platform::Vector3(0, 1, 0) : platform::Vector3(0, -1, 0)));
    }
}

TEST_F(BattleVfxTest, VfxManagerMakesEffectsAtAPositionWithoutRotation) {
    VFXManager* manager = VFXManager::Instance();
    manager->vfxHitMelee = {"Fx/Hit", "Fx/Buff"};
    manager->vfxExplosion = "Fx/Buff";
    // Index 1 must pick the second address, so the name check below would catch an ignored index.
    platform::GameObject* hit = manager->PlayVFXHitMeleeBattle(1, {1, 3, 5});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Fx/Buff");
    EXPECT_TRUE(Near(hit->transform().Position(), {1, 3, 5}));
    EXPECT_EQ(hit->transform().Parent(), nullptr);
    ASSERT_NE(manager->PlayVFXExplosionBattle({0, 1, 0}), nullptr);

    platform::CapturingLogSink log;
    // Three ways to miss: an index one past a list of two, a list this test never filled, and a
    // negative index. Each must give null.
    EXPECT_EQ(manager->PlayVFXHitMeleeBattle(2, {}), nullptr);
    EXPECT_EQ(manager->PlayVFXProjectileBattle(0, {}), nullptr);
    EXPECT_EQ(manager->PlayVFXImpactProjectileBattle(-1, {}), nullptr);
}

TEST_F(BattleVfxTest, BoardSlotIsFreeWithoutALiveChild) {
    auto* board = platform::GameObject::Create("Board")->AddComponent<BoadCardBattle>();
    for (int i = 0; i < 2; ++i) {
        platform::GameObject* slot = platform::GameObject::Create("Slot");
        slot->transform().SetParent(&board->transform());
        board->_pointCardSpawns.emplace_back(&slot->transform());
    }
    // The slot is occupied simply by being the card's parent; the board is told nothing, so the
    // check has to look at the slot's children.
    card->transform().SetParent(board->GetPointCardSpawn(1));
    EXPECT_TRUE(board->CheckSlotOnGround(0));
    EXPECT_FALSE(board->CheckSlotOnGround(1));
    // An index outside the board counts as not free, so a caller asking for a free slot is not
    // sent to one that does not exist.
    EXPECT_FALSE(board->CheckSlotOnGround(2)) << "no such slot";
    EXPECT_EQ(board->GetPointCardSpawn(-1), nullptr);
    // No step follows, so the card may still hang under the slot when it is checked. Counting
    // children alone is not enough; the check must leave out those already marked as destroyed.
    platform::Destroy(&card->gameObject());
    EXPECT_TRUE(board->CheckSlotOnGround(1)) << "a card destroyed this frame has left the slot";
}

}  // namespace
