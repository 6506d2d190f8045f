// The framework's other singleton bases: still-destroy, the engine library's scene singletons,
// plain-data and configuration-asset singletons.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/config_assets.h"
#include "framework/quarn_engine/core/global_config.h"
#include "framework/quarn_engine/core/persistent_singleton.h"
#include "framework/quarn_engine/core/singleton.h"
#include "framework/quarn_engine/core/singleton_collection.h"
#include "framework/singleton_data.h"
#include "framework/singleton_scriptable_object.h"
#include "framework/singleton_still_destroy.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

// Passes itself to its base, which gives each such class an instance of its own; the classes below
// do the same.
class Board : public SingletonStillDestroy<Board> {};

TEST(SingletonStillDestroyTest, LatestWinsAndAnyDestroyClears) {
    Engine engine;
    EXPECT_EQ(Board::Instance(), nullptr);
    Board* first = GameObject::Create("A")->AddComponent<Board>();
    Board* second = GameObject::Create("B")->AddComponent<Board>();
    // Each new component replaces the stored one, so the second is returned while the first still
    // exists.
    EXPECT_EQ(Board::Instance(), second);
    platform::Destroy(&first->gameObject());  // not the stored one, still clears
    engine.Step(0.016);
    // Null although the second board is still alive: the base neither checks which one was
    // destroyed nor looks for another.
    EXPECT_EQ(Board::Instance(), nullptr);
}

class Hud : public QuarnEngine::Core::Singleton<Hud> {};

TEST(QuarnSingletonTest, SearchesButNeverCreates) {
    Engine engine;
    EXPECT_EQ(Hud::Instance(), nullptr);
    EXPECT_TRUE(engine.FindObjectsOfType<Hud>(true).empty());

    GameObject* object = GameObject::Create("Hud");
    // Must come before AddComponent, or the component would wake at once and store itself.
    object->SetActive(false);
    Hud* hud = object->AddComponent<Hud>();  // not awoken while inactive
    // InstanceRaw returns just what is stored, with no search, so it shows whether Awake has run.
    EXPECT_EQ(Hud::InstanceRaw(), nullptr);
    object->SetActive(true);  // Awake stores it
    EXPECT_EQ(Hud::InstanceRaw(), hud);
    EXPECT_EQ(Hud::Instance(), hud);
}

class Keeper : public QuarnEngine::Core::PersistentSingleton<Keeper> {
public:
    // Makes the base's protected flag readable, to show that the base accepted this object as the
    // instance.
    bool Adopted() const { return _enabled; }
};

TEST(PersistentSingletonTest, FirstIsKeptAcrossLoadsAndALaterCopyRemovesItself) {
    Engine engine;
    engine.Scenes().Register("One", [](platform::Scene&) { GameObject::Create("K1")->AddComponent<Keeper>(); });
    engine.Scenes().Register("Two", [](platform::Scene&) { GameObject::Create("K2")->AddComponent<Keeper>(); });
    ASSERT_TRUE(engine.Scenes().LoadScene("One"));
    // Read without a step in between, so the component has to wake and store itself during the
    // load.
    Keeper* first = Keeper::InstanceRaw();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Adopted());
    // A tracking reference tells whether the object is still alive, which a plain pointer cannot.
    platform::Ref<Keeper> firstRef = first;

    ASSERT_TRUE(engine.Scenes().LoadScene("Two"));
    // Gives the later copy a frame to finish removing itself before the objects are counted.
    engine.Step(0.016);
    EXPECT_TRUE(firstRef);
    EXPECT_EQ(Keeper::Instance(), first);
    const auto all = engine.FindObjectsOfType<Keeper>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->gameObject().Name(), "K1");
}

TEST(PersistentSingletonTest, MakesOneWhenNoneExists) {
    Engine engine;
    // Unlike the searching singleton above, this one creates an object when it finds none.
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Adopted());
    EXPECT_EQ(Keeper::Instance(), made);
}

// Plain data, not a component, so its test needs no engine.
struct Counter : Tolm::SingletonData<Counter> {
    int value = 0;
};

TEST(SingletonDataTest, CreatesOnceOnFirstUse) {
    Counter::Instance()->value = 7;
    EXPECT_EQ(Counter::Instance()->value, 7);
    EXPECT_EQ(Counter::Instance(), Counter::Instance());
}

// There are two settings types because each keeps its own instance: this one has no registered
// resource, the other does.
class GameSettings : public Tolm::SingletonScriptableObject<GameSettings> {
public:
    int volume = 1;
};
class ShippedSettings : public Tolm::SingletonScriptableObject<ShippedSettings> {
public:
    int volume = 1;
    // Counts the deserialize callbacks, to show that a loaded asset gets exactly one.
    int reads = 0;
    void OnAfterDeserialize() override { ++reads; }
};

TEST(SingletonScriptableObjectTest, MissingResourceGivesAFreshAssetWithALogLine) {
    platform::CapturingLogSink log;
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->volume, 1);
    EXPECT_EQ(GameSettings::Instance(), settings);
    // Instance was called twice but there is one line, so the asset is created just once.
    EXPECT_EQ(log.Messages(platform::LogLevel::Info), std::vector<std::string>{"Creating Resources/GameSettings.asset"});
}

TEST(SingletonScriptableObjectTest, LoadsTheShippedResourceNamedAfterTheType) {
    // The registered name must equal the type's name, since that is what the lookup uses. The
    // volume of 9 differs from the default of 1 and so proves that this asset was used.
    Tolm::ConfigAssets::Register("ShippedSettings", [] {
        auto asset = std::make_unique<ShippedSettings>();
        asset->volume = 9;
        return asset;
    });
    ShippedSettings* settings = ShippedSettings::Instance();
    // Clearing the registrations does not touch the loaded asset, which is read right after.
    Tolm::ConfigAssets::Clear();
    EXPECT_EQ(settings->volume, 9);
    EXPECT_EQ(settings->reads, 1);
}

class TimerConfig : public QuarnEngine::Core::GlobalConfig<TimerConfig> {};
// Names TimerConfig as the base's type without being one. It compiles and shares the same instance
// slot, so only a check at run time can turn it away.
class NotATimerConfig : public QuarnEngine::Core::GlobalConfig<TimerConfig> {};
class Deck : public QuarnEngine::Core::SingletonCollection<Deck, int> {};

TEST(GlobalConfigTest, AdoptsOnReadAndRefusesAForeignAsset) {
    EXPECT_EQ(TimerConfig::Instance(), nullptr);
    {
        TimerConfig config;
        // Creating the asset does not make it the instance; this callback does.
        config.OnAfterDeserialize();
        EXPECT_EQ(TimerConfig::Instance(), &config);
        NotATimerConfig wrong;
        // The refusal comes before the slot is changed, so the earlier asset stays in place.
        EXPECT_THROW(wrong.OnAfterDeserialize(), std::logic_error);
        EXPECT_EQ(TimerConfig::Instance(), &config);
    }
    EXPECT_EQ(TimerConfig::Instance(), nullptr);  // gone with its asset

    Deck deck;
    deck.items = {1, 2};
    // Filling the collection is not enough either: it too is adopted only by the callback.
    EXPECT_EQ(Deck::Instance(), nullptr);
    deck.OnAfterDeserialize();
    EXPECT_EQ(Deck::Instance(), &deck);
}

}  // namespace
