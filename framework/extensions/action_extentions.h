// ActionExtentions::SafeInvoke: calls a callback that may be missing, optionally catching what
// it throws.
//
//   std::function<void(int, std::string)> onDone;           // may be empty
//   ActionExtentions::SafeInvoke(onDone, 3, "ok");           // nothing when empty
//   ActionExtentions::SafeInvoke(onDone, 3, "ok", [](const std::exception& e) { Report(e); });
//
// The values after the callback go to it in order (up to four; up to three with a handler).
// When one value more than the callback takes is given, the last one is the failure handler:
// whatever the callback throws is handed to it and not thrown further (a throw that is not a
// std::exception reaches it as std::runtime_error). A missing callback calls no handler. A
// missing handler when the callback throws is the caller's mistake: std::bad_function_call.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

class ActionExtentions {
public:
    using ExceptionAction = std::function<void(const std::exception&)>;

    template <class... Params, class... Values>
    static void SafeInvoke(const std::function<void(Params...)>& invocationTarget, Values&&... values);

private:
    template <class Callback, class Tuple, std::size_t... I>
    static void CallWith(const Callback& callback, Tuple& values, std::index_sequence<I...>) {
        callback(std::get<I>(values)...);
    }
};

template <class... Params, class... Values>
void ActionExtentions::SafeInvoke(const std::function<void(Params...)>& invocationTarget, Values&&... values) {
    constexpr std::size_t params = sizeof...(Params);
    constexpr std::size_t given = sizeof...(Values);
    static_assert(given == params || given == params + 1,
                  "SafeInvoke: pass the callback's values, optionally followed by one failure handler");
    if constexpr (given == params) {
        static_assert(params <= 4, "SafeInvoke: callbacks take at most four values");
        if (invocationTarget) invocationTarget(std::forward<Values>(values)...);
    } else {
        static_assert(params <= 3, "SafeInvoke: with a failure handler callbacks take at most three values");
        if (!invocationTarget) return;
        auto all = std::forward_as_tuple(std::forward<Values>(values)...);
        const ExceptionAction exceptionAction = std::get<params>(all);
        try {
            CallWith(invocationTarget, all, std::make_index_sequence<params>{});
        } catch (const std::exception& e) {
            exceptionAction(e);
        } catch (...) {
            exceptionAction(std::runtime_error("a callback threw something that is not a std::exception"));
        }
    }
}
