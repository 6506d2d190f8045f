#include "services/core/sdk_mono_singleton.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

// A kit manager that counts its own set-up runs (which follow the base step in both cases).
class KitManager : public SdkMonoSingleton<KitManager> {
public:
    static inline int setups = 0;

protected:
    void Awake() override {
        SdkMonoSingleton::Awake();
        ++setups;
    }
};

class SdkMonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { KitManager::setups = 0; }

    // A scene that holds the kit objects, as each load of the first scene does.
    void RegisterKitScene() {
        engine_.Scenes().Register("Kit", [](platform::Scene&) {
            GameObject::Create("KitManager")->AddComponent<KitManager>();
        });
        engine_.Scenes().Register("Other", [](platform::Scene&) {});
    }

    Engine engine_;
};

TEST_F(SdkMonoSingletonTest, InstanceIsEmptyBeforeAnyObject) { EXPECT_EQ(KitManager::Instance(), nullptr); }

TEST_F(SdkMonoSingletonTest, FirstWinsAcrossSceneLoadsAndLaterCopiesRemoveThemselves) {
    RegisterKitScene();
    ASSERT_TRUE(engine_.Scenes().LoadScene("Kit"));
    KitManager* first = KitManager::Instance();
    ASSERT_NE(first, nullptr);
    platform::Ref<KitManager> firstRef = first;

    ASSERT_TRUE(engine_.Scenes().LoadScene("Other"));
    engine_.Step(0.016);
    ASSERT_TRUE(firstRef) << "the instance survives the load";
    EXPECT_EQ(KitManager::Instance(), first);

    ASSERT_TRUE(engine_.Scenes().LoadScene("Kit"));  // brings a second copy
    engine_.Step(0.016);
    EXPECT_EQ(KitManager::Instance(), first);
    EXPECT_EQ(engine_.FindObjectsOfType<KitManager>(true).size(), 1u) << "the copy removed its object";
    EXPECT_EQ(KitManager::setups, 2) << "the copy's own set-up still ran";
    EXPECT_EQ(engine_.FindObjectsOfType<KitManager>(true).front(), first);
}

TEST_F(SdkMonoSingletonTest, NextObjectTakesOverOnceTheInstanceIsDestroyed) {
    GameObject* a = GameObject::Create("A");
    KitManager* first = a->AddComponent<KitManager>();
    EXPECT_TRUE(first->IsInstance());
    platform::Destroy(a);
    engine_.Step(0.016);
    EXPECT_EQ(KitManager::Instance(), nullptr);

    KitManager* second = GameObject::Create("B")->AddComponent<KitManager>();
    EXPECT_EQ(KitManager::Instance(), second);
    EXPECT_TRUE(second->IsInstance());
}

TEST_F(SdkMonoSingletonTest, AFreshEngineStartsWithoutAnInstance) {
    GameObject::Create("A")->AddComponent<KitManager>();
    ASSERT_NE(KitManager::Instance(), nullptr);
    // The fixture's engine ends with this test; the next test's engine sees no instance
    // (InstanceIsEmptyBeforeAnyObject), whatever the order the tests run in.
}

} // namespace
