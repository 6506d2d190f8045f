// RequestGate: a button's outside request (a rewarded ad, above all) open one at a time, and each
// answer acted on once. A second tap while the ad plays asks for no second ad, and an answer that
// arrives twice, or after the screen has gone, pays at most once.
//
//   std::optional<Tolm::RequestGate::Ticket> ticket = adGate_.Open();
//   if (!ticket) return;                                   // one is open already
//   ads.ShowRewarded(placement, [self, ticket = *ticket](Status status, bool earned) mutable {
//       if (!ticket.Answer()) return;                      // this request was answered before
//       if (earned) Pay();                                 // the gate is open again from here on
//   });
//
// A copy of the owner (a cloned screen) gets a gate of its own, closed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Tolm {

class RequestGate {
    struct State {
        std::uint64_t serial = 0;  // of the request open now; 0 for none
        std::uint64_t issued = 0;
    };

public:
    // One request's right to be answered; copies share it.
    class Ticket {
    public:
        // True for the request's first answer only; it closes the request, so the gate opens again
        // (also when the gate's owner has gone meanwhile).
        bool Answer() {
            if (*answered_) return false;
            *answered_ = true;
            if (state_->serial == serial_) state_->serial = 0;
            return true;
        }

    private:
        friend class RequestGate;
        Ticket(std::shared_ptr<State> state, std::uint64_t serial)
            : state_(std::move(state)), serial_(serial), answered_(std::make_shared<bool>(false)) {}
        std::shared_ptr<State> state_;
        std::uint64_t serial_;
        std::shared_ptr<bool> answered_;
    };

    RequestGate() = default;
    RequestGate(const RequestGate&) {}
    RequestGate& operator=(const RequestGate&) { return *this; }

    // A ticket for a new request, or none while an earlier one is unanswered.
    std::optional<Ticket> Open() {
        if (state_->serial != 0) return std::nullopt;
        state_->serial = ++state_->issued;
        return Ticket(state_, state_->serial);
    }
    bool IsOpen() const { return state_->serial != 0; }
    // Forgets the open request (its screen was shown afresh): a late answer to it is still acted on
    // once, by its own ticket, and no longer holds the gate.
    void Reset() { state_->serial = 0; }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tolm
