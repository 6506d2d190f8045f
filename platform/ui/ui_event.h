#pragma once
// UiEvent<Args...>: a list of listeners that a UI component calls (a button's click, a slider's
// value change).
//
// Listeners run in the order they were added. One added or removed while the event runs takes
// effect from the next call. A cloned component starts with no listeners: they capture their
// owners, which the clone cannot re-point, so the code that clones wires its own.
//
//     ListenerId id = button->onClick.AddListener([&] { Open(); });
//     button->onClick.RemoveListener(id);

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.call) e.call(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> call;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace platform::ui
