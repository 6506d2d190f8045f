/*
 * Checks a registry that holds one service per C++ type and is reached through static calls.
 * Registering a type twice or fetching one that is not registered throws a logic error, while
 * unregistering an unknown type only logs. The registry does not keep a service alive: a destroyed
 * one is still registered but is fetched as null.
 */
#include "framework/events/service_locator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

// The type is the key, so empty components are enough. Leaderboard is never registered and stands
// for the unknown type.
class CardShop : public platform::Component {};
class Leaderboard : public platform::Component {};

TEST(ServiceLocatorTest, RegistersFetchesAndRefusesDuplicatesAndUnknownTypes) {
    platform::Engine engine;
    platform::CapturingLogSink log;
    auto* shop = platform::GameObject::Create("Shop")->AddComponent<CardShop>();
    ServiceLocator::RegisterService(shop);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Service registered: "));
    EXPECT_EQ(ServiceLocator::GetService<CardShop>(), shop);
    try {
        ServiceLocator::RegisterService(shop);
        // Reached only if nothing was thrown; it fails the test and returns from it. An exception
        // of another type would not be caught here and would fail the test too.
        FAIL() << "a second registration must fail";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("already registered"), std::string::npos);
    }
    try {
        ServiceLocator::GetService<Leaderboard>();
        FAIL() << "an unregistered type must fail";
    } catch (const std::logic_error& e) {
        // The message names the missing type, which tells a caller which registration was left
        // out.
        EXPECT_NE(std::string(e.what()).find("Leaderboard not found"), std::string::npos);
    }
    EXPECT_EQ(ServiceLocator::GetService<CardShop>(), shop);  // unchanged by the failures

    // Unregistering a type that was never registered only logs.
    log.Clear();
    ServiceLocator::UnregisterService<Leaderboard>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Service unregistered: "));
    ServiceLocator::UnregisterService<CardShop>();
    // After unregistering, the type counts as unknown again, so the fetch throws instead of
    // returning null.
    EXPECT_THROW(ServiceLocator::GetService<CardShop>(), std::logic_error);
}

TEST(ServiceLocatorTest, ADestroyedServiceIsFetchedAsNull) {
    platform::Engine engine;
    auto* shop = platform::GameObject::Create("Shop")->AddComponent<CardShop>();
    ServiceLocator::RegisterService(shop);
    platform::Destroy(&shop->gameObject());
    // The destruction takes effect as the frame runs, so the fetch comes after a step.
    engine.Step(0.016);
    EXPECT_EQ(ServiceLocator::GetService<CardShop>(), nullptr);
}

}  // namespace
