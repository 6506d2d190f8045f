// BaseCard: binding a card record to the materials, the hold / drag / release physics states as the
// games drive them through the main camera's ray casts, and the tween family on the stepped engine.

#include "minigames/base_card.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

using platform::Vector3;

// Makes a new 2x2 grey texture on each call. The tests compare textures as shared pointers, so two
// pictures of the same shade still count as different ones.
std::shared_ptr<const platform::Texture> Picture(uint8_t shade) {
    return std::make_shared<platform::Texture>(2, 2, platform::Color32{shade, shade, shade, 255});
}

// A card as its template builds it: three faces with one shared material, a body and a box.
class BaseCardTest : public ::testing::Test {
protected:
    // The fixed physics step equals the 0.02 s frame that Seconds feeds the engine. The layer
    // names have to be defined before a test resolves them through SetLayer, GetMask or
    // NameToLayer.
    void SetUp() override {
        platform::Time::SetFixedDeltaTime(0.02f);
        platform::LayerMask::Define("Card");
        platform::LayerMask::Define("Ground");
    }

    // Builds the card by hand in place of its template: the face, collider and body references
    // that BaseCard works on are assigned here, and InitCard throws when meshForward is absent.
    // The three faces of every card start with the same sharedMaterial pointer, which lets a test
    // tell whether binding wrote to a copy or to the shared one.
    BaseCard* MakeCard(Vector3 position) {
        platform::GameObject* object = platform::GameObject::Create("card");
        object->transform().SetPosition(position);
        BaseCard* card = object->AddComponent<BaseCard>();
        auto face = [&](const char* name) {
            platform::GameObject* child = platform::GameObject::Create(name);
            child->transform().SetParent(&object->transform(), false);
            auto* renderer = child->AddComponent<platform::render::WorldRenderer>();
            renderer->sharedMaterial = sharedMaterial;
            return renderer;
        };
        card->meshForward = face("front");
        card->meshBackward = face("back");
        card->meshOutLine = face("outline");
        card->collider = object->AddComponent<platform::BoxCollider>(Vector3{1.0f, 0.1f, 1.5f});
        card->rigidbody = object->AddComponent<platform::Rigidbody>();
        return card;
    }

    // Each call allocates its own catalogue entry and four textures with distinct shades. Two
    // results with the same id and class therefore share no pointers, so a match between them has
    // to come from the values.
    CardData Data(const char* id, int32_t cardClass) {
        CardData data;
        data.CardDataSO = std::make_shared<CardDataSO>();
        data.CardDataSO->ID = id;
        data.CardDataSO->Class = cardClass;
        data.textureForward = Picture(10);
        data.textureBackward = Picture(20);
        data.textureOutlineForward = Picture(30);
        data.textureOutlineBackward = Picture(40);
        return data;
    }

    // Adding 0.5 before the cast rounds to the nearest frame count. A float quotient that lands
    // just under a whole number, such as 24.9999 for 0.5 s, would otherwise be cut to 24 frames
    // instead of 25.
    void Seconds(float s) {
        const int frames = static_cast<int>(s / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step(0.02);
    }

    platform::Engine engine;
    std::shared_ptr<platform::render::Material> sharedMaterial = std::make_shared<platform::render::Material>();
};

TEST_F(BaseCardTest, InitCardHidesTheBackAndBindsFrontAndOutlineOnTheCardsOwnMaterials) {
    BaseCard* a = MakeCard({0, 0, 0});
    BaseCard* b = MakeCard({5, 0, 0});
    // Switched on first, so that the inactive back checked below is the work of InitCard and not
    // just the state the card started in.
    a->meshBackward->gameObject().SetActive(true);
    const CardData data = Data("7", 2);
    a->InitCard(data);
    b->InitCard(Data("8", 3));

    EXPECT_FALSE(a->meshBackward->gameObject().ActiveSelf());
    EXPECT_EQ(a->matForward->GetTexture(platform::render::Material::PropertyToID("_MainTex")), data.textureForward);
    EXPECT_EQ(a->matOutLine->GetTexture(platform::render::Material::PropertyToID("_Fontcard")), data.textureOutlineForward);
    EXPECT_EQ(a->meshForward->DrawnMaterial(), a->matForward);
    // Each card has its own copies: binding b changed neither a nor the template's material.
    EXPECT_NE(a->matForward, b->matForward);
    // Uses the id the card keeps in _mainTextID, while the check above resolved "_MainTex" by
    // name. Both must lead to the same slot.
    EXPECT_EQ(a->matForward->GetTexture(a->_mainTextID), data.textureForward);
    // Still null after two cards were bound, so InitCard wrote only to copies. Writing to the
    // shared material would show one card's picture on the others.
    EXPECT_EQ(sharedMaterial->GetTexture(a->_mainTextID), nullptr);
    EXPECT_EQ(a->GetCardData().CardDataSO, data.CardDataSO);
}

TEST_F(BaseCardTest, CoppyDataKeepsTheTargetsOutlinesAndIsPairNeedsSameIdAndClass) {
    CardData target = Data("1", 0);
    // Kept aside because CoppyData changes the target in place. Only the catalogue entry and the
    // front and back textures come from the source.
    const auto outlineFront = target.textureOutlineForward;
    const auto outlineBack = target.textureOutlineBackward;
    const CardData source = Data("2", 4);
    target.CoppyData(source);
    EXPECT_EQ(target.CardDataSO, source.CardDataSO);
    EXPECT_EQ(target.textureForward, source.textureForward);
    EXPECT_EQ(target.textureBackward, source.textureBackward);
    EXPECT_EQ(target.textureOutlineForward, outlineFront);
    EXPECT_EQ(target.textureOutlineBackward, outlineBack);

    struct Case {
        const char* label;
        CardData other;
        bool pair;
    };
    const CardData card = Data("5", 1);
    CardData empty;
    for (const Case& c : {Case{"same id and class", Data("5", 1), true}, Case{"same id, other class", Data("5", 2), false},
                          Case{"other id", Data("6", 1), false}, Case{"no catalogue entry", empty, false}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(card.IsPair(c.other), c.pair);
        // Asked in both directions because the relation has to be symmetric. For the empty case
        // this puts the unset CardDataSO once on the argument's side and once on the side of the
        // object being called, and both must answer false.
        EXPECT_EQ(c.other.IsPair(card), c.pair);
    }
}

TEST_F(BaseCardTest, HoldDragAndReleaseThroughTheMainCameraAndRayCasts) {
    BaseCard* card = MakeCard({0, 2, 0});
    card->SetLayer("Card");
    platform::GameObject* ground = platform::GameObject::Create("ground");
    // The box is 1 high and its centre is placed at y = -0.5, so its top face lies at y = 0.
    ground->AddComponent<platform::BoxCollider>(Vector3{40, 1, 40});
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->SetLayer(platform::LayerMask::NameToLayer("Ground"));
    platform::GameObject* eye = platform::GameObject::Create("camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 20, 0});
    eye->transform().SetEulerAngles({90, 0, 0});  // looking straight down
    platform::Camera* camera = eye->AddComponent<platform::Camera>();
    camera->SetAspect(1.0f);
    ASSERT_EQ(platform::Camera::Main(), camera);

    const int cardMask = platform::LayerMask::GetMask({"Card"});
    // The middle of the view, which for a camera above the origin looking down runs straight
    // through the card at x = 0, z = 0.
    const platform::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    platform::RaycastHit hit;
    ASSERT_TRUE(platform::Physics::Raycast(ray, &hit, platform::Mathf::Infinity, cardMask));
    ASSERT_EQ(hit.collider, card->Collider());

    // Picked: held still in the air, and later casts against "Card" pass through it.
    card->OnHoldCard();
    // Changing the layer is the caller's step. It is what makes the masked cast below miss, since
    // OnHoldCard leaves the collider solid and not a trigger.
    card->SetLayer("Default");
    EXPECT_TRUE(card->Rigidbody()->IsKinematic());
    EXPECT_FALSE(card->Collider()->IsTrigger());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(card->transform().Position().y, 2.0f);
    EXPECT_FALSE(platform::Physics::Raycast(ray, nullptr, platform::Mathf::Infinity, cardMask));

    // Dragged along the ground point under the pointer, then dropped: it falls onto the ground.
    ASSERT_TRUE(platform::Physics::Raycast(camera->ViewportPointToRay({0.6f, 0.5f, 0}), &hit, platform::Mathf::Infinity,
                                           platform::LayerMask::GetMask({"Ground"})));
    // The hit lies on the ground's top face at about y = 0, so the card starts its fall from a
    // height of about 2, off centre in x because the ray went through 0.6 of the view's width.
    card->transform().SetPosition(hit.point + Vector3{0, 2, 0});
    card->OnReleaseGround();
    EXPECT_FALSE(card->Rigidbody()->IsKinematic());
    Seconds(1.5f);
    EXPECT_NEAR(card->transform().Position().x, hit.point.x, 0.05f);
    EXPECT_LT(card->transform().Position().y, 0.5f);

    // Put in a holder: a trigger, the body as it was.
    card->OnHoldCard();
    // Unlike OnReleaseGround, this leaves the body kinematic, so the card stays where the holder
    // puts it instead of falling.
    card->OnReleaseHolder();
    EXPECT_TRUE(card->Collider()->IsTrigger());
    EXPECT_TRUE(card->Rigidbody()->IsKinematic());
}

TEST_F(BaseCardTest, TweensReachTheirTargetsAfterTheDelayAndCallBackOnlyWhenGiven) {
    BaseCard* card = MakeCard({0, 0, 0});
    // A body under physics would fall during the waits and spoil the exact positions compared
    // below.
    card->Rigidbody()->SetIsKinematic(true);
    int done = 0, steps = 0;
    card->TW_LocalMove({4, 0, 0}, 1.0f, platform::Ease::Linear, false, 0.5f, [&] { ++done; });
    Seconds(0.5f);
    EXPECT_NEAR(card->transform().LocalPosition().x, 0.0f, 1e-4f);  // still waiting its delay
    // Now 1.1 s in: 0.5 s of delay and 0.6 s of the 1 s move, so the completion must not have run.
    // The next 0.5 s passes the end at 1.5 s.
    Seconds(0.6f);
    EXPECT_EQ(done, 0);
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(card->transform().LocalPosition().x, 4.0f);

    // Speed based: 2 units at 4 units per second take half a second.
    card->TW_LocalMove({4, 0, 2}, 4.0f, platform::Ease::Linear, true);
    // 28 frames, three more than the 25 that the half second needs, as a margin for rounding in
    // the accumulated time.
    Seconds(0.56f);
    EXPECT_FLOAT_EQ(card->transform().LocalPosition().z, 2.0f);

    // Loops: the step callback at the end of every loop, the completion once.
    card->TW_LocalMoveY(1.0f, 0.2f, platform::Ease::OutQuad, 0.0f, [&] { ++done; }, [&] { ++steps; }).SetLoops(3);
    // No callbacks given: completes silently.
    card->TW_Scale({2, 2, 2}, 0.3f, platform::Ease::InOutSine);
    card->TW_Rotate({0, 90, 0}, 0.3f, platform::Ease::Linear);
    // Covers the three loops of 0.2 s, 0.6 s together, and both 0.3 s tweens. The step callback
    // then stands at 3, while done rises only from 1 to 2.
    Seconds(1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(card->transform().LocalScale().x, 2.0f);
    EXPECT_NEAR(card->transform().LocalEulerAngles().y, 90.0f, 1e-3f);

    card->TW_Jump({0, 0, 0}, 2.0f, 2, 0.4f, platform::Ease::Linear, 0.0f, [&] { ++done; });
    Seconds(0.5f);
    EXPECT_EQ(done, 3);
    EXPECT_NEAR(card->transform().Position().x, 0.0f, 1e-4f);
}

TEST_F(BaseCardTest, StopTweenStopsOnlyThisCardsTweensAndNeverCallsBack) {
    BaseCard* stopped = MakeCard({0, 0, 0});
    BaseCard* other = MakeCard({5, 0, 0});
    stopped->Rigidbody()->SetIsKinematic(true);
    other->Rigidbody()->SetIsKinematic(true);
    bool stoppedDone = false, otherDone = false;
    stopped->TW_LocalMove({0, 0, 3}, 1.0f, platform::Ease::Linear, false, 0.0f, [&] { stoppedDone = true; });
    other->TW_LocalMove({5, 0, 3}, 1.0f, platform::Ease::Linear, false, 0.0f, [&] { otherDone = true; });
    // Stops one of two equal tweens halfway. The other runs on to 1.5 s in total, past its 1 s
    // length, which shows that StopTween did not reach beyond its own card.
    Seconds(0.5f);
    stopped->StopTween();
    const float where = stopped->transform().LocalPosition().z;
    Seconds(1.0f);
    EXPECT_FALSE(stoppedDone);
    EXPECT_FLOAT_EQ(stopped->transform().LocalPosition().z, where);
    EXPECT_TRUE(otherDone);

    // With a target: that object's tweens.
    bool faceDone = false;
    // Started directly through Tweens on a child's transform and not by a method of the card, so
    // StopTween has to find it by the target it is given.
    platform::Tweens::LocalMoveY(other->meshForward->transform(), 1.0f, 1.0f).OnComplete([&] { faceDone = true; });
    other->StopTween(&other->meshForward->transform());
    Seconds(1.2f);
    EXPECT_FALSE(faceDone);
}

TEST_F(BaseCardTest, DelayActionWaitsGameTime) {
    BaseCard* card = MakeCard({0, 0, 0});
    int calls = 0;
    card->StartRoutine(card->IE_DelayAction(0.5f, [&] { ++calls; }));
    // A null action is allowed: its wait runs out within the first 0.4 s and nothing is called.
    card->StartRoutine(card->IE_DelayAction(0.1f, nullptr));
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
}

// The bare card has no faces at all. InitCard must fail with a logic_error whose text names the
// field, so that a badly wired template can be traced.
TEST_F(BaseCardTest, InitCardWithoutTheTemplatesFacesNamesTheMissingReference) {
    BaseCard* card = platform::GameObject::Create("bare")->AddComponent<BaseCard>();
    try {
        card->InitCard(Data("1", 0));
        FAIL() << "expected a logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("meshForward"), std::string::npos);
    }
}

}  // namespace
