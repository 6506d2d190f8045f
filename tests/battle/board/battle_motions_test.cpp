// The ranged projectile, the show-card timeline of an Ultimate card with its event receiver, the
// countdown label and the tutorial hand.
#include <gtest/gtest.h>

#include "battle/effects/animation_event.h"
#include "battle/screens/ready_go.h"
#include "battle/effects/show_card_action.h"
#include "battle/board/tutorial_card_battle.h"
#include "battle/battle_card_fixture.h"
#include "platform/input/input.h"
#include "platform/templates.h"

namespace {

using battle_test::BattleCardTest;

// Adds one helper to the shared card fixture: a test registers a timeline under an address, and
// the catalogue can then name that address as a card's show-card action.
class BattleMotionsTest : public BattleCardTest {
protected:
    // A show-card timeline template: the hit ("Attack") at 0.6 s of 1 s.
    void RegisterTimeline(const std::string& address) {
        // The lambda builds a new object on each call, so instances share neither the timeline nor
        // its receiver.
        engine_.Templates().Register(address, [] {
            platform::GameObject* root = platform::GameObject::Create("ShowCard");
            auto* action = root->AddComponent<ShowCardAction>();
            auto* timeline = root->AddComponent<platform::Timeline>();
            timeline->duration = 1.0f;
            timeline->AddMarker(0.6f, ShowCardAction::kAttackMarker);
            // The action reaches both components through these fields, so they have to be set
            // before the object is handed out.
            action->_playableDirector = timeline;
            action->_animationEvent = root->AddComponent<AnimationEvent>();
            return root;
        });
    }
};

TEST_F(BattleMotionsTest, ARangedStrikeFliesAndATargetGoneInFlightLetsTheExchangeGoOn) {
    auto archer = Record("1", "Archer", ECardClass::Fire, 10, 100);
    archer->TypeAttack = static_cast<int32_t>(EtypeAttack::Range);
    CardBattle* a = MakeCard(archer, true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 1, 100), false);
    d->transform().SetPosition(platform::Vector3(0, 0, 20));
    bool hit = false;
    a->StartTypeAttack(d, false, [&] { hit = true; }, 0.0f);
    // Two checks bracket the flight: 0.2 s is short of its 0.4 s, and the next 0.3 s brings the
    // total to 0.5 s, past it.
    StepFor(0.2);
    EXPECT_FALSE(hit) << "a 0.4 s flight";
    StepFor(0.3);
    EXPECT_TRUE(hit);

    // Both strikes report through this one flag, so it has to be cleared or the second check would
    // pass on the first hit.
    hit = false;
    a->StartTypeAttack(d, false, [&] { hit = true; }, 0.0f);
    StepFor(0.1);
    // The target goes at 0.1 s and the check comes at 0.15 s, long before a full flight would end,
    // so only the target's release can have caused this hit.
    platform::Destroy(&d->gameObject());
    StepFor(0.05);
    EXPECT_TRUE(hit) << "at once when the target is released";
}

TEST_F(BattleMotionsTest, AnUltimateMeleeCardLungesButItsHitComesFromTheTimelinesAttackEvent) {
    RegisterTimeline("Test/ShowCard/Water0");
    // Only entry 1 is filled, so the Water Ultimate card has to look there to find a timeline at
    // all.
    catalogue_.asset.showCardActions.assign(12, TimeLine{});
    catalogue_.asset.showCardActions[1].showCardActions = {"Test/ShowCard/Water0"};
    catalogue_.asset.vFXUltimates = {VFXUltimate{ECardClass::Water, EtypeAttack::Melee, 1.0f, 20.0f, "", ""}};
    auto record = Record("9", "Tide", ECardClass::Water, 10, 100, ECardRarity::Ultimate);
    catalogue_.ultimates = {record};
    CardBattle* a = MakeCard(record, true);
    // Water has no advantage over Metal, so no wait comes first and the marker's 0.6 s can be
    // measured straight from the call to Attack.
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Metal, 1, 100), false);
    const double start = Now();
    a->Attack(d, [] {});
    // By 0.3 s the lunge is over but the marker at 0.6 s has not been reached, so a hit counted
    // here would have come from the lunge.
    StepFor(0.3);
    ASSERT_NE(a->GetShowCardAction(), nullptr);
    EXPECT_EQ(a->GetShowCardAction()->transform().Parent(), &a->transform());
    EXPECT_EQ(trace_.Count("hit"), 0) << "the lunge's end is not the hit";
    StepFor(0.5);
    ASSERT_EQ(trace_.Count("hit"), 1);
    EXPECT_NEAR(trace_.At("hit") - start, 0.6, 0.05);
}

TEST_F(BattleMotionsTest, ARangedUltimateWithoutAnEndPointFliesToTheReceiverItself) {
    platform::GameObject* root = platform::GameObject::Create("Event");
    // The receiver stands at x = 10 and the start point keeps its default position, so the flight
    // takes 10 / 20 = 0.5 s; the checks at 0.4 s and 0.6 s lie on either side of it.
    root->transform().SetPosition(platform::Vector3(10, 0, 0));
    auto* event = root->AddComponent<AnimationEvent>();
    event->StartPoint = &platform::GameObject::Create("Start")->transform();
    event->SetVFXUltimate(VFXUltimate{ECardClass::Fire, EtypeAttack::Range, 1.0f, 20.0f, "", ""});
    int hits = 0;
    event->SetAction([&] { ++hits; });
    event->OnEventAttack();
    StepFor(0.4);
    EXPECT_EQ(hits, 0) << "10 units at 20 a second";
    StepFor(0.2);
    EXPECT_EQ(hits, 1);
    // The hit has already been reported, so this call must not run the action a second time.
    event->ReportIfPending();
    EXPECT_EQ(hits, 1) << "reported once";
    EXPECT_EQ(&event->GetEndPoint(), &root->transform());
}

TEST_F(BattleMotionsTest, TimelineDebugKeysOnlyInDeveloperBuilds) {
    RegisterTimeline("Test/ShowCard/Keys");
    auto* action = engine_.Templates().Instantiate<ShowCardAction>("Test/ShowCard/Keys");
    ASSERT_NE(action, nullptr);
    action->OnDirectorPlay();
    StepFor(0.2);
    // The key goes down at 0.2 s of a 1 s timeline, so a stop seen here cannot be the timeline's
    // own end. It is held over one step so that a frame sees it.
    platform::Input::State().PressKey(platform::KeyCode::S);
    StepFor(0.02);
    platform::Input::State().ReleaseKey(platform::KeyCode::S);
#if CARDGAME_DEVELOPER
    EXPECT_FALSE(action->_playableDirector->IsPlaying()) << "S stops it";
#else
    EXPECT_TRUE(action->_playableDirector->IsPlaying()) << "a player's build has no debug keys";
#endif
}

TEST_F(BattleMotionsTest, ReadyGoCountsThreeTwoOneFight) {
    platform::GameObject* root = platform::GameObject::Create("ReadyGo");
    auto* ready = root->AddComponent<ReadyGo>();
    ready->_txtCD = platform::GameObject::Create("Label")->AddComponent<platform::ui::Text>();
    // InitCD writes the first number but leaves the label hidden; each OnCD call then moves the
    // text on by one.
    ready->InitCD();
    EXPECT_EQ(ready->_txtCD->GetText(), "3");
    EXPECT_FALSE(ready->_txtCD->gameObject().ActiveSelf());
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ready->OnCD();
        shown.push_back(ready->_txtCD->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "FIGHT"}));
}

TEST_F(BattleMotionsTest, TheTutorialHandRunsTheLastCallbackOnEveryReleaseOnceStarted) {
    platform::GameObject* root = platform::GameObject::Create("Hand");
    auto* hand = root->AddComponent<TutorialCardBattle>();
    hand->sprTut = platform::GameObject::Create("Picture")->AddComponent<platform::render::WorldRenderer>();
    hand->tmpMessage = &platform::GameObject::Create("Anchor")->transform();
    hand->tmpMessage->SetPosition(platform::Vector3(5, 2, -30));
    hand->sprStep = {platform::ui::Sprite::Placeholder("step0"), platform::ui::Sprite::Placeholder("step1")};
    // Press and release each get a step of their own, so that a frame sees both changes of the
    // button.
    auto release = [&] {
        platform::Input::State().PressMouseButton(0);
        StepFor(0.02);
        platform::Input::State().ReleaseMouseButton(0);
        StepFor(0.02);
    };
    int first = 0, second = 0;
    release();  // before InitTut: nothing
    IBattleTutorialHand* asHand = hand;
    asHand->InitTut([&] { ++first; });
    release();
    // A second InitTut replaces the callback instead of adding one: first stays at 1 while second
    // counts both later releases.
    asHand->InitTut([&] { ++second; });
    release();
    release();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    hand->ChangeMessage(1);
    EXPECT_EQ(hand->sprTut->sprite->Name(), "step1");
    // The picture takes y and z from the anchor, but its x is 116 and not the anchor's 5.
    EXPECT_EQ(hand->sprTut->transform().Position(), platform::Vector3(116, 2, -30));
    hand->Hide();
    release();
    EXPECT_EQ(second, 2) << "a hidden hand hears nothing";
}

}  // namespace
