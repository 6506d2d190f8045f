// Tolm::Delegate<Args...>: a callback that can be compared, as listener lists need: adding the
// same callback twice, or removing it, must recognise it.
//
//   Tolm::Delegate<int> a(this, &Hud::OnGold);    // equal to every delegate of this Hud's OnGold
//   Tolm::Delegate<int> b(&LogGold);              // equal to every delegate of LogGold
//   Tolm::Delegate<int> c = [](int gold) { ... }; // equal only to copies of c
//   list.Add(a); list.Remove(Tolm::Delegate<int>(this, &Hud::OnGold));   // removes a
//
// Two delegates are equal when they call the same function on the same target: a member
// function with its object, a free function alone. Any other callable (a lambda, a bound
// function) has an identity of its own, shared by its copies. A default delegate is empty; every
// empty delegate equals every other. Calling an empty delegate throws std::bad_function_call.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Tolm {

template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free function.
    Delegate(void (*function)(Args...)) {
        if (!function) return;
        call_ = function;
        SetMethod(function);
        key_.type = &typeid(function);
    }

    // A member function on `target`.
    template <class C>
    Delegate(C* target, void (C::*method)(Args...)) {
        if (!target || !method) return;
        call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        key_.target = target;
        SetMethod(method);
        key_.type = &typeid(method);
    }
    template <class C>
    Delegate(const C* target, void (C::*method)(Args...) const) {
        if (!target || !method) return;
        call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        key_.target = target;
        SetMethod(method);
        key_.type = &typeid(method);
    }

    // Any other callable: an identity of its own.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_invocable_v<F&, Args...>)
    Delegate(F callable) : call_(std::move(callable)) {
        if (!call_) return;  // an empty std::function stays an empty delegate
        identity_ = std::make_shared<const char>(0);
        key_.target = identity_.get();
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        return a.key_.target == b.key_.target && a.key_.method == b.key_.method && SameType(a.key_.type, b.key_.type);
    }

private:
    // Member function pointers are at most two words on the supported compilers.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Key {
        const void* target = nullptr;
        MethodBytes method{};
        const std::type_info* type = nullptr;
    };

    template <class M>
    void SetMethod(const M& method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "Delegate: function pointer too large to compare");
        std::memcpy(key_.method.data(), &method, sizeof(M));
    }
    static bool SameType(const std::type_info* a, const std::type_info* b) {
        return a == b || (a && b && *a == *b);
    }

    std::function<void(Args...)> call_;
    Key key_;
    std::shared_ptr<const char> identity_;  // keeps a callable's identity unique while copies live
};

}  // namespace Tolm
