// BaseOneListener<TCallback>: an ordered list of callbacks in which each callback stands at
// most once, and which stays consistent while its callbacks add or remove listeners during a
// call-out. The OneListener family (one_listener.h) adds the call-out itself.
//
// The list is made of slots; a slot holds a callback or is empty. Slot order is call order.
// Removing a callback empties its slot; adding one that is already present empties its slot
// and appends it again (so it moves to the end of the call order), unless it is the only live
// callback. Empty slots are dropped at the end of the next call-out, so indices stay stable
// while one runs. Callbacks are compared with ==; an empty callback is never added.
// Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

template <class TCallback>
class BaseOneListener {
public:
    using Slots = std::vector<TCallback>;

    virtual ~BaseOneListener() = default;

    // Appends `action`, or moves it to the end when present with other live callbacks.
    void Add(const TCallback& action) {
        if (!action) return;
        auto found = Find(action);
        if (found == _list.end()) {
            _list.push_back(action);
            ++_count;
            return;
        }
        if (_count == 1) return;
        *found = TCallback();  // the slot stays empty until the next call-out
        _list.push_back(action);
    }

    // Empties the slot of `action`; nothing when it is not present.
    void Remove(const TCallback& action) {
        if (!action) return;
        auto found = Find(action);
        if (found == _list.end()) return;
        *found = TCallback();
        --_count;
    }

    // Drops every slot.
    void RemoveAll() {
        _list.clear();
        _count = 0;
    }

    bool Contains(const TCallback& action) const { return action && Find(action) != _list.end(); }

    // Live callbacks.
    std::int32_t Count() const { return _count; }

    // The slots in order, empty ones included.
    typename Slots::const_iterator begin() const { return _list.begin(); }
    typename Slots::const_iterator end() const { return _list.end(); }

protected:
    BaseOneListener() = default;

    // The call-out shared by the family: calls the slots present when it starts (those added
    // meanwhile wait for the next call-out, those removed before their turn are skipped, a
    // RemoveAll ends it), then drops the empty slots. A throwing callback ends the call-out
    // with its error; the empty slots then stay until the next one.
    template <class Call>
    void CallOut(Call&& call) {
        if (_count == 0) return;
        const std::size_t n = _list.size();
        for (std::size_t i = 0; i < std::min(n, _list.size()); ++i) {
            if (!_list[i]) continue;
            // A copy: the callback may empty its own slot or grow the list while it runs.
            TCallback callback = _list[i];
            call(callback);
        }
        if (static_cast<std::size_t>(_count) != _list.size())
            for (std::size_t i = _list.size(); i-- > 0;)
                if (!_list[i]) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }

private:
    typename Slots::iterator Find(const TCallback& action) {
        return std::find_if(_list.begin(), _list.end(), [&](const TCallback& slot) { return slot && slot == action; });
    }
    typename Slots::const_iterator Find(const TCallback& action) const {
        return std::find_if(_list.begin(), _list.end(), [&](const TCallback& slot) { return slot && slot == action; });
    }

    Slots _list;
    std::int32_t _count = 0;
};
