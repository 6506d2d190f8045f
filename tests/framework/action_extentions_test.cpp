/*
 * Checks how a callback that may be empty or may throw is invoked: an empty one is skipped, and a
 * failure goes to the handler if one is given and otherwise on to the caller.
 */
#include "framework/extensions/action_extentions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

TEST(ActionExtentionsTest, SafeInvokeCallsPresentCallbacksAndRoutesFailures) {
    std::function<void(int, std::string)> missing;
    int handled = 0;
    ActionExtentions::SafeInvoke(missing, 1, std::string("x"));
    // An empty callback is not a failure, so the handler isn't called and the count stays 0.
    ActionExtentions::SafeInvoke(missing, 1, std::string("x"), [&](const std::exception&) { ++handled; });
    EXPECT_EQ(handled, 0);

    std::string seen;
    std::function<void(int, std::string)> record = [&](int n, std::string s) { seen = std::to_string(n) + s; };
    ActionExtentions::SafeInvoke(record, 4, std::string("b"));
    EXPECT_EQ(seen, "4b");

    std::function<void()> fails = [] { throw std::runtime_error("boom"); };
    std::string caught;
    ActionExtentions::SafeInvoke(fails, [&](const std::exception& e) { caught = e.what(); });
    EXPECT_EQ(caught, "boom");
    // An int is no std::exception, yet the handler is still called once, taking the count from 0
    // to 1.
    std::function<void()> throwsInt = [] { throw 7; };
    EXPECT_NO_THROW(ActionExtentions::SafeInvoke(throwsInt, [&](const std::exception&) { ++handled; }));
    EXPECT_EQ(handled, 1);
    // Without a handler the failure goes on; a missing handler is the caller's mistake.
    EXPECT_THROW(ActionExtentions::SafeInvoke(fails), std::runtime_error);
    // The callback throws first; calling the empty handler then throws std::bad_function_call,
    // which reaches the caller in place of "boom".
    EXPECT_THROW(ActionExtentions::SafeInvoke(fails, ActionExtentions::ExceptionAction()), std::bad_function_call);
}

}  // namespace
