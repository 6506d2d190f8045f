// OneListener<Args...>: a BaseOneListener (base_one_listener.h) over Tolm::Delegate
// callbacks taking Args, with its call-out. OneListener<> takes no values; up to four values.
//
//   OneListener<int> onGold;
//   onGold.Add({this, &Hud::OnGold});
//   onGold.Add(LogGold);
//   onGold.Invoke(120);           // OnGold, then LogGold
//   onGold.Add({this, &Hud::OnGold});
//   onGold.Invoke(130);           // LogGold, then OnGold: re-adding moved it to the end
#pragma once

#include "framework/events/base_one_listener.h"
#include "framework/events/delegate.h"

template <class... Args>
class OneListener final : public BaseOneListener<Tolm::Delegate<Args...>> {
    static_assert(sizeof...(Args) <= 4, "OneListener: callbacks take at most four values");

public:
    // Calls every live callback in slot order with the values; see BaseOneListener::CallOut.
    void Invoke(Args... values) {
        this->CallOut([&](const Tolm::Delegate<Args...>& callback) { callback(values...); });
    }
};
