/*
 * Checks a container that finds objects by type. Bind makes a new object for each Resolve,
 * BindAndProvide returns what its function supplies, and Inject fills the fields that a class
 * lists in DeclareFields. The bindings last as long as the engine, so each test creates one before
 * it uses the container.
 */
#include "framework/events/di_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine.h"

namespace {

struct IRule {
    virtual ~IRule() = default;
    virtual int Points() const = 0;
};
struct WinRule : IRule {
    int Points() const override { return 20; }
};
struct Clock {
    int now = 0;
};

class Screen {
public:
    void DeclareFields(DIContainer::Fields& fields) {
        fields(rule);
        fields(clock);
        fields(unbound);
    }
    std::shared_ptr<IRule> rule;
    std::shared_ptr<Clock> clock;
    // Starts with a value, so the test can tell a field that was skipped from one that was
    // cleared.
    std::shared_ptr<std::string> unbound = std::make_shared<std::string>("kept");
};

TEST(DIContainerTest, ResolvesBindingsAndInjectsFieldsByType) {
    platform::Engine engine;
    DIContainer::Bind<IRule, WinRule>();
    auto shared = std::make_shared<Clock>(Clock{42});
    DIContainer::BindAndProvide<Clock>([shared] { return shared; });

    auto a = DIContainer::Resolve<IRule>();
    auto b = DIContainer::Resolve<IRule>();
    EXPECT_EQ(a->Points(), 20);
    EXPECT_NE(a, b);  // a new object per call
    EXPECT_EQ(DIContainer::Resolve<Clock>(), shared);

    Screen screen;
    DIContainer::Inject(screen);
    ASSERT_NE(screen.rule, nullptr);
    EXPECT_EQ(screen.clock->now, 42);
    EXPECT_EQ(*screen.unbound, "kept");
    // A missing binding is an error for Resolve, though Inject passes over such a field.
    EXPECT_THROW(DIContainer::Resolve<std::string>(), std::logic_error);
}

TEST(DIContainerTest, InjectWithoutBoundFieldsChangesNothing) {
    platform::Engine engine;  // a fresh engine: the bindings of the last test are gone
    Screen screen;
    DIContainer::Inject(screen);
    EXPECT_EQ(screen.rule, nullptr);
    EXPECT_EQ(screen.clock, nullptr);
}

}  // namespace
